// The realm executable: the loopback game server that the client talks to, with the server-list
// and notice service, the HTTPS auth and test-account services and, when told, the resource host.
// It prints where each listens and runs until interrupted.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <ctime>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "realm/activity/ActivityDesk.h"
#include "realm/activity/ActivityOptions.h"
#include "realm/activity/LordDesk.h"
#include "realm/activity/RaceDesk.h"
#include "realm/activity/RaceOptions.h"
#include "realm/challenge/ChallengeParty.h"
#include "realm/challenge/CorridorDesk.h"
#include "realm/challenge/CorridorOptions.h"
#include "realm/challenge/DragonDesk.h"
#include "realm/challenge/DragonOptions.h"
#include "realm/challenge/FightBossDesk.h"
#include "realm/challenge/GoldCopyDesk.h"
#include "realm/challenge/SchoolDesk.h"
#include "realm/chat/ChatDesk.h"
#include "realm/chat/EnvelopeDesk.h"
#include "realm/chat/EnvelopeOptions.h"
#include "realm/chat/VoiceService.h"
#include "realm/combat/CombatDesk.h"
#include "realm/combat/SkillDesk.h"
#include "realm/dreamland/DreamlandOptions.h"
#include "realm/dungeon/DungeonDesk.h"
#include "realm/dungeon/DungeonOptions.h"
#include "realm/dungeon/DungeonReadyRelay.h"
#include "realm/guild/GuildDesk.h"
#include "realm/guild/GuildFieldDesk.h"
#include "realm/guild/GuildOptions.h"
#include "realm/guild/GuildQuizDesk.h"
#include "realm/hud/CenterDesk.h"
#include "realm/hud/EntriesDesk.h"
#include "realm/hud/PanelDesk.h"
#include "realm/hud/PointQueryDesk.h"
#include "realm/items/ComposeDesk.h"
#include "realm/items/InspectDesk.h"
#include "realm/items/ItemDesk.h"
#include "realm/items/MedicineDesk.h"
#include "realm/items/StoveDesk.h"
#include "realm/login/BridgeScript.h"
#include "realm/login/LoginRealm.h"
#include "realm/login/RoleAnswers.h"
#include "realm/login/RoleFixture.h"
#include "realm/net/ConnectionDrop.h"
#include "realm/net/ResourceServer.h"
#include "realm/quests/ExamDesk.h"
#include "realm/quests/MiniGameChain.h"
#include "realm/quests/QuestDesk.h"
#include "realm/quests/RumorDesk.h"
#include "realm/script/ScriptedSends.h"
#include "realm/script/SendRecorder.h"
#include "realm/settings/AssistantDesk.h"
#include "realm/settings/NoviceDesk.h"
#include "realm/settings/SettingRequestsDesk.h"
#include "realm/settings/UnlockDesk.h"
#include "realm/shops/ShopDesk.h"
#include "realm/skills/LifeSkillDesk.h"
#include "realm/skills/PracticeDesk.h"
#include "realm/skills/SkillsDesk.h"
#include "realm/team/TeamDemoPlayer.h"
#include "realm/team/TeamDesk.h"
#include "realm/team/TeamPlatformScript.h"
#include "realm/world/GatherDesk.h"
#include "realm/world/SceneHandshake.h"
#include "realm/world/StoryDesk.h"
#include "realm/world/WorldRelay.h"

using realm::ListService;

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

// The notices of the test scene on arrival: kind and count.
const std::vector<std::pair<std::uint8_t, std::int32_t>> kArrivalNotices = {{1, 3}, {2, 1}};

