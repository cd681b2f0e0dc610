// The realm executable: the loopback game server that the client talks to, with the server-list
// and notice service, the HTTPS auth and test-account services and, when told, the resource host.
// It prints where each listens and runs until interrupted.

#include <chrono>
#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <tuple>

#include "realm/Realm.h"
#include "realm/activity/ActivityOptions.h"
#include "realm/activity/RaceOptions.h"
#include "realm/battle/BattleOptions.h"
#include "realm/battle/RaidOptions.h"
#include "realm/challenge/ChallengeOptions.h"
#include "realm/challenge/CorridorOptions.h"
#include "realm/challenge/DragonOptions.h"
#include "realm/chat/ChatOptions.h"
#include "realm/chat/EnvelopeOptions.h"
#include "realm/circle/CircleDeskOptions.h"
#include "realm/circle/CircleOptions.h"
#include "realm/circle/RankOptions.h"
#include "realm/combat/CombatOptions.h"
#include "realm/companions/CompanionOptions.h"
#include "realm/companions/IslandOptions.h"
#include "realm/companions/RecruitOptions.h"
#include "realm/dreamland/DreamlandOptions.h"
#include "realm/dungeon/DungeonOptions.h"
#include "realm/dungeon/ReadyCheckOptions.h"
#include "realm/enhance/EnhanceOptions.h"
#include "realm/enhance/WashRefineOptions.h"
#include "realm/enhance/WorkshopOptions.h"
#include "realm/fashion/DressOptions.h"
#include "realm/friends/FriendOptions.h"
#include "realm/guild/GuildFieldOptions.h"
#include "realm/guild/GuildOptions.h"
#include "realm/guild/GuildQuizDesk.h"
#include "realm/guildwar/GuildActivityOptions.h"
#include "realm/guildwar/GuildWarOptions.h"
#include "realm/hud/EntriesOptions.h"
#include "realm/hud/HudOptions.h"
#include "realm/items/ComposeOptions.h"
#include "realm/items/ItemOptions.h"
#include "realm/login/LoginOptions.h"
#include "realm/login/RoleOptions.h"
#include "realm/map/MapOptions.h"
#include "realm/map/PlayerQueryOptions.h"
#include "realm/marriage/MarriageOptions.h"
#include "realm/net/ConnectionDrop.h"
#include "realm/net/MarkedNames.h"
#include "realm/net/ServerOptions.h"
#include "realm/quests/QuestOptions.h"
#include "realm/recharge/NewAreaOptions.h"
#include "realm/recharge/RechargeOptions.h"
#include "realm/script/ScriptedSends.h"
#include "realm/script/SendRecorder.h"
#include "realm/settings/SettingsOptions.h"
#include "realm/shops/MarketOptions.h"
#include "realm/shops/ShopOptions.h"
#include "realm/skills/SkillsOptions.h"
#include "realm/soulstone/SoulStoneOptions.h"
#include "realm/sworn/MentorOptions.h"
#include "realm/sworn/SwornOptions.h"
#include "realm/team/TeamOptions.h"
#include "realm/temperament/DivinationOptions.h"
#include "realm/temperament/GrowthOptions.h"
#include "realm/temperament/XingGeOptions.h"
#include "realm/welfare/WelfareOptions.h"
#include "realm/world/WorldOptions.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

// The realm's areas, each with its options: the usage lines it adds, the options it takes
// (Take(i, argc, argv, error)), what they ask together (Check(error)) and the desks it builds,
// attaches and steps (AttachTo(realm)). They attach in this order: where two desks answer one
// request, the earlier area's answers first, and the client reads them in that order. A new
// area is one more entry here.
// clang-format off
using Areas = std::tuple<
    realm::ServerOptions,
    realm::LoginOptions,
    realm::RechargeOptions,
    realm::WelfareOptions,
    realm::SendRecorder,
    realm::CircleOptions,
    realm::RaceOptions,
    realm::CorridorOptions,
    realm::DragonOptions,
    realm::WorldOptions,
    realm::CombatOptions,
    realm::HudOptions,
    realm::GuildWarOptions,
    realm::SettingsOptions,
    realm::DressOptions,
    realm::DungeonOptions,
    realm::ChatOptions,
    realm::EnvelopeOptions,
    realm::ActivityOptions,
    realm::GuildOptions,
    realm::GuildQuizOptions,
    realm::MarketOptions,
    realm::FriendOptions,
    realm::ChallengeOptions,
    realm::GuildActivityOptions,
    realm::GuildFieldOptions,
    realm::EntriesOptions,
    realm::GrowthOptions,
    realm::RankOptions,
    realm::DivinationOptions,
    realm::XingGeOptions,
    realm::ScriptedSends,
    realm::ItemOptions,
    realm::ShopOptions,
    realm::ComposeOptions,
    realm::EnhanceOptions,
    realm::WorkshopOptions,
    realm::WashRefineOptions,
    realm::CompanionOptions,
    realm::SoulStoneOptions,
    realm::IslandOptions,
    realm::RecruitOptions,
    realm::SkillsOptions,
    realm::QuestOptions,
    realm::DreamlandOptions,
    realm::ReadyCheckOptions,
    realm::TeamOptions,
    realm::SwornOptions,
    realm::MentorOptions,
    realm::CircleDeskOptions,
    realm::MarriageOptions,
    realm::NewAreaOptions,
    realm::PlayerQueryOptions,
    realm::MapOptions,
    realm::RaidOptions,
    realm::BattleOptions,
    realm::RoleOptions,
    realm::MarkedNames
