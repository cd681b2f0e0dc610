/*
 * Tests how UIManager opens, caches, stacks, hides and destroys screens. An open obtains a
 * template, builds its view on a canvas layer, caches it by name, puts it on the navigation stack
 * if history is asked for, and announces it through the facade. The synchronous open does this
 * within the call, while the asynchronous one queues the work, so those tests run frames before
 * they look. Results are read from the view pointers, the stack names and the messages the facade
 * recorded; several tests clear those messages midway to look at one step alone. Later tests swap
 * the source of the templates: a cache seam, a registered view class, a preload or a bundle.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "core/seam/SeamOverride.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/widgets/Template.h"
#include "host/widgets/UiDriver.h"
#include "support/TestFolder.h"
#include "ui/screen/ScreenDump.h"
#include "ui/screen/UIAssetSeams.h"
#include "ui/screen/UiFixture.h"

namespace {

using Strings = std::vector<std::string>;

// Adds nothing to the fixture; GoogleTest takes the suite name from this class, so the tests are
// grouped under their own name.
class UIManagerTest : public UiFixture {};

TEST_F(UIManagerTest, OpeningPlacesTheViewOnItsLayerCachesItAndAnnouncesIt) {
    PanelView* a = Open("PanelA");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetGameObject().Name(), "PanelA");
    EXPECT_EQ(a->GetGameObject().Parent(),
              &UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject());
    EXPECT_EQ(a->layer, CanvasLayerOption::Game);
    EXPECT_EQ(UIManager::GetUI("PanelA"), a);
    EXPECT_TRUE(UIManager::HasView("PanelA"));
    EXPECT_EQ(UIManager::getPeekView(), a);
    ASSERT_EQ(facade.Names(), Strings{"UI_OPEN_FROM_UI_MANAGER"});
    // any_cast needs the exact stored type: the body holds a BaseUIView*, and asking for
    // PanelView* would throw.
    EXPECT_EQ(std::any_cast<BaseUIView*>(facade.sent[0].body), a);
    EXPECT_EQ(Open("PanelA"), a) << "a second open shows the cached view";
    EXPECT_EQ(UIManager::ShowUI("UI/Test/Missing", CanvasLayerOption::Game, true, false, false), nullptr);
}

TEST_F(UIManagerTest, ReopeningTheTopScreenShowsItAgainWithoutAnnouncing) {
    PanelView* a = Open("PanelA");
    facade.sent.clear();
    // Taken after the first open, so that only resets caused by the reopen are counted.
    const int resets = a->resets;
    Open("PanelA");
    EXPECT_TRUE(facade.sent.empty());
    EXPECT_EQ(a->resets, resets + 1);
    EXPECT_EQ(StackNames(), Strings{"PanelA"});
}

TEST_F(UIManagerTest, OpeningWithHistoryHidesThePreviousTopWithItsAnimation) {
    PanelView* a = Open("PanelA");
    // The last argument asks for the animated hide, which leaves PanelA active until frames have
    // run. The dump test below opens PanelB without it and finds PanelA hidden with no frame run.
    PanelView* b = Open("PanelB", true, true);
    EXPECT_EQ(StackNames(), (Strings{"PanelA", "PanelB"}));
    EXPECT_TRUE(a->GetGameObject().ActiveSelf()) << "the hide animation runs first";
    Frames(12);
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(UIManager::GetUI("PanelA"), a) << "hidden, not destroyed";
    EXPECT_TRUE(b->GetGameObject().ActiveSelf());
}

TEST_F(UIManagerTest, HidingAScreenBelowTheTopRemovesItAndShowsTheTopAgain) {
    PanelView* a = Open("PanelA");
    PanelView* b = Open("PanelB");
    const int resets = b->resets;
    UIManager::HideUI("PanelA", false, false);
    EXPECT_EQ(StackNames(), Strings{"PanelB"});
    // PanelB was on top all along, yet it is shown again and reset once when a screen below it
    // goes.
    EXPECT_EQ(b->resets, resets + 1);
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    UIManager::HideUI("Nothing", true, false);  // nothing happens
}

TEST_F(UIManagerTest, HidingWithDestroyDropsTheCacheEntry) {
    Open("PanelA");
    UIManager::HideUI("PanelA", true, false);
    // Checked before any frame runs: the cache entry goes within the HideUI call, not when a later
    // frame comes.
    EXPECT_EQ(UIManager::GetUI("PanelA"), nullptr);
    EXPECT_FALSE(UIManager::HasView("PanelA"));
    Frame();
    PanelView* again = Open("PanelA");
    ASSERT_NE(again, nullptr) << "a destroyed screen is built again";
    EXPECT_EQ(UIManager::CachedViews().size(), 1u);
}

TEST_F(UIManagerTest, AScreenDestroyedBehindTheManagersBackIsCachedAgainWhenRebuilt) {
    PanelView* first = Open("PanelA", false);
    ASSERT_NE(first, nullptr);
    // Destroys the object through the engine, so the manager is not told and its entry stays
    // behind.
    host::Engine::Destroy(first->GetGameObject());
    Frame();
    // The two lookups differ here: GetUI gives null for a destroyed view, while HasView still
    // finds the key. Use GetUI to learn whether a screen can be used.
    EXPECT_EQ(UIManager::GetUI("PanelA"), nullptr);
    EXPECT_TRUE(UIManager::HasView("PanelA")) << "the dead entry keeps its key";
    PanelView* again = nullptr;
    UIManager::ShowUIAsync("UI/Test/PanelA", CanvasLayerOption::Game, false, false, false,
                           [&](BaseUIView& view) { again = dynamic_cast<PanelView*>(&view); });
    Frames(3);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(UIManager::GetUI("PanelA"), again) << "the rebuilt screen takes the dead entry's place";
    UIManager::HideUI("PanelA", true, false);
    Frame();
    EXPECT_EQ(UIManager::GetUI("PanelA"), nullptr);
    // Empty shows that the rebuilt view replaced the dead entry under the same key; a second entry
    // beside it would be left over here.
    EXPECT_TRUE(UIManager::CachedViews().empty());
}

TEST_F(UIManagerTest, ClearStackKeepsTheBottomAndAlwaysAnnounces) {
    Open("PanelA", true, false, true);
    EXPECT_EQ(facade.Count("CLEARSTATCK"), 1) << "an empty stack pops nothing and still announces";
    Open("PanelB");
    Open("PanelC");
    facade.sent.clear();
    // The stack is PanelA, PanelB, PanelC at this point. Clearing pops PanelC and PanelB and keeps
    // PanelA at the bottom; opening PanelA without history then adds nothing, so one name is left.
    PanelView* d = Open("PanelA", false, false, true);
    EXPECT_EQ(StackNames(), Strings{"PanelA"});
    EXPECT_FALSE(UIManager::GetUI("PanelC")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(UIManager::GetUI("PanelB")->GetGameObject().ActiveSelf());
    // The order matters too: the clearing is announced before the open. PanelA was cached already,
    // and its open is still announced.
    EXPECT_EQ(facade.Names(), (Strings{"CLEARSTATCK", "UI_OPEN_FROM_UI_MANAGER"}));
    EXPECT_TRUE(d->GetGameObject().ActiveSelf());
}

TEST_F(UIManagerTest, WithoutHistoryTheStackStaysAndTheScreenDrawsOnTopOfItsLayer) {
    Open("PanelA");
    PanelView* b = Open("PanelB", false);
    EXPECT_EQ(StackNames(), Strings{"PanelA"});
    host::GameObject& game = UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject();
    // Within a layer a later child is drawn over earlier ones, so the last child is the screen on
    // top.
    EXPECT_EQ(&game.GetChild(game.ChildCount() - 1), &b->GetGameObject());
    Open("PanelA", false);
    // The cached view is moved, not rebuilt: the children go from PanelA, PanelB to PanelB,
    // PanelA.
    EXPECT_EQ(&game.GetChild(game.ChildCount() - 1), &UIManager::GetUI("PanelA")->GetGameObject());
}

TEST_F(UIManagerTest, AsynchronousOpensInstantiateOnePerFrameInRequestOrder) {
    std::vector<std::string> opened;
    // Notes each screen as its callback runs, so the vector shows the order of completion as well
    // as the names.
    auto record = [&](BaseUIView& view) { opened.push_back(view.uiAssetName()); };
    UIManager::ShowUIAsync("UI/Test/PanelA", CanvasLayerOption::Game, true, false, false, record);
    UIManager::ShowUIAsync("UI/Test/PanelB", CanvasLayerOption::Game, true, false, false, record);
    EXPECT_TRUE(UIManager::IsLoadingUI());
    EXPECT_TRUE(UIManager::IsLoadingUI("UI/Test/PanelA"));
    EXPECT_TRUE(opened.empty());
    Frame();  // both templates arrive
    Frame();  // A is instantiated
    EXPECT_EQ(opened, Strings{"PanelA"});
    // Two requests take three frames: one for both templates, then one for each screen. A single
    // request therefore needs two, which is the least other tests must run before they look.
    Frame();
    EXPECT_EQ(opened, (Strings{"PanelA", "PanelB"}));
    EXPECT_FALSE(UIManager::IsLoadingUI());
    EXPECT_EQ(StackNames(), (Strings{"PanelA", "PanelB"}));
}

TEST_F(UIManagerTest, ACachedScreenOpenedAsynchronouslyAppearsInTheSameCall) {
    // Puts PanelC in the cache without history, so the later asynchronous open finds it built and
    // has nothing to wait for.
    Open("PanelC", false);
    std::vector<std::string> opened;
    auto record = [&](BaseUIView& view) { opened.push_back(view.uiAssetName()); };
    UIManager::ShowUIAsync("UI/Test/PanelA", CanvasLayerOption::Game, true, false, false, record);
    UIManager::ShowUIAsync("UI/Test/PanelC", CanvasLayerOption::Game, true, false, false, record);
    EXPECT_EQ(opened, Strings{"PanelC"}) << "before the screen requested earlier";
    // One frame for PanelA's template and one to build it.
    Frames(2);
    EXPECT_EQ(opened, (Strings{"PanelC", "PanelA"}));
}

TEST_F(UIManagerTest, ADoubleAsynchronousOpenShowsTheScreenOnceWithTheFirstCallback) {
    int first = 0, second = 0;
    UIManager::ShowUIAsync("UI/Test/PanelA", CanvasLayerOption::Game, true, false, false,
                           [&](BaseUIView&) { ++first; });
    UIManager::ShowUIAsync("UI/Test/PanelA", CanvasLayerOption::Game, true, false, false,
                           [&](BaseUIView&) { ++second; });
    // One frame more than two separate screens would need, so a second instance would have had
    // time to appear.
    Frames(4);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(facade.Count("UI_OPEN_FROM_UI_MANAGER"), 1);
    host::GameObject& game = UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject();
    EXPECT_EQ(game.ChildCount(), 1u);
}

TEST_F(UIManagerTest, AMissingTemplateIsDroppedAndDoesNotBlockLaterScreens) {
    // The closing brace is missing, so the text is found but cannot be parsed. The name is that of
    // a screen whose asynchronous open raises the loading mask.
    host::Resources::Instance().Add("UI/Team/TeamPlatPanel", "{\"name\": \"TeamPlatPanel\"");  // unreadable
    bool missingOpened = false;
    std::vector<std::string> opened;
    UIManager::ShowUIAsync("UI/Team/TeamPlatPanel", CanvasLayerOption::Game, true, false, false,
                           [&](BaseUIView&) { missingOpened = true; });
    EXPECT_TRUE(UIManager::IsLoadingMaskUp());
    UIManager::ShowUIAsync("UI/Test/PanelB", CanvasLayerOption::Game, true, false, false,
                           [&](BaseUIView& view) { opened.push_back(view.uiAssetName()); });
    Frames(3);
    EXPECT_FALSE(missingOpened);
    EXPECT_EQ(opened, Strings{"PanelB"});
    EXPECT_FALSE(UIManager::IsLoadingUI());
    EXPECT_FALSE(UIManager::IsLoadingMaskUp());
    // A failed load must lower the mask as well; left up, it would go on taking the pointer from
    // the screens under it.
    EXPECT_FALSE(UIManager::GetCanvasLayer(CanvasLayerOption::UIMask)->GetGameObject().ActiveSelf());
}

TEST_F(UIManagerTest, TheLoadingMaskCoversAMaskedScreenUntilItsTemplateArrives) {
    host::GameObject& mask = UIManager::GetCanvasLayer(CanvasLayerOption::UIMask)->GetGameObject();
    Open("PanelA", false);
    // Shows first that the button can be reached, so the miss below is due to the mask alone.
    EXPECT_TRUE(host::UiDriver::Click("UIRoot/CanvasLayers/Game/PanelA/BtnClose").reached);
    UIManager::ShowUIAsync("UI/Test/TeamPlatPanel", CanvasLayerOption::Game, true, false, false);
    EXPECT_TRUE(mask.ActiveSelf());
    EXPECT_EQ(host::UiDriver::Click("UIRoot/CanvasLayers/Game/PanelA/BtnClose").hitPath,
              "UIRoot/CanvasLayers/UIMask")
        << "the mask takes the pointer while it is up";
    Frame();
    EXPECT_FALSE(mask.ActiveSelf()) << "lowered once the template is obtained";
    // The template's arrival and the building of the screen are separate frames, so the mask is
    // already down for one frame before the panel exists.
    Frame();
    ASSERT_NE(UIManager::GetUI("TeamPlatPanel"), nullptr);
    // Cached now: the mask goes up and down within the call.
    UIManager::ShowUIAsync("UI/Test/TeamPlatPanel", CanvasLayerOption::Game, true, false, false);
    EXPECT_FALSE(mask.ActiveSelf());
    // Screens that are not masked leave it alone.
    UIManager::ShowUIAsync("UI/Test/PanelA", CanvasLayerOption::Game, true, false, false);
    EXPECT_FALSE(mask.ActiveSelf());
}

TEST_F(UIManagerTest, AnOpenStillQueuedCompletesAfterCleanAllUI) {
    Open("PanelB");
    UIManager::ShowUIAsync("UI/Test/PanelA", CanvasLayerOption::Game, true, false, false);
    // Called while PanelA is still queued: the clean-up empties the stack and drops PanelB but
    // does not cancel pending opens, so a caller must expect such a screen to appear afterwards.
    UIManager::CleanAllUI();
    EXPECT_TRUE(UIManager::NavigationStack().empty());
    EXPECT_EQ(UIManager::GetUI("PanelB"), nullptr);
    Frames(3);
    ASSERT_NE(UIManager::GetUI("PanelA"), nullptr);
    EXPECT_TRUE(UIManager::GetUI("PanelA")->GetGameObject().ActiveInHierarchy());
    // The one child is PanelA; PanelB's object has left the layer.
    EXPECT_EQ(UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject().ChildCount(), 1u);
}

// A clean-up drops every screen and then the parsed templates nothing holds any more: the
// preloaded one stays, and a dropped screen opens again from its text.
TEST_F(UIManagerTest, CleanAllUIUnloadsTheTemplatesOfTheScreensItDropped) {
    UIManager::Preload("UI/Test/PanelC");
    Frame();
    ASSERT_NE(Open("PanelA"), nullptr);
    ASSERT_NE(Open("PanelB"), nullptr);
    host::Resources& resources = host::Resources::Instance();
    // PanelC from the preload plus PanelA and PanelB from their opens. The clean-up leaves PanelC,
    // and reopening PanelA brings the count to 2.
    EXPECT_EQ(resources.LoadedTemplateCount(), 3u);
    UIManager::CleanAllUI();
    EXPECT_EQ(resources.LoadedTemplateCount(), 1u) << "only the preloaded template is held";
    Frame();
    ASSERT_NE(Open("PanelA"), nullptr);
    EXPECT_EQ(resources.LoadedTemplateCount(), 2u);
}

// An asynchronous open asks the resource manager's template cache by the screen's path first, and
// a template found there serves the open without a load.
TEST_F(UIManagerTest, AnAsynchronousOpenTakesTheResourceManagersCachedTemplate) {
    const std::shared_ptr<const host::Template> cached = host::Template::Parse(
        R"({"name": "CachedPanel", "components": [{"type": "PanelView", "uiAssetName": "CachedPanel"}]})");
    Strings asked;
    // Declared after `cached` and `asked`, which the lambda captures by reference, so it is
    // destroyed before them.
    SeamOverride seam(UIAssetSeams::Instance().cachedUiTemplate,
                      [&](const std::string& path) -> std::shared_ptr<const host::Template> {
                          asked.push_back(path);
                          return path == "UI/Cached/CachedPanel" ? cached : nullptr;
                      });
    UIManager::ShowUIAsync("UI/Cached/CachedPanel", CanvasLayerOption::Game, true, false, false);
    UIManager::ShowUIAsync("UI/Test/PanelA", CanvasLayerOption::Game, true, false, false);
    // The seam is asked once per open, with the full path and within the call itself, as no frame
    // has run yet.
    EXPECT_EQ(asked, (Strings{"UI/Cached/CachedPanel", "UI/Test/PanelA"}));
    // One frame is enough here: with the template at hand there is no load to wait for, and only
    // the building of the screen remains.
    Frame();
    ASSERT_NE(UIManager::GetUI("CachedPanel"), nullptr) << "no template of that path in the resources";
    Frames(2);
    EXPECT_NE(UIManager::GetUI("PanelA"), nullptr) << "a path the cache lacks loads as before";
}

TEST_F(UIManagerTest, AScreenWithoutTemplateOpensFromItsRegisteredViewWithDefaultWidgets) {
    class LoginView : public BaseUIView {
    protected:
        void Awake() override {
            // The base class wakes first, before this class declares its widgets.
            BaseUIView::Awake();
            DeclareWidget<host::Button>("BtnLogin").onClick.AddListener([this] { ++clicks; });
            // With no template behind this screen, the widget is created at the given path,
            // including the Account object between it and the root; FindChild below relies on
            // that.
            DeclareWidget<host::InputField>("Account/Input");
        }

    public:
        int clicks = 0;
    };
    // Registered under the last part of the path opened below, which is how the open finds the
    // class when there is no template.
    UIViewLoader::RegisterView<LoginView>("LoginView");
    BaseUIView* view = UIManager::ShowUI("UI/Login/LoginView", CanvasLayerOption::Game, true, false, false);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->uiAssetName(), "LoginView");
    EXPECT_NE(view->GetGameObject().FindChild("Account/Input"), nullptr);
    EXPECT_TRUE(host::UiDriver::Click("UIRoot/CanvasLayers/Game/LoginView/BtnLogin").reached);
    // The static cast is valid because the view was built from the LoginView class registered
    // above.
    EXPECT_EQ(static_cast<LoginView*>(view)->clicks, 1);
}

TEST_F(UIManagerTest, PreloadedTemplatesServeTheSynchronousOpen) {
    UIManager::Preload("UI/Test/PanelC");
    Frame();
    // Spoils the stored text after the preload has finished, so an open that read it again would
    // fail.
    host::Resources::Instance().Add("UI/Test/PanelC", "not a template any more");
    PanelView* c = Open("PanelC");
    ASSERT_NE(c, nullptr) << "opened from the preloaded template";
    EXPECT_EQ(c->uiAssetName(), "PanelC");
}

TEST_F(UIManagerTest, TheSceneObjectsAreFoundByName) {
    ASSERT_NE(UIManager::rootCanvas(), nullptr);
    EXPECT_EQ(UIManager::rootCanvas()->GetGameObject().Name(), "CanvasLayers");
    ASSERT_NE(UIManager::uiCamera(), nullptr);
    EXPECT_EQ(UIManager::uiCamera()->GetGameObject().Name(), "UI Camera");
    EXPECT_NE(UIManager::canvasScaler(), nullptr);
    // Covers the eight layers, 0 to 7. A layer's enum value is also its sorting order, Game being
    // 2, Overlay 4 and UIMask 6, so renumbering the enum changes which layer covers which.
    for (int value = 0; value <= 7; ++value) {
        host::Canvas* layer = UIManager::GetCanvasLayer(static_cast<CanvasLayerOption>(value));
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->GetGameObject().Name(), CanvasLayerName(static_cast<CanvasLayerOption>(value)));
        EXPECT_EQ(layer->sortingOrder, value);
    }
}

TEST_F(UIManagerTest, LayersDrawInTheirOrder) {
    PanelView* game = Open("PanelA", false);
    BaseUIView* overlay =
        UIManager::ShowUI("UI/Test/PanelB", CanvasLayerOption::Overlay, false, false, false);
    ASSERT_NE(overlay, nullptr);
    // Both screens lie over the screen's centre: the overlay's button is the one reached.
    EXPECT_EQ(host::UiDriver::Click("UIRoot/CanvasLayers/Game/PanelA/BtnClose").hitPath,
              "UIRoot/CanvasLayers/Overlay/PanelB/BtnClose");
    // With the overlay's screen hidden, the same tap falls through to PanelA, which stayed active
    // underneath.
    UIManager::HideUI("PanelB", false, false);
    EXPECT_TRUE(host::UiDriver::Click("UIRoot/CanvasLayers/Game/PanelA/BtnClose").reached);
    EXPECT_TRUE(game->GetGameObject().ActiveSelf());
}

TEST_F(UIManagerTest, ScreensComeFromTheirBundlesAndDestroyingReleasesOneReference) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ui_bundles_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    host::BundleWriter writer;
    writer.Add(
        "UI/Bundle/BundlePanel.json",
        R"({"name": "BundlePanel", "components": [{"type": "PanelView", "uiAssetName": "BundlePanel"}]})");
    std::string error;
    ASSERT_TRUE(writer.Write(folder / "ui_bundle_bundlepanel.bundle", error)) << error;
    // Drops what the registry already knows before it is pointed at the new folder, so the
    // reference count below starts from this test's bundle.
    host::BundleRegistry::Clear();
    host::BundleRegistry::SetFolder(folder);
    UIViewLoader::UseScreenBundles();

    ASSERT_NE(Open("BundlePanel"), nullptr)
        << "the path's folder does not matter, the file name picks the bundle";
    // The exact count after an open is left free; what is fixed is that destroying the screen
    // takes away one.
    const int references = host::BundleRegistry::References("ui_bundle_bundlepanel.bundle");
    EXPECT_GE(references, 1);
    UIManager::HideUI("BundlePanel", true, false);
    EXPECT_EQ(host::BundleRegistry::References("ui_bundle_bundlepanel.bundle"), references - 1);
    // The file name here is "..", which gives no bundle name, so the open returns null.
    EXPECT_EQ(UIManager::ShowUI("UI/Bundle/..", CanvasLayerOption::Game, true, false, false), nullptr);
    // Cleared before the folder is deleted, so the registry no longer refers to files that are
    // gone.
    host::BundleRegistry::Clear();
    test::RemoveTree(folder);
}

TEST_F(UIManagerTest, TheDumpShowsTheOpenScreensOfEachLayerWithTheirWidgets) {
    Open("PanelA");
    Open("PanelB");
    UIManager::ShowUI("UI/Test/PanelC", CanvasLayerOption::Overlay, false, false, false);
    std::ostringstream out;
    DumpOpenScreens(out);
    const std::string dump = out.str();
    // The stack line still names PanelA although it is hidden; the layer sections below list open
    // screens alone.
    EXPECT_NE(dump.find("navigation stack (bottom first): PanelA PanelB\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("layer Game (order 2): 1 open\n  PanelB"), std::string::npos)
        << "the hidden PanelA is left out\n"
        << dump;
    EXPECT_NE(dump.find("layer Overlay (order 4): 1 open\n  PanelC"), std::string::npos) << dump;
    // The text stops before the coordinates, so a change of layout does not break the check.
    // Indentation shows depth: two spaces for a screen, four for its children, six for theirs.
    EXPECT_NE(dump.find("    BtnClose Image Button @("), std::string::npos) << dump;
    EXPECT_NE(dump.find("      Text Text[\"X\"]"), std::string::npos) << dump;
    // A layer that is switched off is still listed, marked as hidden and with a count of 0.
    EXPECT_NE(dump.find("layer UIMask (order 6) hidden: 0 open"), std::string::npos) << dump;
}

TEST(UIAssetSeamsTest, ScreenBundleNamesAreLowerCaseAndNeverPaths) {
    EXPECT_EQ(UIAssetSeams::UiBundleName("MainUITemplate"), "ui_bundle_mainuitemplate");
    // The result serves as a file name, so an empty name, either kind of slash and a double dot
    // are refused with an empty string. "x..y" is no parent folder but is refused too, because the
    // two dots count wherever they stand.
    for (const char* bad : {"", "a/b", "a\\b", "..", "x..y"})
        EXPECT_EQ(UIAssetSeams::UiBundleName(bad), "") << bad;
}

TEST(UIManagerPathTest, FileNameOfAPath) {
    // The folder part goes, and so does an extension; a path that ends in a slash has no file name
    // and gives an empty string.
    EXPECT_EQ(UIManager::FileNameOf("UI/MainUI/MainUITemplate"), "MainUITemplate");
    EXPECT_EQ(UIManager::FileNameOf("MainUITemplate.prefab"), "MainUITemplate");
    EXPECT_EQ(UIManager::FileNameOf("UI/"), "");
}

}  // namespace