constexpr const char* kUsage =
    "usage: realm [options]\n"
    "  --port N                 the game server listens on N (default: a port chosen by the system)\n"
    "  --answer-for SECONDS     stop answering heartbeats after that long\n"
    "  --drop-at SECONDS --drop-for SECONDS\n"
    "                           SECONDS after the realm started, the game server closes every connection\n"
    "                           and refuses new ones; after the second SECONDS it accepts again on its port\n"
    "  --resources DIR          also serve DIR over HTTP as the resource host, logging each request\n"
    "  --resources-port N       the resource host's port (default: chosen); with --port, --list-port,\n"
    "                           --list-fallback-port and --auth-port a realm started again keeps its ports\n"
    "  --list-port N            the server-list and notice service's primary port (default: chosen)\n"
    "  --list-fallback-port N   its fallback port (default: chosen)\n"
    "  --list-https             the server-list and notice service speaks HTTPS (the auth's certificate)\n"
    "  --list-fault WHERE:PAGE:FAULT\n"
    "                           WHERE primary|fallback, PAGE list|notice, FAULT fail=N|stall|notjson|empty\n"
    "  --notice TITLE=CONTENT   a notice of the notice page (repeatable)\n"
    "  --notice-eject           the notice page asks for the board to open by itself\n"
    "  --auth-port N            the HTTPS auth and test-account port (default: chosen)\n"
    "  --ca-file FILE           write the realm's certificate (PEM) there, for the client's http.caFile\n"
    "  --sign-in-file FILE      write the demo account's sign-in credential there (mode 0600)\n"
    "  --fresh-sign-in-file FILE\n"
    "                           the same for the second demo account \"fresh\", without roles\n"
    "  --bridge-script FILE     write a scripted Android side (mode 0600) whose channel login the\n"
    "                           auth service accepts, for the client's --bridge\n"
    "  --bridge-channel ID      that build's platform id (default quarnel): a store channel the Android\n"
    "                           side carries (XiaoMi, YSDK, Huawei, Oppo, Vivo, 360, 4399, ...)\n"
    "  --test-account NAME:PASSWORD  an account of the test-account service (repeatable)\n"
    "  --accept-channel CHANNEL:TOKEN:UID  a channel login the auth service accepts (repeatable)\n"
    "  --allow-super-login      answer the super login 1028\n"
    "  --login-queue P[,P...]   queue the next account login: these places, one a second, then the answer\n"
    "  --fight                  the bandits' chief fights the first hero whose HUD is ready, to its\n"
    "                           death by the hero's hits\n"
    "  --arrival                a hero spawned hears the map's notices (19670); once its HUD is ready\n"
    "                           (19525) it levels up (19002) and is told the title it wears (6111)\n"
    "  --coupon-result N        answer each gift code (29005) with result N (default 1, success)\n"
    "  --open-later ID:S        system ID opens (20501) S seconds after the role entered (repeatable)\n"
    "  --close-systems ID[,ID...]  the server closes these systems (20502) at every role entry\n"
    "  --full-bag               the role's bag holds 60 records in 65 cells, one cell empty before\n"
    "                           the last, and its temporary bag 13 records\n"
    "  --copper N               the role holds N copper (29000 of 100002) at every role login\n"
    "  --ingots N               the role holds N gold ingots (29000 of 100004) at every role login\n"
    "  --skill-exp N            the role holds N skill experience (29000 of 100011) at every role login\n"
    "  --gains                  scripted gains after the role entered: a better weapon (8 s), five drugs (12 "
    "s)\n"
    "  --stove-exp-items N      every role entry puts N of the stove's experience item in the bag\n"
    "  --quest-script WHAT      after the login's task messages, WHAT (comma-separated): unknown (a 15000 "
    "of\n"
    "                           the bounty and an unknown task), clear (15004), kill (20115), camp (20117),\n"
    "                           answers (20113 and 20116 granted, 20114 of 30 points)\n"
    "  --quest-hold IDS         the role also holds these fixture tasks (comma-separated, 48100 to 48107,\n"
    "                           48200 and 48201)\n"
    "  --quest-games            the role also holds the first task of the mini-game chain (45401, a jigsaw);\n"
    "                           each game's report hands out the next, one per game type 1 to 10, then\n"
    "                           one of type 11 (45411) that no client can play\n"
    "  --rumour-script WHAT     at the first heartbeat after a role login, WHAT (comma-separated): ventures\n"
    "                           (17600, one of them over), new (17602), zhurong (19520), boss (19515),\n"
    "                           truncated (the first hearsay list 17700 cut short)\n"
    "  --team-script            after a member's first team record: a mate offline and online again, its\n"
    "                           scene, health, camp tips, position, team id, a buff, the offline names\n"
    "                           and spectating (5015, 5016, 5020 to 5026, 5032, 18427)\n"
    "  --team-faults            every role login first hears a kind-2 5004 without entries, a cut\n"
    "                           5014, a team list of a negative count and alert 14\n"
    "  --chat-script FILE       once the HUD is ready, also send the chat script's marquees, gifts,\n"
    "                           notices, other senders' lines and broadcasts (realm/chat/ChatDesk.h)\n"
    "  --voice-port N           the voice service's port (default: chosen); it speaks HTTPS with the auth's\n"
    "                           certificate, and keeps the clips the client uploads for it to fetch again\n"
    "  --voice-http             the voice service speaks plain HTTP (for a client with auth.allowHttp)\n"
    "  --voice-faults F[,F...]  the voice calls' faults, one a call in order: upload:fail, upload:empty "
    "(\"ok\"\n"
    "                           without a text), upload:late (answered after the next upload), upload:ok,\n"
    "                           download:fail, download:expired, download:long (70,000 samples), "
    "download:ok\n"
    "  --voice-echo             说书人 repeats each voice line a client writes on a channel to it as a\n"
    "                           private voice line with the same clip\n"
    "  --sect-envoy             the sect's envoy (NPC 30001) stands 3 m ahead of the hero\n"
    "  --exam-final-npc         the final examination's examiner (NPC 30234) stands beside the hero\n"
    "  --refuse-teleport        refuse every teleport (18002) with the error code of a full scene (1009)\n"
    "  --boss-dungeon           once the hero's HUD is up (19525) the test scene stands for dungeon 9015,\n"
    "                           whose boss close-up shows (20100); the close-up's monster event (20117)\n"
    "                           brings boss 1010012's close-up (20120)\n"
    "  --quest-herbs            three herbs (400003) to gather stand a few metres beside the hero\n"
    "  --genre-items            the demo bag also holds the genre's breakthrough, reset and point items\n"
    "  --horn-items             the demo bag also holds three horns and a red-envelope item\n"
    "  --life-items             the demo bag also holds skill books and the cooking breakthrough item,\n"
    "                           and the role 200 guild contribution and 50 energy at every role login\n"
    "  --team-demo              \"剑客\" stands beside the hero and leads a team: it invites each hero "
    "whose\n"
    "                           HUD is ready, asks it to follow once it joined and hands it the lead\n"
    "                           once it walks while following\n"
    "  --team-platform          teams for every target of the team platform, a raid group and nearby\n"
    "                           players; \"刀客\" applies to each team a hero creates, and his acceptance\n"
    "                           is told (5010 of kind 2) with a buff on the captain that asks for\n"
    "                           purification (5026)\n";

bool Number(const std::string& text, long long low, long long high, long long& value) {
    const char* end = text.data() + text.size();
    auto [stop, rc] = std::from_chars(text.data(), end, value);
    return !text.empty() && rc == std::errc() && stop == end && value >= low && value <= high;
}

std::vector<std::string> Split(const std::string& text, char mark, std::size_t parts) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (out.size() + 1 < parts) {
        const std::size_t next = text.find(mark, at);
        if (next == std::string::npos) break;
        out.push_back(text.substr(at, next - at));
        at = next + 1;
    }
    out.push_back(text.substr(at));
    return out;
}

// The realm's own options, then each area's, one per line: every area adds its own here.
std::string AllUsage() {
    return std::string(kUsage) + realm::EnvelopeOptions::kUsage + realm::DungeonOptions::kUsage +
           realm::RaceOptions::kUsage + realm::ActivityOptions::kUsage + realm::GuildOptions::kUsage +
           realm::DragonOptions::kUsage + realm::CorridorOptions::kUsage + realm::DreamlandOptions::kUsage +
           realm::GuildQuizOptions::kUsage + realm::ScriptedSends::kUsage +
           realm::SendRecorder::kUsage;
}