>;
// clang-format on
template <class... Area>
std::string UsageOf(const std::tuple<Area...>*) {
    return (std::string("usage: realm [options]\n") + ... + Area::kUsage);
}

int Usage(const std::string& problem) {
    std::cerr << "realm: " << problem << "\n" << UsageOf(static_cast<Areas*>(nullptr));
    return 2;
}

// The option at argv[i] taken by the first area that knows it; false when none does.
bool TakeOption(Areas& areas, int& i, int argc, char** argv, std::string& error) {
    return std::apply([&](auto&... area) { return (area.Take(i, argc, argv, error) || ...); }, areas);
}

// What the areas' options ask together, once all are read.
bool CheckOptions(const Areas& areas, std::string& error) {
    return std::apply(
        [&error](const auto&... area) {
            const auto check = [&error](const auto& one) {
                if constexpr (requires { one.Check(error); })
                    return one.Check(error);
                else
                    return true;
            };
            return (check(area) && ...);
        },
        areas);
}

// Every area known to the realm, then each attached in the list's order; false at the first that
// cannot attach.
bool AttachAreas(Areas& areas, realm::Realm& realm) {
    std::apply([&realm](auto&... area) { (realm.Know(area), ...); }, areas);
    return std::apply(
        [&realm](auto&... area) {
            return (area.AttachTo(realm) && ...);
        },
        areas);
}

}  // namespace

int main(int argc, char** argv) {
    Areas areas;
    for (int i = 1; i < argc; ++i) {
        std::string error;
        if (TakeOption(areas, i, argc, argv, error)) {
            if (!error.empty()) return Usage(error);
            continue;
        }
        std::cerr << UsageOf(&areas);
        return std::string(argv[i]) == "--help" ? 0 : 2;
    }
    if (std::string error; !CheckOptions(areas, error)) return Usage(error);
    const realm::ServerOptions& serverOptions = std::get<realm::ServerOptions>(areas);
    std::optional<realm::ConnectionDrop> drop = serverOptions.Drop();
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    realm::Realm realm;
    realm.usage = UsageOf(&areas);
    if (!AttachAreas(areas, realm)) return realm.exitCode;
    std::string error;
    if (!realm.TellAll(error)) {
        std::cerr << "realm: " << error << std::endl;
        return 1;
    }
    realm::GameServer& server = realm.Server();
    std::cout << "realm: game server listening on 127.0.0.1:" << server.Port() << std::endl;
    if (drop)
        std::cout << "realm: the game server drops every connection at " << drop->at()
                  << " s and refuses new ones for " << drop->pause() << " s" << std::endl;

    int connections = 0;
    bool toldDropFailure = false;
    double answerFor = serverOptions.answerFor;
    const auto started = std::chrono::steady_clock::now();
    while (!stopRequested) {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double> running = now - started;
        if (answerFor >= 0 && running.count() >= answerFor) {
            server.AnswerHeartbeats(false);
            std::cout << "realm: no longer answering heartbeats" << std::endl;
            answerFor = -1;
        }
        if (drop && !drop->done()) {
            switch (drop->Step(server, running.count(), error)) {
                case realm::ConnectionDrop::Event::Dropped:
                    std::cout << "realm: dropped every game connection; refusing new ones for "
                              << drop->pause() << " s" << std::endl;
                    break;
                case realm::ConnectionDrop::Event::Accepting:
                    std::cout << "realm: accepting game connections again on 127.0.0.1:" << server.Port()
                              << std::endl;
                    break;
                case realm::ConnectionDrop::Event::Failed:
                    // Tried again on every pass; told once.
                    if (!toldDropFailure)
                        std::cout << "realm: cannot listen again yet: " << error << std::endl;
                    toldDropFailure = true;
                    break;
                case realm::ConnectionDrop::Event::None:
                    break;
            }
        }
        realm.Step();
        server.WaitForConnections(connections + 1, std::chrono::milliseconds(100));
        if (server.Connections() > connections) {
            connections = server.Connections();
            std::cout << "realm: client connected (" << connections << ")" << std::endl;
        }
    }
    realm.Stop();
    // The only way out of the loop is a stop asked for: the end of a run (run.sh, a test) or ^C.
    std::cout << "realm: stopped as asked at the end of the run, after answering "
              << server.HeartbeatsAnswered() << " heartbeats" << std::endl;
    return 0;
}
