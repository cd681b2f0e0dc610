/*
 * Plays the client from a package folder, with a data folder for what it keeps. It checks the
 * options and folders, opens the preferences, sets up the engine, registers the scenes and hooks,
 * and then runs frames until the first of several endings. The main scene is only registered here;
 * the handler object made last is what start-up goes on from. After the loop come the dumps, the
 * closing of the connection and the preferences, and the choice of the exit code, in that order.
 */
#include "PackageRun.h"

#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>

#include "ClientMicrophone.h"
#include "ClientOptions.h"
#include "ClientScreens.h"
#include "ClientScript.h"
#include "ClientSettings.h"
#include "DumpAccount.h"
#include "MainScene.h"
#include "MarkupAudit.h"
#include "PackageCheck.h"
#include "RunEnd.h"
#include "WorldStartup.h"
#include "assets/SceneLoader.h"
#include "assets/patch/UpdateGame.h"
#include "camera/CameraDump.h"
#include "camera/EffectController.h"
#include "combat/message/CombatDump.h"
#include "core/facade/GameFacade.h"
#include "core/loop/MainLoop.h"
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
#include "host/android/AndroidBridge.h"
#include "host/anim/SceneData.h"
#include "host/audio/Microphone.h"
#include "host/audio/OpenAlMicrophone.h"
#include "host/bundle/BundleRegistry.h"
#include "host/capture/Pictures.h"
#include "host/prefs/Prefs.h"
#include "host/scene/Application.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/signin/SignIn.h"
#include "hud/HudDump.h"
#include "login/channels/TalkingDataUtil.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/flow/StartupLogin.h"
#include "map/MapDump.h"
#include "role/RoleDump.h"
#include "settings/novice/NoviceDump.h"
#include "settings/stored/SettingDump.h"
#include "settings/unlocks/UnlockDump.h"
#include "ui/screen/ScreenDump.h"
#include "ui/tips/PopTips.h"
#include "util/log/LogConsole.h"
#include "world/WorldDump.h"
#include "world/headbar/HeadBarDump.h"
#include "world/scene/SceneController.h"

namespace {

// Lets Ctrl+C leave by the same path as any other ending, through the dumps and the closing of the
// preferences.
volatile std::sig_atomic_t interrupted = 0;
void Interrupt(int) { interrupted = 1; }

}  // namespace