int Usage(const std::string& problem) {
    std::cerr << "realm: " << problem << "\n" << AllUsage();
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint16_t port = 0, listPort = 0, fallbackPort = 0, authPort = 0, resourcesPort = 0;
    double answerFor = -1, dropAt = -1, dropFor = -1;
    std::string resources, caFile, signInFile, bridgeScript, bridgeChannel = "quarnel";
    std::string freshSignInFile;
    std::string chatScript;
    std::string voiceFaults;
    std::uint16_t voicePort = 0;
    bool voiceHttp = false, voiceEcho = false;
    bool allowSuper = false, noticeEject = false, listHttps = false;
    bool fight = false;
    bool arrival = false;
    bool fullBag = false;
    bool lifeItems = false;
    bool genreItems = false;
    bool hornItems = false;
    bool gains = false;
    bool sectEnvoy = false;
    bool examFinalNpc = false;
    bool refuseTeleport = false;
    bool bossDungeon = false;
    std::vector<std::string> questScript;
    std::vector<std::string> rumourScript;
    bool questHerbs = false;
    std::vector<std::int32_t> questHold;
    bool questGames = false;
    bool teamScript = false, teamFaults = false;
    bool teamDemo = false;
    bool teamPlatform = false;
    std::int32_t couponResult = 1;
    std::optional<std::int32_t> copper;
    std::optional<std::int32_t> ingots;
    std::optional<std::int32_t> skillExp;
    std::int32_t stoveExpItems = 0;
    std::vector<realm::UnlockDesk::Later> openLater;
    std::vector<std::int32_t> closeSystems;
    std::vector<ListService::Notice> notices;
    std::vector<std::pair<std::string, std::string>> testAccounts;
    std::vector<std::vector<std::string>> channels;
    std::vector<std::uint32_t> queue;
    struct Fault {
        ListService::Side side;
        ListService::Page page;
        ListService::Script script;
    };
    std::vector<Fault> faults;
    realm::EnvelopeOptions envelopeOptions;
    realm::DungeonOptions dungeonOptions;
    realm::RaceOptions raceOptions;
    realm::CorridorOptions corridorOptions;
    realm::GuildQuizOptions guildQuizOptions;
    realm::ActivityOptions activityOptions;
    realm::GuildOptions guildOptions;
    realm::DragonOptions dragonOptions;
    realm::DreamlandOptions dreamlandOptions;
    realm::ScriptedSends scriptedSends;
    realm::SendRecorder sendRecorder;

    for (int i = 1; i < argc; ++i) {
        if (dragonOptions.Take(i, argv)) continue;
        if (std::string guildQuizError; guildQuizOptions.Take(i, argc, argv, guildQuizError)) {
            if (!guildQuizError.empty()) return Usage(guildQuizError);
            continue;
        }
        if (std::string recordError; sendRecorder.Take(i, argc, argv, recordError)) {
            if (!recordError.empty()) return Usage(recordError);
            continue;
        }
        if (std::string sendError; scriptedSends.Take(i, argc, argv, sendError)) {
            if (!sendError.empty()) return Usage(sendError);
            continue;
        }
        if (std::string activityError; activityOptions.Take(i, argc, argv, activityError)) {
            if (!activityError.empty()) return Usage(activityError);
            continue;
        }
        if (std::string guildError; guildOptions.Take(i, argc, argv, guildError)) {
            if (!guildError.empty()) return Usage(guildError);
            continue;
        }
        if (std::string envelopeError; envelopeOptions.Take(i, argc, argv, envelopeError)) {
            if (!envelopeError.empty()) return Usage(envelopeError);
            continue;
        }
        if (std::string dungeonError; dungeonOptions.Take(i, argc, argv, dungeonError)) {
            if (!dungeonError.empty()) return Usage(dungeonError);
            continue;
        }
        if (std::string dreamlandError; dreamlandOptions.Take(i, argc, argv, dreamlandError)) {
            if (!dreamlandError.empty()) return Usage(dreamlandError);
            continue;
        }
        if (std::string raceError; raceOptions.Take(i, argc, argv, raceError)) {
            if (!raceError.empty()) return Usage(raceError);
            continue;
        }
        if (std::string corridorError; corridorOptions.Take(i, argc, argv, corridorError)) {
            if (!corridorError.empty()) return Usage(corridorError);
            continue;
        }
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        auto portOption = [&](std::uint16_t& into) {
            long long value = 0;
            const std::string text = argv[++i];
            if (!Number(text, 0, 65535, value)) {
                std::cerr << "realm: " << arg << " needs a port number from 0 to 65535, not '" << text
                          << "'\n";
                return false;
            }
            into = static_cast<std::uint16_t>(value);
            return true;
        };
        if (arg == "--resources" && hasValue) {
            resources = argv[++i];
        } else if ((arg == "--answer-for" || arg == "--drop-at" || arg == "--drop-for") && hasValue) {
            double& into = arg == "--answer-for" ? answerFor : arg == "--drop-at" ? dropAt : dropFor;
            const std::string text = argv[++i];
            const char* end = text.data() + text.size();
            auto [stop, rc] = std::from_chars(text.data(), end, into);
            if (text.empty() || rc != std::errc() || stop != end || into < 0) {
                std::cerr << "realm: " << arg << " needs a number of seconds, not '" << text << "'\n";
                return 2;
            }
        } else if (arg == "--resources-port" && hasValue) {
            if (!portOption(resourcesPort)) return 2;
        } else if (arg == "--port" && hasValue) {
            if (!portOption(port)) return 2;
        } else if (arg == "--list-port" && hasValue) {
            if (!portOption(listPort)) return 2;
        } else if (arg == "--list-fallback-port" && hasValue) {
            if (!portOption(fallbackPort)) return 2;
        } else if (arg == "--auth-port" && hasValue) {
            if (!portOption(authPort)) return 2;
        } else if (arg == "--ca-file" && hasValue) {
            caFile = argv[++i];
        } else if (arg == "--bridge-script" && hasValue) {
            bridgeScript = argv[++i];
        } else if (arg == "--bridge-channel" && hasValue) {
            bridgeChannel = argv[++i];
            const auto known = realm::BridgeScript::Platforms();
            if (std::find(known.begin(), known.end(), bridgeChannel) == known.end())
                return Usage("--bridge-channel names no store channel the Android side carries: '" +
                             bridgeChannel + "'");
        } else if (arg == "--sign-in-file" && hasValue) {
            signInFile = argv[++i];
        } else if (arg == "--fresh-sign-in-file" && hasValue) {
            freshSignInFile = argv[++i];
        } else if (arg == "--coupon-result" && hasValue) {
            long long value = 0;
            const std::string text = argv[++i];
            if (!Number(text, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max(), value))
                return Usage("--coupon-result needs a whole number, not '" + text + "'");
            couponResult = static_cast<std::int32_t>(value);
        } else if (arg == "--copper" && hasValue) {
            long long value = 0;
            const std::string text = argv[++i];
            if (!Number(text, 0, std::numeric_limits<std::int32_t>::max(), value))
                return Usage("--copper needs an amount from 0, not '" + text + "'");
            copper = static_cast<std::int32_t>(value);
        } else if (arg == "--ingots" && hasValue) {
            long long value = 0;
            const std::string text = argv[++i];
            if (!Number(text, 0, std::numeric_limits<std::int32_t>::max(), value))
                return Usage("--ingots needs an amount from 0, not '" + text + "'");
            ingots = static_cast<std::int32_t>(value);
        } else if (arg == "--skill-exp" && hasValue) {
            long long value = 0;
            const std::string text = argv[++i];
            if (!Number(text, 0, std::numeric_limits<std::int32_t>::max(), value))
                return Usage("--skill-exp needs an amount from 0, not '" + text + "'");
            skillExp = static_cast<std::int32_t>(value);
        } else if (arg == "--stove-exp-items" && hasValue) {
            long long value = 0;
            const std::string text = argv[++i];
            if (!Number(text, 0, 999, value))
                return Usage("--stove-exp-items needs a count from 0 to 999, not '" + text + "'");
            stoveExpItems = static_cast<std::int32_t>(value);
        } else if (arg == "--open-later" && hasValue) {
            const std::string text = argv[++i];
            const std::optional<realm::UnlockDesk::Later> later = realm::UnlockDesk::ParseLater(text);
            if (!later) return Usage("--open-later needs ID:SECONDS, not '" + text + "'");
            openLater.push_back(*later);
        } else if (arg == "--close-systems" && hasValue) {
            const std::string text = argv[++i];
            for (const std::string& part : Split(text, ',', text.size() + 1)) {
                long long id = 0;
                if (!Number(part, 0, 2147483647, id))
                    return Usage("--close-systems needs ids like 5209,5216");
                closeSystems.push_back(static_cast<std::int32_t>(id));
            }
        } else if (arg == "--chat-script" && hasValue) {
            chatScript = argv[++i];
        } else if (arg == "--voice-faults" && hasValue) {
            voiceFaults = argv[++i];
            if (!realm::VoiceService().ScriptFaults(voiceFaults))
                return Usage(
                    "--voice-faults needs faults like upload:fail,upload:empty,upload:late,"
                    "download:expired,download:long");
        } else if (arg == "--voice-port" && hasValue) {
            long long value = 0;
            if (!Number(argv[++i], 0, 65535, value)) return Usage("--voice-port needs a port");
            voicePort = static_cast<std::uint16_t>(value);
        } else if (arg == "--voice-http") {
            voiceHttp = true;
        } else if (arg == "--voice-echo") {
            voiceEcho = true;
        } else if (arg == "--genre-items") {
            genreItems = true;
        } else if (arg == "--horn-items") {
            hornItems = true;
        } else if (arg == "--life-items") {
            lifeItems = true;
        } else if (arg == "--full-bag") {
            fullBag = true;
        } else if (arg == "--gains") {
            gains = true;
        } else if (arg == "--sect-envoy") {
            sectEnvoy = true;
        } else if (arg == "--exam-final-npc") {
            examFinalNpc = true;
        } else if (arg == "--refuse-teleport") {
            refuseTeleport = true;
        } else if (arg == "--boss-dungeon") {
            bossDungeon = true;
        } else if (arg == "--quest-games") {
            questGames = true;
        } else if (arg == "--quest-herbs") {
            questHerbs = true;
        } else if (arg == "--quest-script" && i + 1 < argc) {
            for (const std::string& what : Split(argv[++i], ',', 8)) {
                if (what != "unknown" && what != "clear" && what != "kill" && what != "camp" &&
                    what != "answers")
                    return Usage("--quest-script takes unknown, clear, kill, camp, answers");
                questScript.push_back(what);
            }
        } else if (arg == "--rumour-script" && i + 1 < argc) {
            for (const std::string& what : Split(argv[++i], ',', 8)) {
                if (what != "ventures" && what != "new" && what != "zhurong" && what != "boss" && what != "truncated")
                    return Usage("--rumour-script takes ventures, new, zhurong, boss, truncated");
                rumourScript.push_back(what);
            }
        } else if (arg == "--quest-hold" && i + 1 < argc) {
            for (const std::string& id : Split(argv[++i], ',', 8)) {
                long long task = 0;
                if (!Number(id, 0, std::numeric_limits<std::int32_t>::max(), task) ||
                    !realm::QuestDesk::FixtureTask(static_cast<std::int32_t>(task)))
                    return Usage("--quest-hold takes fixture task ids");
                questHold.push_back(static_cast<std::int32_t>(task));
            }
        } else if (arg == "--team-script") {
            teamScript = true;
        } else if (arg == "--team-faults") {
            teamFaults = true;
        } else if (arg == "--team-demo") {
            teamDemo = true;
        } else if (arg == "--team-platform") {
            teamPlatform = true;
        } else if (arg == "--fight") {
            fight = true;
        } else if (arg == "--arrival") {
            arrival = true;
        } else if (arg == "--allow-super-login") {
            allowSuper = true;
        } else if (arg == "--list-https") {
            listHttps = true;
        } else if (arg == "--notice-eject") {
            noticeEject = true;
        } else if (arg == "--notice" && hasValue) {
            const auto parts = Split(argv[++i], '=', 2);
            if (parts.size() != 2) return Usage("--notice needs TITLE=CONTENT");
            notices.push_back({parts[0], parts[1], static_cast<std::int32_t>(notices.size() + 1), 0, 0});
        } else if (arg == "--test-account" && hasValue) {
            const auto parts = Split(argv[++i], ':', 2);
            if (parts.size() != 2 || parts[0].empty()) return Usage("--test-account needs NAME:PASSWORD");
            testAccounts.emplace_back(parts[0], parts[1]);
        } else if (arg == "--accept-channel" && hasValue) {
            const auto parts = Split(argv[++i], ':', 3);
            if (parts.size() != 3 || parts[0].empty() || parts[1].empty() || parts[2].empty())
                return Usage("--accept-channel needs CHANNEL:TOKEN:UID");
            channels.push_back(parts);
        } else if (arg == "--login-queue" && hasValue) {
            for (const std::string& place : Split(argv[++i], ',', 1000)) {
                long long value = 0;
                if (!Number(place, 0, 0x7FFFFFFF, value))
                    return Usage("--login-queue needs places like 3,2,1");
                queue.push_back(static_cast<std::uint32_t>(value));
            }
        } else if (arg == "--list-fault" && hasValue) {
            const auto parts = Split(argv[++i], ':', 3);
            Fault fault{ListService::Side::Primary, ListService::Page::List, {}};
            bool ok = parts.size() == 3 && (parts[0] == "primary" || parts[0] == "fallback") &&
                      (parts[1] == "list" || parts[1] == "notice");
            if (ok) {
                fault.side = parts[0] == "primary" ? ListService::Side::Primary : ListService::Side::Fallback;
                fault.page = parts[1] == "list" ? ListService::Page::List : ListService::Page::Notice;
                long long times = 0;
                if (parts[2] == "stall")
                    fault.script.stall = true;
                else if (parts[2] == "notjson")
                    fault.script.notJson = true;
                else if (parts[2] == "empty")
                    fault.script.emptyList = true;
                else if (parts[2].rfind("fail=", 0) == 0 && Number(parts[2].substr(5), 1, 1000000, times))
                    fault.script.failTimes = static_cast<int>(times);
                else
                    ok = false;
            }
            if (!ok) return Usage("--list-fault needs WHERE:PAGE:FAULT");
            faults.push_back(fault);
        } else {
            std::cerr << AllUsage();
            return arg == "--help" ? 0 : 2;
        }
    }
    if ((dropAt < 0) != (dropFor < 0)) return Usage("--drop-at and --drop-for go together");
    if (resourcesPort != 0 && resources.empty()) return Usage("--resources-port needs --resources");
    std::optional<realm::ConnectionDrop> drop;
    if (dropAt >= 0) drop.emplace(dropAt, dropFor);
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
    realm::FightBossDesk bossDesk;
    realm::SchoolDesk schoolDesk;
    realm::LordDesk lordDesk;
    realm::GuildQuizDesk guildQuizDesk(guildQuizOptions.quiz, guildQuizOptions.awards
                                                                  ? realm::GuildQuizDesk::DemoAwards()
                                                                  : std::vector<realm::GuildQuizDesk::Award>{});
    std::vector<realm::ItemDesk::Item> demoItems =
        fullBag ? realm::ItemDesk::FullBag() : realm::ItemDesk::DemoWithWarehouse();
    if (genreItems)
        for (const realm::ItemDesk::Item& item : realm::SkillsDesk::GenreItems()) demoItems.push_back(item);
    if (lifeItems)
        for (const realm::ItemDesk::Item& item : realm::LifeSkillDesk::DemoItems()) demoItems.push_back(item);
    if (hornItems)
        for (const realm::ItemDesk::Item& item : realm::EnvelopeDesk::HornItems()) demoItems.push_back(item);
    if (guildOptions.field) demoItems.push_back(realm::GuildFieldDesk::Seed());
    realm::ItemDesk itemDesk(std::move(demoItems),
                             fullBag ? realm::ItemDesk::kFullBagCells : realm::ItemDesk::kBagCells);
    realm::SceneHandshake sceneHandshake;
    if (sectEnvoy) sceneHandshake.others.push_back(realm::SceneHandshake::Make(8015, 2, 100, 550, 30001));
    if (examFinalNpc) sceneHandshake.others.push_back(realm::SceneHandshake::Make(8234, 2, 0, 450, 30234));
    if (questHerbs) {
        for (const std::int32_t id : {48131, 48132, 48133})
            sceneHandshake.others.push_back(
                realm::SceneHandshake::Make(id, 5, 400 + (id - 48131) * 100, 400, 400003));
    }
    realm::GatherDesk gatherDesk(sceneHandshake);
    realm::SkillDesk skills;
    realm::PanelDesk panels;
    realm::EntriesDesk entriesDesk;
    realm::PointQueryDesk pointQueries;
    realm::CenterDesk centerDesk;
    realm::SettingRequestsDesk settingRequests(couponResult);
    realm::AssistantDesk assistantDesk;
    std::string unlockError;
    const std::optional<std::vector<std::int32_t>> unlockRows =
        realm::UnlockDesk::LoadTableIds(realm::UnlockDesk::FixtureTablePath(), unlockError);
    if (!unlockRows) std::cerr << "realm: no unlock rows, no system is open: " << unlockError << "\n";
    realm::UnlockDesk unlocks(unlockRows.value_or(std::vector<std::int32_t>{}), openLater, closeSystems);
    realm::NoviceDesk noviceDesk;
    realm::InspectDesk inspectDesk;
    realm::StoveDesk stoveDesk;
    realm::MedicineDesk medicineDesk(itemDesk);
    std::vector<realm::ShopDesk::Row> shopRows = realm::ShopDesk::Demo();
    // The demo's quick buy of 洗髓丹 (105301): the chamber of commerce at 4 silver ingots, the mall.
    shopRows.push_back({realm::ShopDesk::Shop::Commerce, 4, 105301, 4});
    shopRows.push_back({realm::ShopDesk::Shop::Mall, 4, 105301, 0});
    realm::ShopDesk shopDesk(itemDesk, shopRows);
    realm::ComposeDesk composeDesk(itemDesk, realm::ComposeDesk::Demo());
    realm::SkillsDesk skillsDesk(skills);
    realm::LifeSkillDesk lifeSkillDesk;
    if (lifeItems) lifeSkillDesk.SetDemoPoints(200, 50);
    realm::PracticeDesk practiceDesk;
    realm::QuestDesk questDesk;
    for (const std::int32_t id : questHold) questDesk.Hold(id);
    if (questGames) questDesk.Hold(realm::MiniGameChain::kFirst);
    for (const std::string& what : questScript) {
        if (what == "unknown") {
            questDesk.ScriptAtLogin(
                realm::QuestDesk::TaskList({*realm::QuestDesk::FixtureTask(realm::QuestDesk::kBounty),
                                            {realm::QuestDesk::kUnknownTask, 1}}));
        } else if (what == "clear") {
            questDesk.ScriptAtLogin(realm::QuestDesk::ClearAll());
        } else if (what == "kill") {
            questDesk.ScriptAtLogin(realm::QuestDesk::PvpKillInfo(1, "山贼", 1, 1));
        } else if (what == "answers") {
            questDesk.ScriptAtLogin(realm::QuestDesk::Value(ProtocolOut::CMD_ACC_WUZHENG, 1));
            questDesk.ScriptAtLogin(realm::QuestDesk::Value(ProtocolOut::CMD_PVP_POINT, 30));
            questDesk.ScriptAtLogin(realm::QuestDesk::Value(ProtocolOut::CMD_ACC_PVP, 1));
        } else {
            questDesk.ScriptAtLogin(realm::QuestDesk::CampInfo(120, 3, 1, 4));
        }
    }
    realm::RumorDesk rumorDesk;
    for (const std::string& what : rumourScript) {
        if (what == "ventures") {
            rumorDesk.ScriptAfterEntry(realm::RumorDesk::DemoVentures(
                std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count()));
        } else if (what == "new") {
            rumorDesk.ScriptAfterEntry(realm::RumorDesk::VentureAdd());
        } else if (what == "zhurong") {
            rumorDesk.ScriptAfterEntry(realm::RumorDesk::ZhuRongResult(2));
        } else if (what == "boss") {
            rumorDesk.ScriptAfterEntry(realm::RumorDesk::BossComing());
        } else {
            rumorDesk.SetTruncatedList(true);
        }
    }
    realm::TeamDesk teamDesk;
    std::unique_ptr<realm::WorldRelay> relay;
    realm::CombatDesk combat([&relay](realm::GameServer::PeerId peer) -> std::optional<std::int32_t> {
        return relay ? relay->HeroOf(peer) : std::nullopt;
    });
    realm::LoginRealm login;
    realm::LoginRealm::Options options;
    options.gamePort = port;
    options.listPort = listPort;
    options.listFallbackPort = fallbackPort;
    options.authPort = authPort;
    options.listHttps = listHttps;
    options.caFile = caFile;
    options.signInFile = signInFile;
    options.freshSignInFile = freshSignInFile;
    options.allowSuperLogin = allowSuper;
    realm::AuthService& auth = login.auth();
    ListService& list = login.list();
    auth.SetPrintRequests(true);
    list.SetPrintRequests(true);
    for (const auto& [name, password] : testAccounts) auth.AddTestAccount(name, password);
    for (const auto& channel : channels) auth.AcceptChannelLogin(channel[0], channel[1], channel[2]);
    list.SetNotices(notices, noticeEject ? 1 : 0);
    for (const Fault& fault : faults) list.SetScript(fault.side, fault.page, fault.script);
    std::string error;
    if (!login.Start(error, options)) {
        std::cerr << "realm: " << error << "\n";
        return 1;
    }
    realm::GameServer& server = login.server();
    sendRecorder.AttachTo(server);
    realm::LoginDesk& desk = login.desk();
    // The voice clips on the friend circle's service, whose address the account login names.
    realm::VoiceService voice;
    voice.SetPrintRequests(true);
    voice.ScriptFaults(voiceFaults);
    if (!voice.Start(error, voiceHttp ? nullptr : login.shared_identity(), voicePort)) {
        std::cerr << "realm: voice: " << error << "\n";
        return 1;
    }
    desk.SetCircleUrl(voice.BaseUrl());
    if (arrival) {
        realm::SceneHandshake::Script script;
        script.mapNotices = kArrivalNotices;
        sceneHandshake.SetScript(std::move(script));
    }
    // The race and the activity events; the race NPCs join the scene before it is handed out.
    raceOptions.AttachTo(server, raceDesk, sceneHandshake, panels);
    // The endless corridor; its NPC joins the scene before it is handed out.
    corridorOptions.AttachTo(server, corridorDesk, sceneHandshake);
    // The dragon gate and the gold copy, their NPCs and the party that enters them.
    realm::DragonDesk dragonDesk([&desk](realm::GameServer::PeerId peer) -> std::optional<std::int64_t> {
        const std::optional<realm::LoginDesk::EnteringRole> role = desk.RoleEnteredOn(peer);
        if (!role) return std::nullopt;
        return role->role.roleId;
    });
    realm::GoldCopyDesk goldCopyDesk;
    realm::ChallengeParty challengeParty(teamDesk,
                                         [&desk](realm::GameServer::PeerId peer) { return desk.RoleOn(peer); });
    dragonOptions.AttachTo(server, dragonDesk, goldCopyDesk, challengeParty, sceneHandshake);
    sceneHandshake.AttachTo(server);
    gatherDesk.AttachTo(server);
    realm::StoryDesk storyDesk;
    storyDesk.refuseTeleport = sceneHandshake.refuseTeleport = refuseTeleport;
    storyDesk.bossDungeon = bossDungeon;
    storyDesk.AttachTo(server);
    skills.AttachTo(server);
    pointQueries.AttachTo(server);
    centerDesk.AttachTo(server);
    panels.AttachTo(server);
    settingRequests.SetPrintRequests(true);
    settingRequests.AttachTo(server);
    assistantDesk.SetPrintRequests(true);
    assistantDesk.AttachTo(server);
    unlocks.SetPrintRequests(true);
    unlocks.AttachTo(server);
    noviceDesk.SetPrintRequests(true);
    noviceDesk.AttachTo(server);
    // Several clients share the world; mounts are answered from the fixture's dress rows.
    std::optional<std::map<std::int32_t, std::int32_t>> dressModels =
        realm::WorldRelay::LoadDressModels(realm::WorldRelay::FixtureDressPath(), error);
    if (!dressModels) std::cerr << "realm: no dress rows, mounts go unanswered: " << error << "\n";
    relay = std::make_unique<realm::WorldRelay>(sceneHandshake, desk,
                                                dressModels.value_or(std::map<std::int32_t, std::int32_t>{}));
    relay->AttachTo(server);
    relay->SetPrintRequests(true);
    combat.SetHeroPlace([&relay](realm::GameServer::PeerId peer) { return relay->PlaceOf(peer); });
    combat.SetPrintRequests(true);
    combat.FightWhenReady(fight);
    combat.AttachTo(server);
    // The dungeons: entries move the hero into the dungeon scene, where the options' cues play.
    realm::DungeonDesk dungeonDesk;
    dungeonOptions.AttachTo(server, dungeonDesk, desk, [&relay](realm::GameServer::PeerId peer) {
        return relay ? relay->HeroRecord(peer) : std::nullopt;
    });
    // A captain's team entry takes the team along; the school dungeon holds the opponent.
    dungeonDesk.SetPartyOf(realm::DungeonOptions::PartyOf(server, desk, teamDesk));
    dungeonDesk.AddSpawns(realm::SchoolDesk::kSchoolDungeon, {realm::SchoolDesk::OpponentSpawn()});
    // The quiz and the chat lines come once the HUD is ready; a line a client writes reaches its
    // channel's audience.
    if (!chatScript.empty()) {
        const std::optional<std::vector<realm::Bytes>> entries =
            realm::ChatDesk::LoadScript(chatScript, error);
        if (!entries) return Usage(error);
        chatDesk.AddScript(*entries);
    }
    chatDesk.SetSpeakers([&desk](realm::GameServer::PeerId peer) -> std::optional<realm::ChatDesk::Speaker> {
        const std::optional<realm::LoginDesk::EnteringRole> role = desk.RoleEnteredOn(peer);
        if (!role) return std::nullopt;
        return realm::ChatDesk::Speaker{role->role.roleId, role->role.roleName,   role->role.roleLv,
                                        role->role.clan,   role->role.roleGendar, 0};
    });
    chatDesk.SetSceneOf([&relay](realm::GameServer::PeerId peer) -> std::optional<std::int32_t> {
        return relay ? relay->SceneOf(peer) : std::nullopt;
    });
    chatDesk.SetPrintRequests(true);
    if (voiceEcho) chatDesk.SetVoiceEcho(realm::ChatDesk::Speaker{300020, "说书人", 50, 1, 1, 0});
    chatDesk.AttachTo(server);
    // Envelopes posted by one connection reach every connection.
    envelopeOptions.AttachTo(server, envelopeDesk, desk);
    // The day's activities, live points and boxes, and the scripted activity messages.
    activityOptions.AttachTo(server, activityDesk);
    // The guilds, their records and every guild request.
    guildOptions.AttachTo(server, guildDesk, desk);
    // The boss challenge's fight reports and loot auction (bids by the connection's role), and the
    // school challenge.
    bossDesk.SetPrintRequests(true);
    bossDesk.AttachTo(server, [&desk](realm::GameServer::PeerId peer) { return desk.RoleOn(peer); });
    schoolDesk.AttachTo(server);
    // The lords of each type and their health.
    lordDesk.AttachTo(server);
    // The guild quiz and the guild activities' extra awards.
    guildQuizDesk.AttachTo(server);
    // The guild territory's plant field, before the item desk: a seed's cell is read before its
    // use empties it.
    realm::GuildFieldDesk guildFieldDesk(
        realm::GuildFieldDesk::Demo(), [&desk](realm::GameServer::PeerId peer) { return desk.RoleOn(peer); },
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
    scriptedSends.AttachTo(server);
    // The items are told at every role login, after the role.
    itemDesk.AttachTo(server);
    // Another player's equipment: a role is online while some connection plays it.
    inspectDesk.SetOnline([&server, &desk](std::int64_t roleId) {
        for (const realm::GameServer::PeerId peer : server.Peers())
            if (desk.RoleOn(peer) == roleId) return true;
        return false;
    });
    inspectDesk.SetPrintRequests(true);
    inspectDesk.AttachTo(server);
    // The stove's state at every role login, after the items.
    stoveDesk.SetPrintRequests(true);
    stoveDesk.SetExperienceItems(stoveExpItems);
    stoveDesk.AttachTo(server);
    // The role's copper, told after its balances, when the options name it.
    if (copper) {
        server.AddRoleEntry([amount = *copper](realm::GameServer& to, const realm::Bytes& payload) {
            const std::optional<std::int32_t> id = realm::CommandIdOf(payload);
            if (!id || (*id != ProtocolIn::CMD_LOGIN && *id != ProtocolIn::CMD_CREATE_ROLE)) return;
            to.Send(realm::RoleAnswers::ResourcePoint(100002, amount, amount));
        });
    }
    // The role's gold ingots, told after its balances, when the options name them.
    if (ingots) {
        server.AddRoleEntry([amount = *ingots](realm::GameServer& to, const realm::Bytes& payload) {
            const std::optional<std::int32_t> id = realm::CommandIdOf(payload);
            if (!id || (*id != ProtocolIn::CMD_LOGIN && *id != ProtocolIn::CMD_CREATE_ROLE)) return;
            to.Send(realm::RoleAnswers::ResourcePoint(100004, amount, amount));
        });
    }
    // The role's skill experience, which raises skill slots, when the options name it.
    if (skillExp) {
        server.AddRoleEntry([amount = *skillExp](realm::GameServer& to, const realm::Bytes& payload) {
            const std::optional<std::int32_t> id = realm::CommandIdOf(payload);
            if (!id || (*id != ProtocolIn::CMD_LOGIN && *id != ProtocolIn::CMD_CREATE_ROLE)) return;
            to.Send(realm::RoleAnswers::ResourcePoint(100011, amount, amount));
        });
    }
    // The medicine slots, and the scripted gains through the item desk.
    medicineDesk.SetPrintRequests(true);
    if (gains) medicineDesk.SetGains(realm::MedicineDesk::DemoGains());
    medicineDesk.AttachTo(server);
    shopDesk.SetPrintRequests(true);
    shopDesk.AttachTo(server);
    composeDesk.SetPrintRequests(true);
    composeDesk.AttachTo(server);
    // The genre, life-skill and practice states at every role login, after the slots.
    skillsDesk.SetPrintRequests(true);
    skillsDesk.AttachTo(server);
    // The life skills after them, and the studies, breakthroughs and makings.
    lifeSkillDesk.SetPrintRequests(true);
    lifeSkillDesk.AttachTo(server);
    practiceDesk.SetPrintRequests(true);
    practiceDesk.AttachTo(server);
    // The held tasks and the fortune at every role login.
    questDesk.SetPrintRequests(true);
    questDesk.AttachTo(server);
    realm::ExamDesk examDesk;
    examDesk.AttachTo(server);
    rumorDesk.SetPrintRequests(true);
    rumorDesk.AttachTo(server);
    // Teams between the connected roles.
    teamDesk.SetPlayers([&desk](realm::GameServer::PeerId peer) -> std::optional<realm::TeamDesk::Player> {
        const std::optional<realm::LoginDesk::EnteringRole> entered = desk.RoleEnteredOn(peer);
        if (!entered) return std::nullopt;
        const realm::RoleBrief& role = entered->role;
        realm::TeamDesk::Player player;
        player.roleId = role.roleId;
        player.name = role.roleName;
        player.level = role.roleLv;
        player.gender = role.roleGendar;
        player.clan = role.clan;
        player.model = role.bodyId;
        player.weapon = role.weaponId;
        player.wing = role.wingId;
        player.dress = role.dressBodyId;
        return player;
    });
    teamDesk.SetHeroes([&relay](realm::GameServer::PeerId peer) -> std::optional<std::int32_t> {
        return relay ? relay->HeroOf(peer) : std::nullopt;
    });
    teamDesk.SetScripted(teamScript);
    teamDesk.SetFaults(teamFaults);
    teamDesk.SetPrintRequests(true);
    teamDesk.AttachTo(server);
    // A party's ready check for the team dungeon (its scene, ten minutes).
    realm::DungeonReadyRelay dungeonReady(
        teamDesk, [&desk](realm::GameServer::PeerId peer) { return desk.RoleOn(peer); },
        {{9103, {1002, 600000}}, {9561, {1020, 600000}}, {9562, {1020, 600000}}, {9563, {1020, 600000}}});
    // The dreamland's and the secret land's points, cards and boxes.
    realm::DreamlandDesk dreamlandDesk;
    dreamlandOptions.AttachTo(server, dreamlandDesk, desk);
    dungeonReady.SetPrintRequests(true);
    dungeonReady.AttachTo(server);
    realm::TeamDemoPlayer swordsman(teamDesk,
                                    [&desk](realm::GameServer::PeerId peer) { return desk.RoleOn(peer); });
    if (teamDemo) {
        sceneHandshake.others.push_back(realm::TeamDemoPlayer::Spawn());
        swordsman.AttachTo(server);
    }
    realm::TeamPlatformScript platformTeams(teamDesk, [&desk](realm::GameServer::PeerId peer) { return desk.RoleOn(peer); });
    if (teamPlatform) platformTeams.AttachTo(server);

    if (std::optional<realm::RoleFixture> roles = realm::RoleFixture::LoadDemo(error)) {
        envelopeOptions.Apply(*roles);
        guildOptions.Apply(*roles, guildDesk, envelopeOptions.guildId, envelopeOptions.position);
        // The role that logs in or is created is the one the record tells.
        roles->AttachTo(server, [&desk](const realm::GameServer& on, const realm::Bytes& request) {
            return desk.Entering(on, request);
        });
        realm::RoleAnswers::State state = realm::RoleAnswers::FromFixture(*roles);
        state.arrival = arrival;
        roleAnswers = std::make_unique<realm::RoleAnswers>(std::move(state));
        roleAnswers->SetHeroSource([&relay](realm::GameServer::PeerId peer) -> std::optional<std::int32_t> {
            return relay ? relay->HeroOf(peer) : std::nullopt;
        });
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
    if (!resources.empty()) {
        resourceServer = std::make_unique<realm::ResourceServer>(resources);
        resourceServer->SetPrintRequests(true);
        if (!resourceServer->Start(error, resourcesPort)) {
            std::cerr << "realm: resources: " << error << "\n";
            return 1;
        }
        std::cout << "realm: resources on " << resourceServer->HostPort() << std::endl;
    }
    std::cout << "realm: server list" << (listHttps ? " (https)" : "")
              << " on 127.0.0.1:" << list.Port(ListService::Side::Primary)
              << " fallback 127.0.0.1:" << list.Port(ListService::Side::Fallback) << std::endl;
    std::cout << "realm: auth on " << auth.AuthUrl() << " test accounts on https://127.0.0.1:" << auth.Port()
              << realm::AuthService::kAccountPath << std::endl;
    std::cout << "realm: voice on " << voice.BaseUrl() << std::endl;
    if (!caFile.empty()) std::cout << "realm: certificate in " << caFile << std::endl;
    if (!signInFile.empty()) std::cout << "realm: sign-in credential of demo in " << signInFile << std::endl;
    if (!freshSignInFile.empty())
        std::cout << "realm: sign-in credential of fresh in " << freshSignInFile << std::endl;
    if (!bridgeScript.empty()) {
        // The callback object the client's package run gives the channel's callback handler.
        if (!realm::BridgeScript::For(auth, bridgeChannel)->Write(bridgeScript, "SDKCallback", error)) {
            std::cerr << "realm: " << error << std::endl;
            return 1;
        }
        std::cout << "realm: bridge script in " << bridgeScript << std::endl;
    }
    std::cout << "realm: game server listening on 127.0.0.1:" << server.Port() << std::endl;
    if (drop)
        std::cout << "realm: the game server drops every connection at " << drop->at()
                  << " s and refuses new ones for " << drop->pause() << " s" << std::endl;

    if (!queue.empty()) desk.SetQueue(queue);
    int connections = 0;
    bool toldDropFailure = false;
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
        combat.Step();
        unlocks.Step();
        medicineDesk.Step();
        dungeonDesk.Step();
        guildDesk.Step();
        guildQuizDesk.Advance();
        goldCopyDesk.Step();
        dragonDesk.Step();
        challengeParty.Step();
        corridorDesk.Step();
        dreamlandDesk.Step();
        activityDesk.Step();
        scriptedSends.Step();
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
    std::cout << "realm: stopped after " << server.HeartbeatsAnswered() << " heartbeat answers" << std::endl;
    return 0;
}
