/*
 * Plays a direct session with one game server: splits the address, builds the engine and the
 * screens, tries the connection once, and runs frames until the time is up or a signal comes. Then
 * it prints the dumps asked for and turns the outcome into an exit code. The signal handler, the
 * connect callback and the frame callback share plain flags, which the code after the loop reads.
 * The order matters at the end: the dumps and the run's outcome are taken while the connection
 * still stands as the loop left it, and only then is it aborted.
 */
#include "ConnectRun.h"

#include <charconv>
#include <csignal>
#include <iostream>
#include <memory>
#include <optional>

#include "ClientOptions.h"
#include "ClientScreens.h"
#include "DevOverlays.h"
#include "DumpAccount.h"
#include "MarkupAudit.h"
#include "RunEnd.h"
#include "WorldStartup.h"
#include "camera/CameraDump.h"
#include "combat/message/CombatDump.h"
#include "core/clock/GameApp.h"
#include "core/facade/ClassCatalog.h"
#include "core/facade/GameFacade.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "features/activity/ActivityDump.h"
#include "features/battle/BattleDump.h"
#include "features/chat/ChatDump.h"
#include "features/circle/photo/PhotoDump.h"
#include "features/circle/service/CircleDump.h"
#include "features/companions/CompanionDump.h"
#include "features/dungeons/DungeonDump.h"
#include "features/dungeons/bosschallenge/BossChallengeDump.h"
#include "features/dungeons/corridor/CorridorDump.h"
#include "features/dungeons/dragongate/DragonDump.h"
#include "features/dungeons/dreamland/DreamlandDump.h"
#include "features/enhance/EnhanceDump.h"
#include "features/fashion/model/FashionDump.h"
#include "features/friends/FriendsDump.h"
#include "features/guild/GuildDump.h"
#include "features/guildwar/GuildWarDump.h"
#include "features/items/model/ItemDump.h"
#include "features/marriage/MarriageDump.h"
#include "features/marriage/ceremony/CeremonyDump.h"
#include "features/marriage/parade/ParadeDump.h"
#include "features/quests/QuestDump.h"
#include "features/quests/games/SmallGameDump.h"
#include "features/shops/ShopsDump.h"
#include "features/skills/SkillDump.h"
#include "features/soulstone/SoulStoneDump.h"
#include "features/sworn/SwornDump.h"
#include "features/team/TeamDump.h"
#include "features/temperament/GrowthDump.h"
#include "features/welfare/RechargeDump.h"
#include "features/welfare/window/model/WelfareDump.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "hud/HudDump.h"
#include "map/MapDump.h"
#include "role/RoleDump.h"
#include "session/reconnect/ClientReconnect.h"
#include "settings/novice/NoviceDump.h"
#include "settings/stored/SettingDump.h"
#include "settings/unlocks/UnlockDump.h"
#include "ui/screen/ScreenDump.h"
#include "util/log/LogConsole.h"
#include "world/WorldDump.h"
#include "world/headbar/HeadBarDump.h"
#include "world/scene/SceneController.h"

namespace {

// A signal can arrive between any two instructions, so the handler does nothing but store to this
// flag, of the type the language allows there. The frame callback polls it, so Ctrl+C ends the
// loop between frames and the dumps are still written.
volatile std::sig_atomic_t interrupted = 0;
void Interrupt(int) { interrupted = 1; }

}  // namespace

// The brackets set apart an address that has colons of its own: "[::1]:7000" has its closing
// bracket at index 4, so the host is "::1" and the port text starts at index 6. Both forms leave
// only a host and a port text, which are checked together at the end.
std::optional<ConnectTarget> ParseConnectTarget(const std::string& text, std::string& error) {
    ConnectTarget target;
    std::string portText;
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find(']');
        // The size is tested before the character after the bracket is read, so "[::1]" is refused
        // here. "[::1]:" passes and fails below on its empty port.
        if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ':') {
            error = "expected [ADDRESS]:PORT, got \"" + text + "\"";
            return std::nullopt;
        }
        target.host = text.substr(1, close - 1);
        portText = text.substr(close + 2);
    } else {
        const std::size_t colon = text.rfind(':');
        // The first and the last colon are the same only when there is just one. "::1:7000" is
        // refused, as nothing marks where its address ends.
        if (colon == std::string::npos || text.find(':') != colon) {
            error = "expected HOST:PORT, got \"" + text + "\"";
            return std::nullopt;
        }
        target.host = text.substr(0, colon);
        portText = text.substr(colon + 1);
    }
    const char* end = portText.data() + portText.size();
    // from_chars skips no spaces and stops at the first character that is not a digit, so "7000x"
    // converts but leaves stop short of end. Too large a number for an int comes back in rc, and
    // "-1" or "70000" converts cleanly and falls to the range test.
    auto [stop, rc] = std::from_chars(portText.data(), end, target.port);
    if (target.host.empty() || portText.empty() || rc != std::errc() || stop != end || target.port < 1 ||
        target.port > 65535) {
        error = "bad host or port in \"" + text + "\"";
        return std::nullopt;
    }
    return target;
}

