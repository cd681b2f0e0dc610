/*
 * Puts a HUD screen on an engine whose time moves only when a test moves it. SetUp clears the
 * process-wide host and UI state, registers components, builds the UI root and steps once; a test
 * then calls Open for a view that is still loading, or Ready for one past its init step. Time
 * passes through Frame, which the other waiting helpers are built on. Meanwhile the facade's
 * recorder stores the notifications it listens for, so a test can check what was sent and in which
 * HUD state.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "assets/SceneLoader.h"
#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "core/records/MainUIAddtionType.h"
#include "core/seam/SeamOverride.h"
#include "host/bundle/BundleRegistry.h"
#include "host/input/Input.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/system/SystemInfo.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "hud/HudUIPaths.h"
#include "hud/MainUIView.h"
#include "hud/RegisterHudClasses.h"
#include "support/TestFolder.h"
#include "tests/core/data/NormalTables.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

// A facade that records what the HUD screen sends, with the HUD state at that moment.
class HudRecordingFacade : public host::Facade {
public:
    // The two state fields are copied from the statics while the notification is being handled, so
    // a test can tell whether the HUD changed state before or after sending it.
    struct Sent {
        std::string name;
        std::any body;
        MainUIState state;
        bool isShow;
    };

    HudRecordingFacade() {
        InitializeFacade();
        RegisterMediator(std::make_unique<Recorder>(*this));
    }
    ~HudRecordingFacade() override { ClearCurrent(this); }

    std::vector<Sent> sent;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Sent& s : sent) names.push_back(s.name);
        return names;
    }
    // The pointers lead into the sent vector, whose growth may move its elements: use them before
    // running frames that could record more.
    std::vector<const Sent*> Of(const std::string& name) const {
        std::vector<const Sent*> found;
        for (const Sent& s : sent)
            if (s.name == name) found.push_back(&s);
        return found;
    }

private:
    class Recorder : public host::Mediator {
    public:
        explicit Recorder(HudRecordingFacade& owner) : host::Mediator("Recorder"), owner_(owner) {}
        // A notification has to be listed here to be recorded; for other names Of returns an empty
        // list.
        std::vector<std::string> ListNotificationInterests() const override {
            return {"MAINUI_ANI_OVER", "BIND_CLOSE_EVENT_MGZD_MINI_MAP", "START_DO_NOVICE"};
        }
        void HandleNotification(const host::Notification& n) override {
            owner_.sent.push_back(
                {n.Name(), n.Body(), MainUIAddtionType::mainUIState, MainUIAddtionType::isShow});
        }

    private:
        HudRecordingFacade& owner_;
    };
};

// An engine on a manual clock with the screen layout of the client, the preview kit as the shared
// routine host, the built-in resources of the package's folder and the HUD's components.
class HudScreenFixture : public ::testing::Test {
protected:
    SeamOverride seams;
    static constexpr double kFrame = 1.0 / 30;

    // The engine is constructed from the clock, so the clock has to be declared first.
    host::ManualClock clock;
    host::Engine engine{clock};
    HudRecordingFacade facade;

    void SetUp() override {
        // These are statics shared by the whole test process, so they are cleared before each
        // test, whatever state the previous one ended in.
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        host::Template::ResetComponentsForTests();
        host::RenderTexturePool::ResetForTests();
        host::SystemInfo::ResetForTests();
        host::Screen::ResetForTests();
        host::EventSystem::ForgetPresses();
        host::Input::SetTouches({});
        UIManager::ResetForTests();
        SpriteLoader::ResetForTests();
        RenderTextureKit::ResetForTests();
        SceneLoader::ResetForTests();
        ResetHudState();
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        // Comes after the component reset above, which would otherwise undo the registration, and
        // before anything is built from a template.
        RegisterHudScreenComponents();
        UIRoot::Build();
        host::GameObject& kit = host::GameObject::Create("RenderTextureKit");
        engine.Scenes().DontDestroyOnLoad(kit);
        kit.AddComponent<RenderTextureKit>();
        Frame();
    }
    void TearDown() override {
        host::SystemInfo::ResetForTests();
        host::EventSystem::ForgetPresses();
        host::Input::SetTouches({});
        ResetHudState();
        // Tables is empty unless WriteTables ran. The static data and the bundle registry are
        // cleared along with the folder, so neither carries over into the next test.
        if (!tables.empty()) {
            StaticDataManager::ResetForTests();
            host::BundleRegistry::Clear();
            test::RemoveTree(tables);
        }
    }

    // Static-data tables by name with their rows, in a normal bundle of the test's own.
    void WriteTables(const std::vector<std::pair<std::string, std::string>>& rows) {
        if (!tables.empty()) test::RemoveTree(tables);
        std::string pattern = (std::filesystem::temp_directory_path() / "hud_screen_tables_XXXXXX").string();
        // mkdtemp replaces the six X's inside the string's own buffer, so afterwards the pattern
        // is the real folder name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // Stored before the rows are written, so TearDown removes the folder even when an
        // assertion below leaves this method early.
        tables = pattern;
        host::BundleRegistry::SetFolder(tables);
        std::string error;
        ASSERT_TRUE(WriteNormalTableRows(rows, error)) << error;
        // Drops what was read from an earlier folder. A second call in one test thus replaces the
        // whole set of tables.
        StaticDataManager::ResetForTests();
    }

    static void ResetHudState() {
        MainUIAddtionType::btnBackPackAnchor = {};
        MainUIAddtionType::btnBackPackPos = {0, 0, 0};
        MainUIAddtionType::isShow = true;
        MainUIAddtionType::loadingFinish = false;
        MainUIAddtionType::mainUIState = MainUIState::NONE;
        MainUIAddtionType::mainUIRightBottomToggleState = MainUIRightBottomToggleState::NONE;
    }

    void Frame(double seconds = kFrame) {
        // The clock moves first, so the step sees the new time; a longer value is still a single
        // step.
        clock.Advance(seconds);
        engine.Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Runs frames until the condition holds, at most `limit` of them; whether it came to hold.
    template <class Condition>
    bool FramesUntil(Condition condition, int limit = 120) {
        // The condition is tested before each frame, so none runs if it holds already. The default
        // limit of 120 frames is 4 s.
        for (int i = 0; i < limit && !condition(); ++i) Frame();
        return condition();
    }

    static MainUIView* Open() {
        return dynamic_cast<MainUIView*>(
            UIManager::ShowUI(UIType::PATH_MAIN_UI, CanvasLayerOption::Game, false, false, false));
    }
    // The HUD opened and run to the end of its init step.
    MainUIView& Ready() {
        MainUIView* view = Open();
        EXPECT_NE(view, nullptr);
        // A method that returns a value cannot use ASSERT, so a timeout is reported here and the
        // test goes on with the unfinished view.
        EXPECT_TRUE(FramesUntil([view] { return view->initFinish(); }));
        return *view;
    }

    static host::GameObject* ChildOf(MainUIView& view, const std::string& path) {
        return view.GetGameObject().FindChild(path);
    }
    static glm::vec3 LocalOf(MainUIView& view, const std::string& path) {
        host::GameObject* child = ChildOf(view, path);
        EXPECT_NE(child, nullptr) << path;
        // The zero vector lets the test continue after the failure for a missing child is
        // reported.
        return child ? child->GetTransform().LocalPosition() : glm::vec3(0);
    }

    std::filesystem::path tables;
};
