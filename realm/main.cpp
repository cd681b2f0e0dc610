// The realm executable: the loopback game server that the client talks to, with the server-list
// and notice service, the HTTPS auth and test-account services and, when told, the resource host.
// It prints where each listens and runs until interrupted.

#include <chrono>
#include <csignal>
#include <ctime>
#include <initializer_list>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "realm/activity/ActivityDesk.h"
#include "realm/activity/ActivityOptions.h"
#include "realm/activity/LordDesk.h"
#include "realm/activity/RaceDesk.h"
#include "realm/activity/RaceOptions.h"
#include "realm/battle/BattleDesk.h"
#include "realm/battle/BattleOptions.h"
#include "realm/battle/CampDesk.h"
#include "realm/battle/CompeteDesk.h"
#include "realm/battle/CompeteDuellist.h"
#include "realm/battle/HundredDesk.h"
#include "realm/battle/RaidOptions.h"
#include "realm/challenge/ChallengeParty.h"
#include "realm/challenge/CorridorDesk.h"
#include "realm/challenge/CorridorOptions.h"
#include "realm/challenge/DragonDesk.h"
#include "realm/challenge/DragonOptions.h"
#include "realm/challenge/FightBossDesk.h"
#include "realm/challenge/GoldCopyDesk.h"
#include "realm/challenge/SchoolDesk.h"
#include "realm/chat/ChatDesk.h"
#include "realm/chat/ChatOptions.h"
#include "realm/chat/EnvelopeDesk.h"
#include "realm/chat/EnvelopeOptions.h"
#include "realm/chat/VoiceService.h"
#include "realm/circle/CircleDesk.h"
#include "realm/circle/CircleDeskOptions.h"
#include "realm/circle/CircleOptions.h"
#include "realm/circle/CircleService.h"
#include "realm/circle/CircleSocialPaths.h"
#include "realm/circle/RankOptions.h"
#include "realm/combat/CombatDesk.h"
#include "realm/combat/CombatOptions.h"
#include "realm/combat/SkillDesk.h"
#include "realm/companions/CompanionDesk.h"
#include "realm/companions/IslandDesk.h"
#include "realm/companions/IslandOptions.h"
#include "realm/companions/RecruitDesk.h"
#include "realm/companions/RecruitOptions.h"
#include "realm/dreamland/DreamlandOptions.h"
#include "realm/dungeon/DungeonDesk.h"
#include "realm/dungeon/DungeonOptions.h"
#include "realm/dungeon/DungeonReadyRelay.h"
#include "realm/enhance/EnhanceOptions.h"
#include "realm/enhance/WashRefineOptions.h"
#include "realm/enhance/WorkshopOptions.h"
#include "realm/fashion/DressOptions.h"
#include "realm/friends/FriendOptions.h"
#include "realm/guild/GuildDesk.h"
#include "realm/guild/GuildFieldDesk.h"
#include "realm/guild/GuildOptions.h"
#include "realm/guild/GuildQuizDesk.h"
#include "realm/guildwar/GuildActivityOptions.h"
#include "realm/guildwar/GuildWarOptions.h"
#include "realm/hud/CenterDesk.h"
#include "realm/hud/EntriesDesk.h"
#include "realm/hud/PanelDesk.h"
#include "realm/hud/PointQueryDesk.h"
#include "realm/items/ComposeDesk.h"
#include "realm/items/InspectDesk.h"
#include "realm/items/ItemDesk.h"
#include "realm/items/ItemOptions.h"
#include "realm/items/MedicineDesk.h"
#include "realm/items/StoveDesk.h"
#include "realm/login/LoginOptions.h"
#include "realm/login/LoginRealm.h"
#include "realm/login/RoleAnswers.h"
#include "realm/login/RoleFixture.h"
#include "realm/map/GmDesk.h"
#include "realm/map/MapOptions.h"
#include "realm/map/PlayerQueryOptions.h"
#include "realm/map/ReviveDesk.h"
#include "realm/map/TavernDesk.h"
#include "realm/marriage/MarriageDesk.h"
#include "realm/marriage/MarriageOptions.h"
#include "realm/marriage/ParadeScript.h"
#include "realm/marriage/WeddingCeremony.h"
#include "realm/net/ConnectionDrop.h"
#include "realm/net/MarkedNames.h"
#include "realm/net/RequestLines.h"
#include "realm/net/ResourceServer.h"
#include "realm/net/ServerOptions.h"
#include "realm/quests/ExamDesk.h"
#include "realm/quests/QuestDesk.h"
#include "realm/quests/QuestOptions.h"
#include "realm/quests/RumorDesk.h"
#include "realm/recharge/NewAreaDesk.h"
#include "realm/recharge/NewAreaOptions.h"
#include "realm/recharge/RechargeOptions.h"
#include "realm/script/ScriptedSends.h"
#include "realm/script/SendRecorder.h"
#include "realm/settings/AssistantDesk.h"
#include "realm/settings/NoviceDesk.h"
#include "realm/settings/SettingRequestsDesk.h"
#include "realm/settings/SettingsOptions.h"
#include "realm/settings/UnlockDesk.h"
#include "realm/shops/ExchangeDesk.h"
#include "realm/shops/MarketDesk.h"
#include "realm/shops/MarketOptions.h"
#include "realm/shops/OperateDesk.h"
#include "realm/shops/ShopDesk.h"
#include "realm/shops/ShopOptions.h"
#include "realm/skills/LifeSkillDesk.h"
#include "realm/skills/PracticeDesk.h"
#include "realm/skills/SkillsDesk.h"
#include "realm/soulstone/SoulStoneDesk.h"
#include "realm/soulstone/SoulStoneOptions.h"
#include "realm/sworn/LocationService.h"
#include "realm/sworn/MentorDesk.h"
#include "realm/sworn/MentorOptions.h"
#include "realm/sworn/SwornDesk.h"
#include "realm/sworn/SwornOptions.h"
#include "realm/team/PartnerPlayer.h"
#include "realm/team/TeamDemoPlayer.h"
#include "realm/team/TeamDesk.h"
#include "realm/team/TeamOptions.h"
#include "realm/team/TeamPlatformScript.h"
#include "realm/temperament/DivinationOptions.h"
#include "realm/temperament/GrowthOptions.h"
#include "realm/temperament/XingGeOptions.h"
#include "realm/welfare/WelfareOptions.h"
#include "realm/world/GatherDesk.h"
#include "realm/world/SceneHandshake.h"
#include "realm/world/StoryDesk.h"
#include "realm/world/WorldOptions.h"
#include "realm/world/WorldRelay.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