// The caller must have set options.connect, which is read without a test. The result is 2 for an
// address that does not parse, 1 when no connection was ever made, and otherwise what TellRunEnd
// makes of the ending.
int RunConnect(const ClientOptions& options) {
    std::string error;
    const std::optional<ConnectTarget> target = ParseConnectTarget(*options.connect, error);
    if (!target) {
        std::cerr << "client: --connect: " << error << "\n";
        return 2;
    }
    // Declared ahead of the engine that is given it, so it is destroyed after it.
    host::WallClock clock;
    host::Engine engine(clock);
    if (options.log) LogConsole::Open();
    GameApp::setup();
    // The decoders go in before any connection is tried, so they are in place when the first
    // answer comes.
    CommandManager::Instance().init(ClassCatalog::Instance().Decoders());

    BuildClientScreens(engine);
    InstallWorldStartup();
    SceneController::InstallSceneHook();
    if (options.devOverlays) AddDevOverlays();
    // Made by hand, since this road registers no main scene that would bring the frame loop with
    // it.
    host::GameObject& main = host::GameObject::Create("Main");
    main.AddComponent<MainLoop>();
    // What it asks (the world check, the role and token for the re-login) is filled as on the
    // package road, by the registrations.
    InstallClientReconnect(NetMgr::Instance());
    // The connection watch only looks after attempts made once the game clock runs, as a connect
    // after start-up always is, so the attempt waits for the first frame with time on the clock.
    bool connectStarted = false;
    // Remembers for the exit code that a connection stood at some time, while wasConnected holds
    // only the last frame's state. The connect callback holds it by reference, so it has to live
    // until the connection is aborted below.
    bool everConnected = false;
    auto connectOnce = [&] {
        // Called on every frame: it does nothing while the game time is still 0, makes the attempt
        // on the first frame past that, and then the flag keeps it from trying again, even after a
        // failure.
        if (connectStarted || engine.Time().time <= 0) return;
        connectStarted = true;
        NetMgr::Instance().Connect(target->host, target->port, [target, &everConnected](bool) {
            everConnected = true;
            std::cout << "client: connected to " << target->host << ":" << target->port << std::endl;
        });
    };

    std::signal(SIGINT, Interrupt);
    std::signal(SIGTERM, Interrupt);
    // Counted from here, so the set-up above does not use up the run's time: with the clock at 2
    // and --run-seconds 10 the end is 12. A negative value means no time limit.
    const double endAt = options.runSeconds ? clock.Now() + *options.runSeconds : -1;
    bool wasConnected = false;
    std::optional<MarkupAudit> audit;
    if (options.checkMarkup) audit.emplace(MarkupAudit::RealmForgedTags());
    // Runs once a frame, and its result tells the engine whether to go on.
    engine.Run([&] {
        if (audit) audit->Check();
        connectOnce();
        const bool connected = NetMgr::Instance().IsConnected();
        everConnected = everConnected || connected;
        // Only the change from connected to closed is told, so a connection that stays down gives
        // one line and not one a frame.
        if (wasConnected && !connected) std::cout << "client: connection closed" << std::endl;
        wasConnected = connected;
        return !interrupted && (endAt < 0 || clock.Now() < endAt);
    });
    // The engine is still alive here, so the dumps show the screens and the game data as the last
    // frame left them.
    if (options.dumpUi) {
        DumpOpenScreens(std::cout);
        HeadBarDump::Write(std::cout);
        DumpAccount(std::cout);
        HudDump::Write(std::cout);
        TeamDump::WritePlatform(std::cout, GameFacade::Instance());
        SmallGameDump::Write(std::cout);
        DungeonDump::Write(std::cout);
        DragonDump::Write(std::cout);
        CorridorDump::Write(std::cout);
        DreamlandDump::Write(std::cout);
        BossChallengeDump::Write(std::cout);
        ActivityDump::Write(std::cout, GameFacade::Instance());
        SwornDump::Write(std::cout, GameFacade::Instance());
        ParadeDump::Write(std::cout, GameFacade::Instance());
        CeremonyDump::Write(std::cout, GameFacade::Instance());
        MarriageDump::Write(std::cout, GameFacade::Instance());
    }
    if (options.dumpUi && options.devOverlays) DumpGuiControls(std::cout);
    // The screen dump above already holds the activity section, and the second test keeps it from
    // being printed twice.
    if (options.dumpActivity && !options.dumpUi) ActivityDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpRole) RoleDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpEnhance) EnhanceDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpFashion) FashionDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpPhoto) PhotoDump::Write(std::cout);
    if (options.dumpSoulStone) SoulStoneDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpGrowth) GrowthDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpItems) ItemDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpShops) ShopsDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpChat) ChatDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpCircle) CircleDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpSkills) SkillDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpQuests) QuestDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpTeam) TeamDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpFriends) FriendsDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpBattle) BattleDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpCompanions) CompanionDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpGuild) GuildDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpRecharge) RechargeDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpWelfare) WelfareDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpGuildWar) GuildWarDump::Write(std::cout, GameFacade::Instance());
    if (options.dumpSettings) SettingDump::Write(std::cout);
    if (options.dumpUnlocks) {
        UnlockDump::Write(std::cout, &GameFacade::Instance());
        NoviceDump::Write(std::cout, GameFacade::Instance());
    }
    if (options.dumpWorld) {
        WorldDump::Write(std::cout);
        CombatDump::Write(std::cout);
    }
    if (options.dumpMap) MapDump::Write(std::cout);
    if (options.dumpCamera) CameraDump::Write(std::cout);
    // Read before the abort, so that closing the connection here cannot pass for the way the run
    // ended.
    const RunEnd end = RunEndNow();
    NetMgr::Instance().abort();
    if (options.log) LogConsole::Close();
    // Comes before the run's ending is told: without any connection this line is the whole
    // explanation, and the ending is dropped.
    if (!everConnected) {
        std::cerr << "client: never connected to " << *options.connect << std::endl;
        return 1;
    }
    return TellRunEnd(end, std::cerr);
}
