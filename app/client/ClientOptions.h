#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the headless client was asked to do on its command line.
struct ClientOptions {
    bool showHelp = false;
    bool listRegistrations = false;      // --registrations
    bool listSeams = false;              // --seams
    std::optional<std::string> connect;  // --connect HOST:PORT (developer option: skips start-up and login)
    bool log = false;                    // --log: opens the log gates, every log line to standard error
    std::optional<double> runSeconds;    // --run-seconds S
    std::optional<double> afterScript;   // --after-script S
    bool dumpUi = false;                 // --dump-ui: the open screens and their widget trees at the end
    bool dumpItems = false;              // --dump-items: the item model at the end
    bool dumpShops = false;              // --dump-shops: the currency exchange at the end
    bool dumpChat = false;               // --dump-chat: the chat model at the end
    bool dumpCircle = false;             // --dump-circle: the friend circle at the end
    bool dumpSkills = false;             // --dump-skills: the skill model and its red tips at the end
    bool dumpQuests = false;             // --dump-quests: the quest model and its executors at the end
    bool dumpTeam = false;               // --dump-team: the team model at the end
    bool dumpFriends = false;            // --dump-friends: the friend, mail and gift models at the end
    bool checkMarkup = false;            // --check-markup: reports labels that render crafted names' tags
    bool dumpBattle = false;             // --dump-battle: the ring duel and its windows at the end
    bool dumpCompanions = false;         // --dump-companions: the companion model at the end
    bool dumpGuild = false;              // --dump-guild: the guild model at the end
    bool dumpWelfare = false;            // --dump-welfare: the welfare window's model at the end
    bool dumpRecharge = false;           // --dump-recharge: the purchases at the end
    bool dumpGuildWar = false;           // --dump-guildwar: the guild activities at the end
    bool dumpActivity = false;           // --dump-activity: the activity hall's models at the end
    bool dumpRole = false;               // --dump-role: the role model at the end
    bool dumpEnhance = false;            // --dump-enhance: the slot levels, gem holes and stages at the end
    bool dumpFashion = false;    // --dump-fashion: the appearances, looks and treasure points at the end
    bool dumpPhoto = false;      // --dump-photo: the photo mode at the end
    bool dumpSoulStone = false;  // --dump-soulstone: the cells, luck, suits and worn stones at the end
    bool dumpGrowth = false;     // --dump-growth: the grow-up reasons, growth tasks and ratings at the end
    bool dumpMap = false;        // --dump-map: the area map, its route and the operation menu
    bool dumpWorld = false;      // --dump-world: the scene and its characters at the end
    bool dumpCamera = false;     // --dump-camera: the world camera and its effects at the end
    bool dumpUnlocks = false;    // --dump-unlocks: the unlock state and level rewards at the end
    bool dumpSettings = false;   // --dump-settings: every stored "Setting_" key at the end
    // --trace-anim ID: the status, AI and animator changes of world id ID (0 the hero) on stderr.
    std::optional<std::int32_t> traceAnim;
    std::optional<std::string> package;  // --package DIR: start from the application package
    std::optional<std::string> data;     // --data DIR: the persistent data folder
    std::optional<std::string> bridge;   // --bridge FILE: the scripted Android side's answers
    bool devOverlays = false;            // --dev-overlays: the debug overlays (developer builds only)
    bool devSwitch = false;              // --dev-switch: the GM tool, test windows and shortcuts (same)
    // --setting NAME=VALUE, in command-line order (ClientSettings.h names them).
    std::vector<std::pair<std::string, std::string>> settings;
    std::optional<std::string> signIn;   // --sign-in FILE: the game-services sign-in's credential file
    std::optional<std::string> script;   // --script FILE: the input script (ClientScript.h)
    std::optional<std::string> uiLoads;  // --ui-loads FILE: delays and failures of template loads
    std::optional<std::string> mic;      // --mic FILE: a 16-bit mono WAV at 8000 Hz as the microphone
    // --pictures DIR: where the share card saves its picture (pictures/ in the data folder without).
    std::optional<std::string> pictures;
};

// Parses argv[1..]; on a bad command line returns nullopt and sets error.
std::optional<ClientOptions> ParseClientOptions(const std::vector<std::string>& args, std::string& error);

const char* ClientUsage();