// The realm's areas, each with its options: the usage lines it adds, the options it takes
// (Take(i, argc, argv, error)) and what it attaches. A new area is one more entry here.
using Areas =
    std::tuple<realm::ServerOptions, realm::LoginOptions, realm::CombatOptions, realm::WorldOptions,
               realm::SettingsOptions, realm::ItemOptions, realm::QuestOptions, realm::TeamOptions,
               realm::ChatOptions, realm::EnvelopeOptions, realm::DungeonOptions, realm::RaceOptions,
               realm::ActivityOptions, realm::GuildOptions, realm::DragonOptions, realm::CorridorOptions,
               realm::DreamlandOptions, realm::GuildQuizOptions, realm::GuildActivityOptions,
               realm::PlayerQueryOptions, realm::MapOptions, realm::FriendOptions, realm::EnhanceOptions,
               realm::WorkshopOptions, realm::WashRefineOptions, realm::IslandOptions, realm::ShopOptions,
               realm::ScriptedSends, realm::SendRecorder, realm::RaidOptions, realm::RecruitOptions,
               realm::SoulStoneOptions, realm::BattleOptions, realm::GuildWarOptions, realm::MarketOptions,
               realm::SwornOptions, realm::MarriageOptions, realm::MentorOptions, realm::GrowthOptions,
               realm::DressOptions, realm::NewAreaOptions, realm::RechargeOptions, realm::WelfareOptions,
               realm::RankOptions, realm::DivinationOptions, realm::XingGeOptions, realm::CircleDeskOptions,
               realm::CircleOptions, realm::MarkedNames>;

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
    realm::RequestLines::Show(serverOptions.printRequests);
    const realm::LoginOptions& loginOptions = std::get<realm::LoginOptions>(areas);
    const realm::WorldOptions& worldOptions = std::get<realm::WorldOptions>(areas);
    const realm::SettingsOptions& settingsOptions = std::get<realm::SettingsOptions>(areas);
    const realm::ItemOptions& itemOptions = std::get<realm::ItemOptions>(areas);
    const realm::TeamOptions& teamOptions = std::get<realm::TeamOptions>(areas);
    const realm::ChatOptions& chatOptions = std::get<realm::ChatOptions>(areas);
    const realm::EnvelopeOptions& envelopeOptions = std::get<realm::EnvelopeOptions>(areas);
    const realm::GuildOptions& guildOptions = std::get<realm::GuildOptions>(areas);
    const realm::GuildQuizOptions& guildQuizOptions = std::get<realm::GuildQuizOptions>(areas);
    realm::ScriptedSends& scriptedSends = std::get<realm::ScriptedSends>(areas);
    realm::SendRecorder& sendRecorder = std::get<realm::SendRecorder>(areas);
    std::optional<realm::ConnectionDrop> drop = serverOptions.Drop();
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    // Declared first: the server's responders use it until the server stops.
    std::unique_ptr<realm::RoleAnswers> roleAnswers;
    realm::ChatDesk chatDesk(realm::ChatDesk::Demo());
    realm::EnvelopeDesk envelopeDesk;
    realm::RaceDesk raceDesk(realm::RaceDesk::Demo());
    realm::CorridorDesk corridorDesk;
    realm::ActivityDesk activityDesk;
    realm::GuildDesk guildDesk;
    realm::FriendDesk friendDesk;
    realm::MailDesk mailDesk;
    realm::GuildActivityDesk guildActivityDesk;
    realm::FightBossDesk bossDesk;
    realm::SchoolDesk schoolDesk;
    realm::LordDesk lordDesk;
    realm::GuildQuizDesk guildQuizDesk(guildQuizOptions.quiz,
                                       guildQuizOptions.awards ? realm::GuildQuizDesk::DemoAwards()
                                                               : std::vector<realm::GuildQuizDesk::Award>{});
    realm::ItemDesk itemDesk = itemOptions.Items(guildOptions.field);
    const realm::WelfareOptions& welfareOptions = std::get<realm::WelfareOptions>(areas);
    realm::WelfareDesk welfareDesk(welfareOptions.Script());
    welfareOptions.Stock(itemDesk);
    realm::SceneHandshake sceneHandshake;
    worldOptions.AddTo(sceneHandshake);
    std::get<realm::MapOptions>(areas).AddTo(sceneHandshake);
    std::get<realm::RaidOptions>(areas).AddTo(sceneHandshake);
    std::get<realm::SwornOptions>(areas).AddTo(sceneHandshake);
    std::get<realm::MentorOptions>(areas).AddTo(sceneHandshake);
    realm::GatherDesk gatherDesk(sceneHandshake);
    realm::SkillDesk skills;
    realm::PanelDesk panels;
    realm::EntriesDesk entriesDesk;
    realm::PointQueryDesk pointQueries;
    realm::CenterDesk centerDesk;
    realm::SettingRequestsDesk settingRequests(settingsOptions.couponResult);
    realm::AssistantDesk assistantDesk;
    realm::UnlockDesk unlocks = settingsOptions.Unlocks();
    realm::NoviceDesk noviceDesk;
    realm::InspectDesk inspectDesk;
    realm::StoveDesk stoveDesk;
    realm::MedicineDesk medicineDesk(itemDesk);
    std::vector<realm::ShopDesk::Row> shopRows = realm::ShopDesk::Demo();
    // The demo's quick buy of 洗髓丹 (105301): the chamber of commerce at 4 silver ingots, the mall.
    shopRows.push_back({realm::ShopDesk::Shop::Commerce, 4, 105301, 4});
    shopRows.push_back({realm::ShopDesk::Shop::Mall, 4, 105301, 0});
    // The strengthening's auto-buy of 强化石 (105401) and 玄晶 (105402) from the mall.
    shopRows.push_back({realm::ShopDesk::Shop::Mall, 5, 105401, 0});
    shopRows.push_back({realm::ShopDesk::Shop::Mall, 6, 105402, 0});
    // The score shops' copper rows of the shops demo.
    shopRows.push_back({realm::ShopDesk::Shop::Score, 12, 105148, 0});
    shopRows.push_back({realm::ShopDesk::Shop::Score, 16, 200011, 0});
    // The gems the gem screens buy from the chamber of commerce.
    for (const realm::ShopDesk::Row& row : realm::ShopDesk::GemGoods()) shopRows.push_back(row);
    realm::ShopDesk shopDesk(itemDesk, shopRows);
    realm::MarketDesk marketDesk;
    std::get<realm::ShopOptions>(areas).Apply(shopDesk);
    realm::ComposeDesk composeDesk(itemDesk, realm::ComposeDesk::Demo());
    realm::EnhanceDesk::Config enhanceConfig = std::get<realm::EnhanceOptions>(areas).config;
    // The gem requests charge the copper the role is given at login.
    if (!enhanceConfig.copper) enhanceConfig.copper = itemOptions.copper;
    realm::EnhanceDesk enhanceDesk(itemDesk, enhanceConfig);
    realm::ExchangeDesk::Config exchangeConfig =
        std::get<realm::ShopOptions>(areas).Config(itemOptions.copper, envelopeOptions.ingots);
    // One wallet of copper: what an exchange pays goes where the gem requests charge it.
    exchangeConfig.copperWallet = [&enhanceDesk](std::int32_t copper) {
        return enhanceDesk.CreditCopper(copper);
    };
    realm::ExchangeDesk exchangeDesk(std::move(exchangeConfig));
    std::get<realm::ShopOptions>(areas).ApplyCopperGain(
        shopDesk, [&enhanceDesk](std::int32_t copper) { return enhanceDesk.CreditCopper(copper); });
    realm::WashRefineDesk washRefineDesk(itemDesk, std::get<realm::WashRefineOptions>(areas).config);
    realm::CompanionDesk companionDesk;
    realm::IslandDesk islandDesk;
    const realm::SoulStoneOptions& soulStoneOptions = std::get<realm::SoulStoneOptions>(areas);
    realm::SoulStoneDesk soulStoneDesk(itemDesk, soulStoneOptions.config);
    realm::SkillsDesk skillsDesk(skills);
    realm::LifeSkillDesk lifeSkillDesk;
    if (itemOptions.lifeItems) lifeSkillDesk.SetDemoPoints(200, 50);
    realm::PracticeDesk practiceDesk;
    realm::QuestDesk questDesk;
    realm::RumorDesk rumorDesk;
    realm::TeamDesk teamDesk;
    realm::GrowthDesk growthDesk;
    realm::RankDesk rankDesk;
    realm::DivinationDesk divinationDesk;
    realm::XingGeDesk xingGeDesk;
    std::unique_ptr<realm::WorldRelay> relay;
    std::unique_ptr<realm::DressDesk> dressDesk;
    // The hero each connection plays, once the world relay keeps the heroes.
    const realm::HeroOfPeer heroOf = [&relay](realm::GameServer::PeerId peer) -> std::optional<std::int32_t> {
        return relay ? relay->HeroOf(peer) : std::nullopt;
    };
    realm::CombatDesk combat(heroOf);
    realm::LoginRealm login;
    realm::LoginRealm::Options options = loginOptions.realm;
    options.gamePort = serverOptions.port;
    loginOptions.AttachTo(login);
    std::string error;
    if (!login.Start(error, options)) {
        std::cerr << "realm: " << error << "\n";
        return 1;
    }
    realm::GameServer& server = login.server();
    login.cards().SetPrintRequests(true);
    if (!std::get<realm::RechargeOptions>(areas).AttachTo(login.orders(), error)) {
        std::cerr << "realm: " << error << "\n";
        return 1;
    }
    welfareOptions.AttachTo(server, welfareDesk, login.orders());
    sendRecorder.AttachTo(server);
    realm::LoginDesk& desk = login.desk();
    // The circle's service outlives the voice service it stands in front of.
    realm::CircleService circle;
    realm::CircleSocialPaths circleSocial;
    circleSocial.AttachTo(circle);
    realm::VoiceService voice;
    std::get<realm::CircleOptions>(areas).AttachTo(circle, voice);
    if (!chatOptions.Start(voice, login, error)) {
        std::cerr << "realm: voice: " << error << "\n";
        return 1;
    }
    realm::LocationService location;
    if (!std::get<realm::MentorOptions>(areas).Start(location, login, error)) {
        std::cerr << "realm: location: " << error << "\n";
        return 1;
    }
    // The race and the activity events; the race NPCs join the scene before it is handed out.
    std::get<realm::RaceOptions>(areas).AttachTo(server, raceDesk, sceneHandshake, panels);
    // The endless corridor; its NPC joins the scene before it is handed out.
    std::get<realm::CorridorOptions>(areas).AttachTo(server, corridorDesk, sceneHandshake);
    // The dragon gate and the gold copy, their NPCs and the party that enters them.
    realm::DragonDesk dragonDesk([&desk](realm::GameServer::PeerId peer) -> std::optional<std::int64_t> {
        const std::optional<realm::LoginDesk::EnteringRole> role = desk.RoleEnteredOn(peer);
        if (!role) return std::nullopt;
        return role->role.roleId;
    });
    realm::GoldCopyDesk goldCopyDesk;
    realm::ChallengeParty challengeParty(teamDesk, desk.Roles());
    std::get<realm::DragonOptions>(areas).AttachTo(server, dragonDesk, goldCopyDesk, challengeParty,
                                                   sceneHandshake);
    // Only a role login the desk accepts is given its scene.
    sceneHandshake.SetAdmission([&desk](const realm::GameServer& on, const realm::Bytes& request) {
        return desk.Entering(on, request).has_value();
    });
    sceneHandshake.AttachTo(server);
    gatherDesk.AttachTo(server);
    realm::StoryDesk storyDesk;
    worldOptions.AttachTo(server, storyDesk);
    skills.AttachTo(server);
    pointQueries.AttachTo(server);
    centerDesk.AttachTo(server);
    panels.AttachTo(server);
    // The guild war answers the finals' waiting view and map itself.
    const realm::GuildWarOptions& guildWarOptions = std::get<realm::GuildWarOptions>(areas);
    centerDesk.AnswerWaitView(!guildWarOptions.war);
    panels.AnswerFinalMap(!guildWarOptions.war);
    realm::GuildWarDesk guildWarDesk;
    guildWarOptions.AttachTo(server, guildWarDesk, desk);
    settingsOptions.AttachTo(server, settingRequests, assistantDesk, unlocks, noviceDesk);
    // Several clients share the world; mounts are answered from the fixture's dress rows.
    std::optional<std::map<std::int32_t, std::int32_t>> dressModels =
        realm::WorldRelay::LoadDressModels(realm::WorldRelay::FixtureDressPath(), error);
    if (!dressModels) std::cerr << "realm: no dress rows, mounts go unanswered: " << error << "\n";
    relay = std::make_unique<realm::WorldRelay>(sceneHandshake, desk,
                                                dressModels.value_or(std::map<std::int32_t, std::int32_t>{}));
    relay->AttachTo(server);
    relay->SetPrintRequests(true);
    std::get<realm::CombatOptions>(areas).AttachTo(server, combat, *relay);
    // The appearances and looks of the connections' roles; a new look reaches the wearer's scene.
    dressDesk = std::make_unique<realm::DressDesk>(
        desk.Roles(),
        [&relay](realm::GameServer::PeerId peer) { return relay ? relay->SceneOf(peer) : std::nullopt; },
        [&server] { return static_cast<std::int32_t>(server.ServerTimeMs() / 1000); });
    std::get<realm::DressOptions>(areas).AttachTo(server, *dressDesk);
    // The dungeons: entries move the hero into the dungeon scene, where the options' cues play.
    realm::DungeonDesk dungeonDesk;
    std::get<realm::DungeonOptions>(areas).AttachTo(
        server, dungeonDesk, desk,
        [&relay](realm::GameServer::PeerId peer) { return relay ? relay->HeroRecord(peer) : std::nullopt; });
    // A captain's team entry takes the team along; the school dungeon holds the opponent.
    dungeonDesk.SetPartyOf(realm::DungeonOptions::PartyOf(server, desk, teamDesk));
    dungeonDesk.AddSpawns(realm::SchoolDesk::kSchoolDungeon, {realm::SchoolDesk::OpponentSpawn()});
    // The quiz and the chat lines come once the HUD is ready; a line a client writes reaches its
    // channel's audience.
    if (!chatOptions.AttachTo(
            server, chatDesk, desk,
            [&relay](realm::GameServer::PeerId peer) -> std::optional<std::int32_t> {
                return relay ? relay->SceneOf(peer) : std::nullopt;
            },
            error))
        return Usage(error);
    // Envelopes posted by one connection reach every connection.
    envelopeOptions.AttachTo(server, envelopeDesk, desk);
    // The day's activities, live points and boxes, and the scripted activity messages.
    std::get<realm::ActivityOptions>(areas).AttachTo(server, activityDesk);
    // The guilds, their records and every guild request.
    guildOptions.AttachTo(server, guildDesk, desk);
    // The player market's booths and the own booth.
    std::get<realm::MarketOptions>(areas).AttachTo(server, marketDesk);
    // Friends, their groups, wishes and gifts, and the mailbox.
    std::get<realm::FriendOptions>(areas).AttachTo(server, friendDesk, mailDesk);
    // The boss challenge's fight reports and loot auction (bids by the connection's role), and the
    // school challenge.
    bossDesk.SetPrintRequests(true);
    bossDesk.AttachTo(server, desk.Roles());
    schoolDesk.AttachTo(server);
    // The lords of each type and their health.
    lordDesk.AttachTo(server);
    // The guild quiz and the guild activities' extra awards.
    guildQuizDesk.AttachTo(server);
    // The guild lord, the escort cart, guild tasks and dividends.
    std::get<realm::GuildActivityOptions>(areas).AttachTo(server, guildActivityDesk);
    // The guild territory's plant field, before the item desk: a seed's cell is read before its
    // use empties it.
    realm::GuildFieldDesk guildFieldDesk(
        realm::GuildFieldDesk::Demo(), desk.Roles(),
        [&itemDesk](realm::GameServer::PeerId, std::int32_t cell) -> std::optional<std::int32_t> {
            for (const realm::ItemDesk::Item& item : itemDesk.Held())
                if (item.index == cell) return item.itemId;
            return std::nullopt;
        },
        [] { return static_cast<std::int32_t>(std::time(nullptr)); });
    guildFieldDesk.SetGive([&itemDesk](realm::GameServer::PeerId, std::int32_t itemId) {
        realm::ItemDesk::Item seed = realm::GuildFieldDesk::Seed();
        seed.itemId = itemId;
        return itemDesk.Gain(seed);
    });
    if (guildOptions.field) {
        guildFieldDesk.SetPrintRequests(true);
        guildFieldDesk.AttachTo(server);
    }
    entriesDesk.AttachTo(server);
    // The growth tasks once the HUD is ready, their scripted finishes and the claims.
    std::get<realm::GrowthOptions>(areas).AttachTo(server, growthDesk);
    // The leaderboards' boards and the player menu's role queries.
    std::get<realm::RankOptions>(areas).AttachTo(server, rankDesk);
    // The daily divination once the HUD is ready, its draw, interpretation and scripted close.
    std::get<realm::DivinationOptions>(areas).AttachTo(server, divinationDesk);
    // The temperament at role entry, its scripted changes, equips and resets.
    std::get<realm::XingGeOptions>(areas).AttachTo(server, xingGeDesk);
    realm::CampDesk campDesk;
    campDesk.SetPrintRequests(true);
    campDesk.AttachTo(server);
    scriptedSends.AttachTo(server);
    // The items are told at every role login, after the role.
    itemDesk.AttachTo(server);
    // Another player's equipment: a role is online while some connection plays it.
    inspectDesk.SetOnline([&server, &desk](std::int64_t roleId) {
        return !realm::PeersOf(server, desk.Roles(), roleId).empty();
    });
    inspectDesk.SetPrintRequests(true);
    inspectDesk.AttachTo(server);
    // The stove's state at every role login, after the items; the balances the options name, after
    // the role's own; the medicine slots, and the scripted gains through the item desk.
    itemOptions.AttachTo(server, stoveDesk, medicineDesk);
    shopDesk.SetPrintRequests(true);
    shopDesk.AttachTo(server);
    exchangeDesk.SetPrintRequests(true);
    exchangeDesk.AttachTo(server);
    // The operations events at every role login, their banners on a service of their own.
    realm::OperateDesk operateDesk(realm::OperateDesk::Demo());
    operateDesk.SetPrintRequests(true);
    if (std::string bannerError; !operateDesk.Start(bannerError))
        std::cerr << "realm: no banner service: " << bannerError << std::endl;
    operateDesk.AttachTo(server);
    composeDesk.SetPrintRequests(true);
    composeDesk.AttachTo(server);
    enhanceDesk.SetPrintRequests(true);
    enhanceDesk.SetMadeHere([&desk](const realm::GameServer& on, const realm::Bytes& request) {
        const std::optional<realm::LoginDesk::EnteringRole> role = desk.Entering(on, request);
        return role && role->created;
    });
    enhanceDesk.AttachTo(server);
    std::get<realm::WorkshopOptions>(areas).AttachTo(server, itemDesk);
    washRefineDesk.SetPrintRequests(true);
    washRefineDesk.AttachTo(server);
    // The demo role's four companions and every companion request.
    companionDesk.SetPrintRequests(true);
    companionDesk.AttachTo(server);
    // The soul stones: cells, suits and stones at every role login, and every soul-stone request.
    if (soulStoneOptions.on) {
        soulStoneDesk.SetPrintRequests(true);
        soulStoneDesk.AttachTo(server);
    }
    // The companion island: the chambers' unlock state, the practice, the jackpot.
    islandDesk.SetPrintRequests(true);
    islandDesk.AttachTo(server);
    std::get<realm::IslandOptions>(areas).AttachTo(server, islandDesk, itemDesk);
    // Recruitment and the scripture: the free recruits, the awards, the opened levels.
    realm::RecruitDesk recruitDesk(desk.Roles(), [&server] { return server.ServerTimeMs() / 1000; });
    std::get<realm::RecruitOptions>(areas).AttachTo(server, recruitDesk, itemDesk);
    // The genre, life-skill and practice states at every role login, after the slots.
    skillsDesk.SetPrintRequests(true);
    skillsDesk.AttachTo(server);
    // The life skills after them, and the studies, breakthroughs and makings.
    lifeSkillDesk.SetPrintRequests(true);
    lifeSkillDesk.AttachTo(server);
    practiceDesk.SetPrintRequests(true);
    practiceDesk.AttachTo(server);
    // The held tasks and the fortune at every role login.
    realm::ExamDesk examDesk;
    std::get<realm::QuestOptions>(areas).AttachTo(server, questDesk, examDesk, rumorDesk);
    // Teams between the connected roles.
    teamOptions.AttachTo(server, teamDesk, desk, heroOf);
    // A party's ready check for the team dungeon (its scene, ten minutes).
    realm::DungeonReadyRelay dungeonReady(
        teamDesk, desk.Roles(),
        {{9103, {1002, 600000}}, {9561, {1020, 600000}}, {9562, {1020, 600000}}, {9563, {1020, 600000}}});
    // The dreamland's and the secret land's points, cards and boxes.
    realm::DreamlandDesk dreamlandDesk;
    std::get<realm::DreamlandOptions>(areas).AttachTo(server, dreamlandDesk, desk);
    dungeonReady.SetPrintRequests(true);
    dungeonReady.AttachTo(server);
    realm::TeamDemoPlayer swordsman(teamDesk, desk.Roles());
    realm::TeamPlatformScript platformTeams(teamDesk, desk.Roles());
    // The relation desks' partner, in the first ready hero's team.
    realm::PartnerPlayer partner(teamDesk, desk.Roles());
    const realm::MarriageOptions& marriageOptions = std::get<realm::MarriageOptions>(areas);
    marriageOptions.Prepare(partner);
    std::get<realm::MentorOptions>(areas).Prepare(partner);
    teamOptions.AttachPlayers(server, swordsman, platformTeams, partner, sceneHandshake);
    // Sworn groups between the team's members, the partner voting as a member.
    const realm::SwornOptions& swornOptions = std::get<realm::SwornOptions>(areas);
    realm::SwornDesk swornDesk(teamDesk, desk.Roles(), &partner);
    swornOptions.AttachTo(server, swornDesk);
    // Master and student between the team's members, the partner playing the student.
    realm::MentorDesk mentorDesk(teamDesk, desk.Roles(), &partner);
    std::get<realm::MentorOptions>(areas).AttachTo(server, mentorDesk);
    // The friend circle's cards, gift slots and records, taking the cards over from the mentorship.
    realm::CircleDesk circleDesk(desk.Roles());
    if (!std::get<realm::CircleDeskOptions>(areas).AttachTo(server, circleDesk, mentorDesk, error)) {
        std::cerr << "realm: circle desk: " << error << "\n";
        return 1;
    }
    // The wedding confirmation relayed between the two heroes of a team of two.
    realm::MarriageDesk marriageDesk(
        teamDesk, partner, desk.Roles(),
        [&desk](realm::GameServer::PeerId peer) { return desk.AccountOn(peer); });
    // The wedding that follows the sixth step.
    realm::WeddingCeremony weddingCeremony(desk.Roles());
    marriageOptions.AttachTo(server, marriageDesk, desk, weddingCeremony);
    // The wedding list, the parade, the divorce and the couple task of the couple.
    realm::ParadeScript paradeScript(teamDesk, partner, desk.Roles(),
                                     [&relay](realm::GameServer::PeerId peer) -> std::optional<std::int32_t> {
                                         return relay ? relay->SceneOf(peer) : std::nullopt;
                                     });
    marriageOptions.AttachTo(server, paradeScript);
    // The new-server events.
    realm::NewAreaDesk newAreaDesk;
    std::get<realm::NewAreaOptions>(areas).AttachTo(server, newAreaDesk, desk.Roles());
    // The other players the client asks about.
    realm::PlayerQueryDesk playerQueryDesk(
        {{realm::TeamDemoPlayer::kRoleId, realm::TeamDemoPlayer::kName, 1, 2, 30, "", 1, 0, 0}});
    std::get<realm::RankOptions>(areas).Introduce(rankDesk, playerQueryDesk);
    std::get<realm::PlayerQueryOptions>(areas).AttachTo(server, playerQueryDesk);
    // The revive, the tavern's drinking (its item given after the bag) and the ring duels between
    // the connected roles, with the ring's own player when asked.
    realm::ReviveDesk reviveDesk(heroOf);
    realm::TavernDesk tavernDesk(desk.Roles(), itemDesk);
    realm::CompeteDesk competeDesk(
        [&desk](realm::GameServer::PeerId peer) -> std::optional<realm::CompeteDesk::Player> {
            const std::optional<realm::LoginDesk::EnteringRole> entered = desk.RoleEnteredOn(peer);
            if (!entered) return std::nullopt;
            return realm::CompeteDesk::Player{entered->role.roleId, entered->role.roleName,
                                              entered->role.roleLv, entered->role.clan};
        });
    realm::CompeteDuellist duellist(competeDesk);
    std::get<realm::MapOptions>(areas).AttachTo(server, reviveDesk, tavernDesk, competeDesk, duellist,
                                                playerQueryDesk);
    // The GM tool's lines, recorded and printed.
    realm::GmDesk gmDesk;
    gmDesk.SetPrintRequests(true);
    gmDesk.AttachTo(server);
    // The hundred-weapons raid, scripted from its entry.
    realm::HundredDesk hundredDesk;
    std::get<realm::RaidOptions>(areas).AttachTo(server, hundredDesk);
    // The arena, the battlefield and the peach garden; a peach-garden signup asks the team desk's
    // team of the role.
    realm::BattleDesk battleDesk(desk.Roles(), [&server] { return server.ServerTimeMs() / 1000; });
    battleDesk.SetTeams([&teamDesk](std::int64_t role) -> std::optional<realm::BattleDesk::PeachTeam> {
        const std::optional<realm::TeamDesk::Team> team = teamDesk.TeamOf(role);
        if (!team) return std::nullopt;
        realm::BattleDesk::PeachTeam peach{team->captain, {}};
        for (const realm::TeamDesk::Member& member : team->members)
            peach.members.push_back(member.player.roleId);
        return peach;
    });
    battleDesk.SetHeroes(heroOf);
    std::get<realm::BattleOptions>(areas).AttachTo(battleDesk);
    battleDesk.AttachTo(server);

    if (std::optional<realm::RoleFixture> roles = realm::RoleFixture::LoadDemo(error)) {
        envelopeOptions.Apply(*roles);
        std::get<realm::EnhanceOptions>(areas).Apply(*roles);
        guildOptions.Apply(*roles, guildDesk, envelopeOptions.guildId, envelopeOptions.position);
        soulStoneOptions.Apply(*roles);
        swornOptions.Apply(*roles, teamDesk);
        // The role that logs in or is created is the one the record tells.
        roles->AttachTo(server, [&desk](const realm::GameServer& on, const realm::Bytes& request) {
            return desk.Entering(on, request);
        });
        realm::RoleAnswers::State state = realm::RoleAnswers::FromFixture(*roles);
        state.arrival = worldOptions.arrival;
        roleAnswers = std::make_unique<realm::RoleAnswers>(std::move(state));
        roleAnswers->SetHeroSource(heroOf);
        roleAnswers->SetRoleSource(
            [&desk](realm::GameServer::PeerId peer) -> std::optional<realm::RoleAnswers::Playing> {
                const std::optional<realm::LoginDesk::EnteringRole> role = desk.RoleEnteredOn(peer);
                if (!role) return std::nullopt;
                return realm::RoleAnswers::Playing{role->role.roleId, role->role.roleLv};
            });
        roleAnswers->AttachTo(server);
    } else {
        std::cerr << "realm: no demo roles: " << error << "\n";
    }

    std::unique_ptr<realm::ResourceServer> resourceServer;
    if (!serverOptions.resources.empty()) {
        resourceServer = std::make_unique<realm::ResourceServer>(serverOptions.resources);
        resourceServer->SetPrintRequests(true);
        if (!resourceServer->Start(error, serverOptions.resourcesPort)) {
            std::cerr << "realm: resources: " << error << "\n";
            return 1;
        }
        std::cout << "realm: resources on " << resourceServer->HostPort() << std::endl;
    }
    std::cout << "realm: server list" << (options.listHttps ? " (https)" : "")
              << " on 127.0.0.1:" << login.list().Port(realm::ListService::Side::Primary)
              << " fallback 127.0.0.1:" << login.list().Port(realm::ListService::Side::Fallback) << std::endl;
    std::cout << "realm: auth on " << login.auth().AuthUrl()
              << " test accounts on https://127.0.0.1:" << login.auth().Port()
              << realm::AuthService::kAccountPath << std::endl;
    std::cout << "realm: voice on " << voice.BaseUrl() << std::endl;
    std::cout << "realm: photo store on " << voice.Store().BaseUrl() << std::endl;
    std::cout << "realm: location on " << location.BaseUrl() << std::endl;
    if (!loginOptions.Announce(login, error)) {
        std::cerr << "realm: " << error << std::endl;
        return 1;
    }
    std::cout << "realm: game server listening on 127.0.0.1:" << server.Port() << std::endl;
    if (drop)
        std::cout << "realm: the game server drops every connection at " << drop->at()
                  << " s and refuses new ones for " << drop->pause() << " s" << std::endl;

    int connections = 0;
    bool toldDropFailure = false;
    double answerFor = serverOptions.answerFor;
    const auto started = std::chrono::steady_clock::now();
    auto lastStep = started;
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
        if (now - lastStep >= std::chrono::seconds(1)) {
            lastStep = now;
            desk.StepQueue();
        }
        for (realm::Desk* due :
             std::initializer_list<realm::Desk*>{&combat, &unlocks, &medicineDesk, &dungeonDesk, &guildDesk})
            due->Step();
        guildQuizDesk.Advance();
        for (realm::Desk* due : std::initializer_list<realm::Desk*>{
                 &goldCopyDesk, &dragonDesk, &challengeParty, &corridorDesk, &dreamlandDesk, &activityDesk,
                 &guildActivityDesk, &islandDesk, &scriptedSends, &friendDesk, &mailDesk, &reviveDesk,
                 &tavernDesk, &competeDesk, &hundredDesk, &battleDesk, &marketDesk, &paradeScript,
                 &growthDesk})
            due->Step();
        guildWarDesk.Step();
        login.orders().Step();
        shopDesk.Step();
        weddingCeremony.Step();
        newAreaDesk.Step();
        xingGeDesk.Step();
        circleDesk.Step();
        server.WaitForConnections(connections + 1, std::chrono::milliseconds(100));
        if (server.Connections() > connections) {
            connections = server.Connections();
            std::cout << "realm: client connected (" << connections << ")" << std::endl;
        }
    }
    if (resourceServer) resourceServer->Stop();
    voice.Stop();
    login.Stop();
    sendRecorder.Finish();
    // The only way out of the loop is a stop asked for: the end of a run (run.sh, a test) or ^C.
    std::cout << "realm: stopped as asked at the end of the run, after answering "
              << server.HeartbeatsAnswered() << " heartbeats" << std::endl;
    return 0;
}
