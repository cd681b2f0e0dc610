/*
 * Exercises the loading screen from outside: a test sends notifications through a small facade,
 * steps the engine by hand and reads the result from the view, the scene list or the bytes a local
 * game server received. Game time moves only when a frame is stepped, so bar positions can be
 * checked exactly, while waits for loading or the network are limited by real time. A map load
 * first needs a current scene record, and to reach the map also a scene bundle on disk that is
 * listed in the version dictionaries. The singletons and host settings are process-wide, so they
 * are reset both before and after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/ResourcesMgr.h"
#include "assets/SceneLoader.h"
#include "assets/patch/UpdateGame.h"
#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/loop/MainLoop.h"
#include "core/net/NetMgr.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/Application.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/scene/Screen.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Resources.h"
#include "login/loading/LoadingProxy.h"
#include "login/loading/LoadingSceneMediator.h"
#include "realm/net/GameServer.h"
#include "support/TestFolder.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenDump.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "world/scene/SceneController.h"

namespace loading_screen_test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
// Real time, not game time: the longest a test waits for a load or for the server before it fails.
constexpr auto kPatience = std::chrono::seconds(20);

// The loading screen's facade: its proxy and mediator, and a record of what else was said.
class LoadingFacade : public host::Facade {
public:
    std::vector<std::string> heard;
    // Called from this class's own constructor, so the virtual Initialize overrides below are
    // already in force and heard is already constructed when Ear takes its reference.
    LoadingFacade() { InitializeFacade(); }

protected:
    void InitializeModel() override { RegisterProxy(std::make_unique<LoadingProxy>()); }
    void InitializeView() override {
        RegisterMediator(std::make_unique<LoadingSceneMediator>());
        RegisterMediator(std::make_unique<Ear>(*this));
    }

private:
    // Records the names of the two notifications it subscribes to, in order of arrival. It holds a
    // plain reference to the facade that owns it, so it must not outlive that facade.
    class Ear : public host::Mediator {
    public:
        explicit Ear(LoadingFacade& owner) : host::Mediator("Ear"), owner_(owner) {}
        std::vector<std::string> ListNotificationInterests() const override {
            return {NotificationConstant::MAIN_SCENE_BACK_TO_LOGIN, NotificationConstant::CLOSE_DARKVIEW};
        }
        void HandleNotification(const host::Notification& n) override { owner_.heard.push_back(n.Name()); }

    private:
        LoadingFacade& owner_;
    };
};

class LoadingScreen : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        root = fs::path(testing::TempDir()) / (std::string("loading_") + info->name());
        // Clears what an interrupted earlier run of the same test may have left, since the folder
        // name depends only on the test name.
        test::RemoveTree(root);
        package = root / "package";
        fs::create_directories(package / "scene");
        TestReset::All();
        host::Resources::ResetForTests();
        host::Application::SetDataPath(package);
        host::Application::SetPersistentDataPath(root / "data");
        AssetBundleManagerSettings::ResetForTests();
        // Set after the reset, which would otherwise discard it.
        AssetBundleManagerSettings::GetSettings()->m_LoadMode = AssetBundleLoadMode::StreamingAssets;
        host::Screen::SetResolution(2340, 1080);
        engine = std::make_unique<host::Engine>(clock);
        UpdateGame::Ensure();
        host::GameObject& main = host::GameObject::Create("Main");
        main.AddComponent<MainLoop>();
        // A map load replaces the open scenes; the object carrying MainLoop has to survive that
        // change.
        engine->Scenes().DontDestroyOnLoad(main);
        UIRoot::Build();
        facade = std::make_unique<LoadingFacade>();
    }
    // Takes things down from the users to what they use: the connection first, then the mediators,
    // the engine and the server, and only then the shared state and the files.
    void TearDown() override {
        // Existing may give null, as the null check shows, so a test that made no connection has
        // nothing to abort.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        facade.reset();
        engine.reset();
        if (server) server->Stop();
        UpdateGame::ResetForTests();
        TestReset::All();
        host::BundleRegistry::Clear();
        AssetBundleManagerSettings::ResetForTests();
        // The resolution is process-wide and the aspect test changes it, so the wide default is
        // put back for whatever runs next.
        host::Screen::SetResolution(2340, 1080);
        test::RemoveTree(root);
    }

    void List(const std::string& file) {
        AssetBundleInfo record;
        record.name = file;
        record.directory = "scene";
        record.crc = 7;
        // The same record, with the same crc, goes into both dictionaries, so the net and local
        // versions agree about this file.
        UpdateGame::Instance()->_netVersionDict.Add(record);
        UpdateGame::Instance()->_localVersionDict.Add(record);
    }
    // The map's scene bundle "scene_bundle_<n>" with scene "<n>" of those roots.
    void SceneBundle(int number, const std::string& roots) {
        const std::string file = "scene_bundle_" + std::to_string(number) + ".bundle";
        host::BundleWriter writer;
        writer.Add("Scenes/" + std::to_string(number) + ".txt", roots);
        std::string error;
        // A fatal assertion returns only from this helper, which is why the helper is void; here
        // it keeps a bundle that was not written from being listed.
        ASSERT_TRUE(writer.Write(package / "scene" / file, error)) << error;
        List(file);
    }
    void BrokenSceneBundle(int number) {
        const std::string file = "scene_bundle_" + std::to_string(number) + ".bundle";
        // Plain text in place of a bundle. The temporary stream closes at the end of the
        // statement, so the file is complete before it is listed, and the load fails on its
        // contents rather than on a missing file.
        std::ofstream(package / "scene" / file) << "cut off in transfer";
        List(file);
    }
    // Tables whose tip rows are these (none: no table bundle at all).
    void Tips(const std::vector<std::string>& tips) {
        std::string rows;
        // Ids count from 1, so two tips give the rows 1 and 2. The texts go into the XML attribute
        // unescaped and must not contain quotes, ampersands or angle brackets.
        for (std::size_t i = 0; i < tips.size(); ++i)
            rows += "<RECORD id=\"" + std::to_string(i + 1) + "\" tip=\"" + tips[i] + "\"/>";
        host::BundleWriter writer;
        writer.Add("Config/Normal/TipLoading.xml", "<RECORDS>" + rows + "</RECORDS>");
        std::string error;
        fs::create_directories(root / "tables");
        ASSERT_TRUE(writer.Write(root / "tables" / StaticDataManager::kNormalBundle, error)) << error;
        // The registry loads by bundle name, so its folder has to be set before the Load below.
        host::BundleRegistry::SetFolder(root / "tables");
        ASSERT_NE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error), nullptr) << error;
    }
    // The two numbers differ in use: with 1001 and 10, the map number 10 picks the bundle and
    // scene to load, while the scene id 1001 is what the server is sent.
    void Current(std::int32_t sceneId, std::int32_t map) {
        ScenePo scene;
        scene.id = sceneId;
        scene.mapScence = map;
        SceneController::curScenePo = scene;
    }
    void Connect() {
        server = std::make_unique<realm::GameServer>();
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        Frame();
        bool reported = false;
        // The flag takes the value of ok, so a refused connection looks like a missing report and
        // uses up the full wait.
        NetMgr::Instance().Connect("127.0.0.1", server->Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; })) << "no connect report";
    }
    // One thirtieth of a second of game time and one engine step. The clock is moved first so that
    // the step sees the new time.
    void Frame() {
        clock.Advance(1.0 / 30);
        engine->Step();
    }
    // Steps at least one frame before the first check. The deadline uses the steady clock because
    // the game clock moves only through Frame, and the one millisecond sleep leaves other threads
    // room to work.
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The body is a std::any, which keeps the exact type: texts are passed as std::string because
    // a bare literal would be stored as a const char pointer.
    void Say(const std::string& name, std::any body = {}) { facade->SendNotification(name, std::move(body)); }
    // Looked up afresh on each call, since the view comes and goes with the screen. Null means
    // that no screen is open.
    LoadingSceneView* View() {
        auto* mediator =
            dynamic_cast<LoadingSceneMediator*>(facade->RetrieveMediator(LoadingSceneMediator::NAME));
        return mediator ? mediator->View() : nullptr;
    }
    int Bar() {
        LoadingSceneView* view = View();
        // Adds a half before truncating, so a fill stored as slightly less than 0.31 still reads
        // 31. Without a view or bar the result is -1, which no real fill gives.
        return view && view->progressBar ? static_cast<int>(view->progressBar->fillAmount * 100 + 0.5f) : -1;
    }
    // Needs a prior Connect, because server is null until then. Each entry begins with the two id
    // bytes, without the length before them.
    std::vector<Bytes> Sent(std::int32_t id) { return server->ReceivedWithId(id); }

    fs::path root, package;
    // Declared before the engine that is built from it, so it is destroyed after the engine.
    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;
    std::unique_ptr<LoadingFacade> facade;
    std::unique_ptr<realm::GameServer> server;
};

TEST_F(LoadingScreen, EachTextStartsTheBarFromThePreviousTargetAndCreepsOnePercentAFrame) {
    Say(NotificationConstant::SHOW_LOADING_GAME_DATA, std::string("读取配置|50"));
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(facade->heard, std::vector<std::string>{"CLOSE_DARKVIEW"});
    EXPECT_EQ(View()->txtTips->text, "读取配置");
    // Fifty steps reach the target; the ten extra frames show that the bar stops there.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(Bar(), 50);
    Say(NotificationConstant::SHOW_LOADING_GAME_DATA, std::string("a|30"));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(Bar(), 50) << "the previous target, not below it";
    Say(NotificationConstant::SHOW_LOADING_GAME_DATA, std::string("b|40"));
    // The new text starts the bar at 30, the target before it, although the bar still stood at 50;
    // one frame then makes it 31.
    Frame();
    EXPECT_EQ(Bar(), 31) << "from 30, one percent a frame";
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(Bar(), 40);
    EXPECT_EQ(facade->heard.size(), 1u) << "the open screen is reused";
    std::ostringstream dump;
    DumpOpenScreens(dump);
    EXPECT_NE(dump.str().find("fill=40%"), std::string::npos) << dump.str();
}

TEST_F(LoadingScreen, TheBackgroundFollowsTheScreensAspect) {
    host::Screen::SetResolution(1024, 768);
    Say(NotificationConstant::SHOW_LOADING_GAME_DATA, std::string("x|10"));
    EXPECT_EQ(View()->m_RawImg->texture, "NewSpriteSheet/LoadingBg/pad/pad_wudu");
    // The pad picture keeps its 4 to 3 shape: a height of 768 goes with a width of 1024.
    EXPECT_EQ(LoadingSceneView::RectOf(View()->m_RawImg)->SizeDelta().x,
              LoadingSceneView::RectOf(View()->m_RawImg)->SizeDelta().y * 2048 / 1536);
    host::Screen::SetResolution(2340, 1080);
    // The message is sent again because showing a text is what picks the background for the
    // current resolution.
    Say(NotificationConstant::SHOW_LOADING_GAME_DATA, std::string("x|10"));
    EXPECT_EQ(View()->m_RawImg->texture, "NewSpriteSheet/LoadingBg/normal0");
    std::set<std::string> seen;
    // The choice among the four wide pictures varies from call to call. If they are equally
    // likely, 200 draws miss one of them with a chance of about 4 times 0.75 to the power 200,
    // which is practically nil.
    for (int i = 0; i < 200; ++i) seen.insert(LoadingSceneView::BackgroundFor(true));
    EXPECT_EQ(seen, (std::set<std::string>{
                        "NewSpriteSheet/LoadingBg/normal0", "NewSpriteSheet/LoadingBg/normal1",
                        "NewSpriteSheet/LoadingBg/normal2", "NewSpriteSheet/LoadingBg/normal3"}));
}

TEST_F(LoadingScreen, TheSingleFileBarAndItsMessagesBeforeAnyScreen) {
    Say(NotificationConstant::SHOW_LOADING_ONE_FILE_PROCESS, 0.5f);
    Say(NotificationConstant::SHOW_LOADING_ONE_FILE, true);
    EXPECT_EQ(View(), nullptr) << "nothing opens the screen but the two show messages";
    Say(NotificationConstant::SHOW_LOADING_GAME_DATA, std::string("x|10"));
    Say(NotificationConstant::SHOW_LOADING_ONE_FILE, true);
    Say(NotificationConstant::SHOW_LOADING_ONE_FILE_PROCESS, 0.25f);
    EXPECT_TRUE(View()->gb_hot_progressBar->GetGameObject().ActiveSelf());
    // The panel grows from 99 to 170 in height to make room for the second bar, and shrinks back
    // when that bar is hidden.
    EXPECT_EQ(LoadingSceneView::RectOf(View()->progressBg)->SizeDelta(), glm::vec2(1136, 170));
    EXPECT_EQ(View()->txtTips->GetGameObject().GetTransform().LocalPosition(), glm::vec3(0, 30, 0));
    EXPECT_EQ(View()->hot_progressBar->fillAmount, 0.25f);
    // A new file name starts the file bar over, so the 0.25 of the previous file does not linger.
    Say(NotificationConstant::SHOW_LOADING_ONE_FILE_NAME, std::string("b.bundle"));
    EXPECT_EQ(View()->hot_progressBar->fillAmount, 0.0f);
    Say(NotificationConstant::SHOW_LOADING_ONE_FILE, false);
    EXPECT_FALSE(View()->gb_hot_progressBar->GetGameObject().ActiveSelf());
    EXPECT_EQ(LoadingSceneView::RectOf(View()->progressBg)->SizeDelta(), glm::vec2(1136, 99));
}

TEST_F(LoadingScreen, TheTipLineShowsARowOrStaysEmptyWithoutRows) {
    SceneBundle(10, "Terrain\n");
    Current(1001, 10);
    Say(NotificationConstant::SHOW_LOADING_SCENE_VIEW);
    EXPECT_EQ(View()->txtTips->text, "");
    Tips({"甲", "乙"});
    Say(NotificationConstant::SHOW_LOADING_SCENE_VIEW);
    // Which row is shown is left open, so either one passes.
    EXPECT_TRUE(View()->txtTips->text == "甲" || View()->txtTips->text == "乙") << View()->txtTips->text;
}

TEST_F(LoadingScreen, ACloseWaitsWhileASceneLoads) {
    Say(NotificationConstant::SHOW_LOADING_GAME_DATA, std::string("x|10"));
    Say(NotificationConstant::CLOSE_LOADING_SCENE_VIEW);
    EXPECT_NE(View(), nullptr) << "no scene loader yet: the screen stays";
    // Set by hand to imitate a load in progress; no scene is loading in this test.
    SceneLoader::instance().isLoadingSene = true;
    Say(NotificationConstant::CLOSE_LOADING_SCENE_VIEW);
    // Gives a close that was wrongly accepted a frame to take effect before the check.
    Frame();
    EXPECT_NE(View(), nullptr) << "ignored while loading";
    SceneLoader::instance().isLoadingSene = false;
    Say(NotificationConstant::CLOSE_LOADING_SCENE_VIEW);
    Frame();
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(UIManager::GetUI(LoadingSceneView::kAssetName), nullptr);
}

TEST_F(LoadingScreen, AMapLoadGoesThroughNothingToTheMapAndTellsTheServer) {
    Connect();
    SceneBundle(10, "Terrain\nSpawnPoint\n");
    Current(1001, 10);
    host::GameObject& world = host::GameObject::Create("SceneController");
    world.AddComponent<SceneController>();
    engine->Scenes().DontDestroyOnLoad(world);
    // Stands in the starting scene, Untitled, which must be gone once the map is up.
    host::GameObject::Create("OldMap");
    std::vector<std::string> loadedScenes;
    engine->Scenes().AddSceneLoaded(
        [&](host::Scene& scene, host::LoadSceneMode) { loadedScenes.push_back(scene.Name()); });

    Say(NotificationConstant::SHOW_LOADING_SCENE_VIEW);
    // The 18003 message marks the end of the load, so the checks below can rely on the map being
    // in place.
    ASSERT_TRUE(FramesUntil([&] { return !Sent(18003).empty(); }));
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Nothing", "10"}));
    EXPECT_EQ(engine->Scenes().GetActiveScene()->Name(), "10");
    EXPECT_NE(engine->Scenes().GetActiveScene()->Find("SpawnPoint"), nullptr);
    EXPECT_EQ(engine->Scenes().GetSceneByName("Untitled"), nullptr)
        << "the old map went with the empty scene";
    EXPECT_EQ(AssetBundleManager::LoadedBundles().count("scene_bundle_10.bundle"), 0u)
        << "released, freed at 0";
    EXPECT_TRUE(View()->isLoadFinished);
    EXPECT_TRUE(SceneController::instance()->isLoadSceneFinish);
    const Bytes ready = Sent(18003).front();
    // The id 18003 is 0x4653, sent low byte first as 53 46, with no body after it.
    EXPECT_EQ(ready, (Bytes{0x53, 0x46}));
    const Bytes stream = server->ReceivedStream();
    // On the wire a four-byte length, high byte first, precedes the message. It counts the id and
    // the body, so here it is 2.
    const Bytes frame{0x00, 0x00, 0x00, 0x02, 0x53, 0x46};
    EXPECT_NE(std::search(stream.begin(), stream.end(), frame.begin(), frame.end()), stream.end());

    // The same map reported once more: the server is asked to place the player again.
    View()->SceneLoadedCallback("10");
    // EA 47 is 0x47EA, the id 18410, low byte first. The size check comes before the two bytes are
    // read, so a shorter message is passed over.
    ASSERT_TRUE(server->WaitUntil(
        [](const std::vector<Bytes>& got) {
            return std::any_of(got.begin(), got.end(),
                               [](const Bytes& b) { return b.size() >= 2 && b[0] == 0xEA && b[1] == 0x47; });
        },
        kPatience));
    const Bytes after = server->ReceivedStream();
    // The length is 6: two bytes of id and four of scene id, where 1001 is 0x3E9 and goes out as
    // E9 03 00 00.
    const Bytes teleport{0x00, 0x00, 0x00, 0x06, 0xEA, 0x47, 0xE9, 0x03, 0x00, 0x00};
    EXPECT_NE(std::search(after.begin(), after.end(), teleport.begin(), teleport.end()), after.end());
    // The repeated report asks for the placement only; the ready message is not sent a second
    // time.
    EXPECT_EQ(Sent(18003).size(), 1u);
}

TEST_F(LoadingScreen, ABrokenSceneBundleGivesTheDialogAndTheNextLoadRuns) {
    BrokenSceneBundle(11);
    SceneBundle(10, "Terrain\n");
    Current(1002, 11);
    Say(NotificationConstant::SHOW_LOADING_SCENE_VIEW);
    ASSERT_TRUE(FramesUntil([] { return MessageBox::messageBoxView() != nullptr; }));
    EXPECT_EQ(MessageBox::messageBoxView()->txtDetailMsg->text, "场景加载失败，点击确定回到登录界面！");
    // A failed load must clear this flag too, since a close is ignored for as long as it is set.
    EXPECT_FALSE(SceneLoader::instance().isLoadingSene);
    host::PointerEventData click;
    // Clicks through the button's own listener, so the dialog's confirm handler runs as it would
    // for a player.
    PointerClickListener::Get(MessageBox::messageBoxView()->btnOk->GetGameObject()).OnPointerClick(click);
    EXPECT_EQ(facade->heard.back(), "MAIN_SCENE_BACK_TO_LOGIN");

    Current(1001, 10);
    Say(NotificationConstant::SHOW_LOADING_SCENE_VIEW);
    ASSERT_TRUE(FramesUntil([&] { return engine->Scenes().GetActiveScene()->Name() == "10"; }));
    // The map can become the active scene some frames before the loader clears its flag, so this
    // is waited for separately.
    EXPECT_TRUE(FramesUntil([&] { return !SceneLoader::instance().isLoadingSene; }));
}

// Without a scene record the map load logs it and stops there: the loading screen stays up, no
// map loads and nothing is sent.
TEST_F(LoadingScreen, WithoutASceneRecordTheMapLoadLogsItAndTheScreenStays) {
    Connect();
    // The whole test depends on this: a record left by another test would start a real load.
    ASSERT_FALSE(SceneController::curScenePo.has_value());
    DebugUtil::isDebug = true;
    std::vector<std::string> lines;
    const int subscription = host::Log::Subscribe([&lines](const std::string& message, const std::string&,
                                                           host::LogType) { lines.push_back(message); });
    std::vector<std::string> loadedScenes;
    engine->Scenes().AddSceneLoaded(
        [&](host::Scene& scene, host::LoadSceneMode) { loadedScenes.push_back(scene.Name()); });
    Say(NotificationConstant::SHOW_LOADING_SCENE_VIEW);
    // The result is kept and checked later, so the log subscription and the debug flag are undone
    // even when the line never appears.
    const bool logged = FramesUntil([&] {
        return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("LoadingSceneView: no current scene to load") != std::string::npos;
        });
    });
    // Extra frames in which a map load or a message that should not happen would show itself.
    for (int i = 0; i < 10; ++i) Frame();
    // The subscriber writes to a local vector by reference, so it has to go before an assertion
    // below can leave the function.
    host::Log::Unsubscribe(subscription);
    DebugUtil::isDebug = false;
    EXPECT_TRUE(logged);
    // The empty scene is still loaded, because the missing record is noticed only after that step.
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Nothing"}));
    ASSERT_NE(View(), nullptr) << "the loading screen stays up";
    EXPECT_FALSE(View()->isLoadFinished);
    EXPECT_TRUE(Sent(18003).empty());
    EXPECT_TRUE(Sent(18410).empty());
}

}  // namespace
}  // namespace loading_screen_test