// The caller must have set options.package. Before the loop, a bad option or a missing package
// folder returns 2, while a broken package, a data folder that cannot be made or preferences that
// do not open return 1. After the loop, the patcher, the run's ending and the script decide.
int RunPackage(const ClientOptions& options) {
    namespace fs = std::filesystem;
    const fs::path package = *options.package;
    if (!options.data) {
        std::cerr << "client: --package needs --data DIR\n";
        return 2;
    }
    const fs::path data = *options.data;
    // Parsed before anything is created, so a script that does not load ends the run without
    // leaving a data folder behind. It is started only after the whole set-up.
    std::optional<ScriptRunner> script;
    if (options.script) {
        std::string error;
        std::optional<ClientScript> parsed = ClientScript::Load(*options.script, error);
        if (!parsed) {
            std::cerr << "client: " << error << "\n";
            return 2;
        }
        script.emplace(std::move(*parsed));
    }
    // With an error code these calls report failure instead of throwing. A package path that is
    // missing, or is a file, simply counts as no folder.
    std::error_code ec;
    if (!fs::is_directory(package, ec)) {
        std::cerr << "client: no package folder " << package << "\n";
        return 2;
    }
    // Comes before the data folder is made, so a broken package leaves nothing on the disk.
    if (const std::string fault = PackageFault(package); !fault.empty()) {
        std::cerr << "client: " << fault << "\n";
        return 1;
    }
    // Makes missing parent folders too, and a folder that already exists is no error, so a second
    // run with the same data goes on.
    fs::create_directories(data, ec);
    if (ec) {
        std::cerr << "client: cannot make the data folder " << data << ": " << ec.message() << "\n";
        return 1;
    }
    if (options.bridge) {
        std::string scriptError;
        if (!host::AndroidBridge::LoadScriptFile(*options.bridge, &scriptError)) {
            std::cerr << "client: --bridge " << *options.bridge << ": " << scriptError << "\n";
            return 2;
        }
    }
    // Made absolute, so the paths no longer depend on the working folder: "pkg" given in /work
    // becomes /work/pkg.
    host::Application::SetDataPath(fs::absolute(package));
    host::Application::SetPersistentDataPath(fs::absolute(data));
    if (options.pictures) host::Pictures::SetFolder(fs::absolute(*options.pictures));
    std::string error;
    // The file lies in the data folder, so this has to follow the making of that folder.
    if (!host::Prefs::Open(data / "prefs.sqlite", error)) {
        std::cerr << "client: " << error << "\n";
        return 1;
    }

    // The settings must have passed CheckClientSetting already, as nothing here looks at a
    // failure. They are applied before the engine and the login exist, so the hosts and schemes
    // hold from the first request.
    ApplyClientSettings(options.settings);
    if (options.signIn)
        host::SignIn::Install(std::make_unique<host::FileSignIn>(fs::absolute(*options.signIn)));

    host::WallClock clock;
    host::Engine engine(clock);
    engine.SetTargetFrameRate(30);
    // A recording can take the microphone's place. It is paced by the engine's real time through a
    // reference, which is why this waits until the engine is made. Without --mic the OpenAL
    // backend is used.
    if (options.mic) {
        std::string micError;
        if (!UseMicrophoneFile(
                *options.mic, [&engine] { return engine.RealtimeSinceStartup(); }, micError)) {
            std::cerr << "client: --mic " << *options.mic << ": " << micError << "\n";
            return 2;
        }
    } else {
        host::Microphone::UseBackend(host::OpenAlMicrophone::TryMake());
    }
    if (options.log) LogConsole::Open();
    // Static data reads the config bundles at the package's config folder.
    host::BundleRegistry::SetFolder(fs::absolute(package) / "config");
    // Models and scenes from data carry their animators, renderers and cameras.
    host::ModelTemplate::RegisterTemplateComponents();
    // The package's built-in scenes (the role screens' stages) load by name like any other.
    host::SceneData::RegisterFolder(engine.Scenes(), fs::absolute(package) / "scenes");
    InstallStartupLogin();

    BuildClientScreens(engine);
    // Read once the screens are built, and a bad file still ends the run before the first frame.
    if (options.uiLoads) {
        std::string loadsError;
        if (!ScriptScreenLoads(*options.uiLoads, loadsError)) {
            std::cerr << "client: --ui-loads " << *options.uiLoads << ": " << loadsError << "\n";
            return 2;
        }
    }
    InstallWorldStartup();
    SceneController::InstallSceneHook();
    // The client-wide effect player: a kept object from the start, before any screen plays an effect.
    EffectController::CreateKept();
    // The start scene's init step asks the scene loader whether a load is under way, which brings
    // it up before any screen opens; the loading screen's close rule needs one to exist.
    SceneLoader::instance();
    // Handed over before any MainLoop exists: its object is made only when the main scene is
    // loaded.
    MainLoop::Steps steps;
    steps.floatingTips = &PopTips::update;
    steps.analyticsEnd = &TalkingDataUtil::OnEnd;
    steps.analyticsResume = &TalkingDataUtil::OnGameResume;
    MainLoop::SetSteps(std::move(steps));

    RegisterMainScene(engine);
    host::GameObject& callbacks = host::GameObject::Create("SDKCallback");
    // The handler below holds a plain pointer to this object, so it must outlive the scene loads
    // that start-up makes.
    engine.Scenes().DontDestroyOnLoad(callbacks);
    // The pointer is set after the component is added and before the first frame runs.
    host::GameObject::Create("MwsdkGameHandler").AddComponent<MwsdkGameHandler>().callbackObject = &callbacks;

    std::signal(SIGINT, Interrupt);
    std::signal(SIGTERM, Interrupt);
    // Started after the scenes and hooks are in place, so its first step finds them registered.
    if (script) script->Start();
    const double endAt = options.runSeconds ? clock.Now() + *options.runSeconds : -1;
    // Patching that stopped waits for the player to start the game again: nobody would, so the run
    // ends there.
    const auto patchingStopped = [] {
        // No patcher yet, or none any more, counts as not stopped, so the run goes on.
        const UpdateGame* patcher = UpdateGame::Instance();
        return patcher && patcher->stopped;
    };
    // A failed step ends the run at once; a finished script leaves the run to its time, or to
    // the --after-script seconds after it, which let the last answers and timed events arrive.
    std::optional<double> scriptEndsAt;
    // The first call that finds the script finished fixes the end time, and later calls only
    // compare with it. A script that finishes at 40 with --after-script 5 ends the run at 45,
    // unless --run-seconds ends it sooner. Without --after-script this never ends the run.
    const auto scriptDone = [&] {
        if (!script || !options.afterScript || !script->Finished()) return false;
        if (!scriptEndsAt) scriptEndsAt = clock.Now() + *options.afterScript;
        return clock.Now() >= *scriptEndsAt;
    };
    std::optional<MarkupAudit> audit;
    if (options.checkMarkup) audit.emplace(MarkupAudit::RealmForgedTags());
    // The run goes on only while every test holds, so whichever ending comes first wins: a signal,
    // a quit by the game, the time limit, a failed step, stopped patching or the wait after the
    // script. The audit comes first, so it also looks at the labels on the call that ends the run.
    engine.Run([&] {
        if (audit) audit->Check();
        return !interrupted && !engine.IsQuitting() && (endAt < 0 || clock.Now() < endAt) &&
               !(script && script->Failed()) && !patchingStopped() && !scriptDone();
    });
    // The dumps read the live game, so they come before the connection is aborted and the
    // preferences are closed.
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
    // One option covers both the unlocks and the novice state, just as the world option below also
    // brings the combat dump.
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
    // Taken ahead of the abort, which could otherwise be mistaken for a lost connection.
    const RunEnd end = RunEndNow();
    NetMgr::Instance().abort();
    // Closed before the returns below, so every way out after the loop passes here.
    host::Prefs::Close();
    if (options.log) LogConsole::Close();
    // Told by itself and ahead of the run's ending and the script: with patching stopped, the
    // script could not have gone on either.
    if (patchingStopped()) {
        std::cerr << "client: start-up stopped while patching, so the run ends\n";
        return 1;
    }
    // Why the run did not play to its end comes first: a step that failed or never came may only
    // follow from it.
    const int lost = TellRunEnd(end, std::cerr);
    // A code from the run's ending takes precedence over the script's: if it is 0 a failed script
    // gives 1, otherwise that code stands.
    if (script && script->Failed()) return lost ? lost : 1;
    // A failed script has already returned, so this is one cut short, by the time limit, a signal
    // or a quit. It counts as a failure even when the run itself ended well.
    if (script && !script->Finished()) {
        std::cerr << "client: the run ended before the script did\n";
        return lost ? lost : 1;
    }
    return lost;
}
