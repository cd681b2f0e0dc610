/*
 * Sets up an engine on a hand-moved clock, a facade with the HUD's mediator and a template held as
 * text, so that the opening of the HUD can be run frame by frame. Open sends the login
 * notification, the mediator loads the template, and its root becomes a ScriptedHudView that picks
 * its buttons out of the children. Journal and OnComplete both write to heard, so facade
 * notifications and the bus message stand in one order that can be compared with kReadySequence.
 * Much of the state is static, so SetUp and TearDown reset it around a test.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/singleton/TestReset.h"
#include "base/sprite/SpriteLoader.h"
#include "core/bus/MessagerMgr.h"
#include "core/data/StaticDataManager.h"
#include "core/ready/GameReadyProxy.h"
#include "core/records/MainUIAddtionType.h"
#include "core/seam/SeamOverride.h"
#include "host/bundle/BundleRegistry.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "hud/MainUISeams.h"
#include "hud/MainUIView.h"
#include "hud/MainUIViewMediator.h"
#include "hud/TouchAreaController.h"
#include "hud/chat/MainUIChatBarView.h"
#include "hud/roleinfo/MainUIRoleInforView.h"
#include "hud/skill/MainUISkillAreaView.h"
#include "role/RoleInfoProxy.h"
#include "support/TestFolder.h"
#include "tests/core/data/NormalTables.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/view/UIViewLoader.h"
#include "world/scene/SceneController.h"

namespace hud_test {

// The HUD screen as the mediator sees it, without the loading of its sub-templates: the test
// raises the ready event itself, and the view's controls are the template's children.
class ScriptedHudView : public MainUIView {
public:
    void DeclareWidgets() override {
        host::GameObject& root = GetGameObject();
        // A missing child, or one without a Button, gives an empty handle and no error, so a wrong
        // path goes unnoticed until the handle is used.
        const auto button = [&root](const char* path) {
            host::GameObject* child = root.FindChild(path);
            return host::Handle<host::Button>(child ? child->GetComponent<host::Button>() : nullptr);
        };
        btnHorse = button("BtnHorse");
        btnBagpack = button("BtnBagpack");
        btnFriend = button("BtnFriend");
        btnTempBag = button("BtnTempBag");
        btnAdjustView = button("BtnAdjustView");
        btnOpenGenre = button("BtnOpenGenre");
        btnToggleSkillArea = button("BtnToggleSkillArea");
        if (host::GameObject* stick = root.FindChild("JoyStick"))
            touchController = host::Handle<TouchAreaController>(stick->GetComponent<TouchAreaController>());
    }

protected:
    // Calls BaseUIView's Awake directly and so passes over MainUIView's, which is how the
    // sub-templates stay unloaded.
    void Awake() override { BaseUIView::Awake(); }
};

// The notifications and bus messages of a test, in the order they came.
class Journal : public host::Mediator {
public:
    // The list is held by reference, so it must outlive the journal; the fixture drops the facade
    // in TearDown while heard still exists.
    explicit Journal(std::vector<std::string> names, std::vector<host::Notification>& heard)
        : host::Mediator("Journal"), names_(std::move(names)), heard_(heard) {}
    std::vector<std::string> ListNotificationInterests() const override { return names_; }
    void HandleNotification(const host::Notification& n) override { heard_.push_back(n); }

private:
    std::vector<std::string> names_;
    std::vector<host::Notification>& heard_;
};

class HudFacade : public host::Facade {
public:
    HudFacade() { InitializeFacade(); }
    ~HudFacade() override { ClearCurrent(this); }
};

// What a screen's ready event sets off, in order: the hand-overs of the widget views and the
// panels, the completion on the string bus, then the announcement that everything is loaded.
inline const std::vector<std::string> kReadySequence = {"MAIN_UI_READY",
                                                        "MAIN_UI_SHOW_CHAT_BAR",
                                                        "MAIN_UI_SHOW_MINI_MAP",
                                                        "MAIN_UI_SHOW_RIGHT_BOTTOM_ENTRY",
                                                        "MAIN_UI_SHOW_RIGHT_TOP_ENTRY",
                                                        "MAIN_UI_SHOW_ROLE_INFO",
                                                        "MAIN_UI_SHOW_SKILL_AREA",
                                                        "UI_SHOW_NEWTASKMINIBOX",
                                                        "OPEN_CAMPFIGHTINFO_PANEL",
                                                        "INIT_CAMPPVPBAR",
                                                        "INIT_FIGHTBOSSINFO",
                                                        "bus:MAIN_UI_COMPLETE",
                                                        "MAIN_UI_ALL_LOADED"};

// The notifications of the ready sequence (its bus message left out) and the others named: what
// a test's journal listens to.
inline std::vector<std::string> ReadySequenceAnd(std::initializer_list<const char*> others) {
    std::vector<std::string> names;
    // The entry with the bus prefix isn't a facade notification. It reaches heard through
    // OnComplete, so listening for it here would bring nothing.
    for (const std::string& name : kReadySequence)
        if (!name.starts_with("bus:")) names.push_back(name);
    names.insert(names.end(), others.begin(), others.end());
    return names;
}

// An engine on the manual clock with the screen layout, a facade holding the role model, the
// game-ready model and the HUD mediator, a scene controller and the HUD's template.
class HudMediatorTest : public ::testing::Test {
protected:
    SeamOverride seams;
    static constexpr double kFrame = 1.0 / 30;

    void SetUp() override {
        // The resets come before the screen layout and the facade are built, because these
        // singletons outlive a test and would hand on views, templates and components from the
        // previous one.
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        host::Template::ResetComponentsForTests();
        host::RenderTexturePool::ResetForTests();
        UIManager::ResetForTests();
        SpriteLoader::ResetForTests();
        RenderTextureKit::ResetForTests();
        UIRoot::Build();
        facade = std::make_unique<HudFacade>();
        facade->RegisterProxy(std::make_unique<RoleInfoProxy>());
        // Request ids are collected in requests instead of going to a server; the second argument
        // is ignored.
        facade->RegisterProxy(std::make_unique<GameReadyProxy>(
            [this](std::int32_t id, const RequestList&) { requests.push_back(id); }));
        // The journal first, so that it hears a notification before what the mediator sends on it.
        facade->RegisterMediator(std::make_unique<Journal>(
            ReadySequenceAnd({"MAIN_UI_OPEN", "MAINUI_MAINPART_OPEN", "MAINUI_SYSTEM_OPEN_SET_POS",
                              "MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK", "SHOW_OR_HIDE_CHAT_UI",
                              "INTERRUPT_TASK_AUTO_EXECUTION", "ROLE_CONTROL_STOP_AUTO_ATTACK",
                              "ROLE_CONTROL_MOVE_START", "ROLE_CONTROL_MOVE_IN", "ROLE_CONTROL_MOVE_END",
                              "ROLE_CONTROL_PAUSE_AUTO_ATTACK", "ROLE_CONTROL_RIDE_HORSE",
                              "MAIN_UI_TELL_DUNGEON_SHOW", "MAIN_UI_ANIM", "BAGPACK_OPEN",
                              "SOCIAL_CONNECTIONS_OPEN", "TEMP_OPEN"}),
            heard));
        facade->RegisterMediator(std::make_unique<MainUIViewMediator>());
        // The handler is bound to this fixture object, so TearDown must remove it with the same
        // name and handler before the object is gone.
        MessagerMgr::getInstance().addMessageLister(this, "MAIN_UI_COMPLETE",
                                                    MsgHandler::Of<&HudMediatorTest::OnComplete>(this));
        // Registered after the mediator, so that the HUD's template makes the scripted view.
        UIViewLoader::RegisterView<ScriptedHudView>("ScriptedHudView");
        // The lambdas run when the template is instantiated, after this loop has ended, so they
        // hold the name by value.
        for (const char* type : {"MainUIChatBarView", "MainUIRoleInforView"}) {
            const std::string name = type;
            host::Template::RegisterComponent(name, [name](host::GameObject& object, const nlohmann::json&) {
                if (name == "MainUIChatBarView") object.AddComponent<MainUIChatBarView>();
                if (name == "MainUIRoleInforView") object.AddComponent<MainUIRoleInforView>();
            });
        }
        host::Template::RegisterComponent("TouchAreaController",
                                          [](host::GameObject& object, const nlohmann::json&) {
                                              object.AddComponent<TouchAreaController>();
                                          });
        // Loading this path now yields kTemplate, so the component types written in it must match
        // the names registered above.
        host::Resources::Instance().Add("UI/MainUI/MainUIPrefab", kTemplate);
        // These are static fields that would keep what the previous test left, so they are set to
        // a fixed starting state.
        MainUIAddtionType::loadingFinish = false;
        MainUIAddtionType::isShow = true;
        MainUIAddtionType::mainUIState = MainUIState::NONE;
        MainUIAddtionType::mainUIRightBottomToggleState = MainUIRightBottomToggleState::NONE;
    }

    void TearDown() override {
        MessagerMgr::getInstance().delMessageLister(this, "MAIN_UI_COMPLETE",
                                                    MsgHandler::Of<&HudMediatorTest::OnComplete>(this));
        SceneController::curScenePo.reset();
        SceneController::isInDungeon = false;
        // The facade goes while heard is still alive: heard is declared later and would be
        // destroyed first if this were left to the members' destructors.
        facade.reset();
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        if (!tables.empty()) test::RemoveTree(tables);
        TestReset::All();
        host::Template::ResetComponentsForTests();
    }

    void OnComplete(const std::any&, const MsgArgs*) {
        // The prefix keeps the bus message apart from a notification of the same name and matches
        // the entry in kReadySequence.
        heard.emplace_back("bus:MAIN_UI_COMPLETE", std::any());
    }

    void Frame(double seconds = kFrame) {
        // The clock moves first, so the step already sees the new time; the other order would run
        // the engine one frame behind.
        clock.Advance(seconds);
        engine.Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    SceneController& MakeScene() {
        host::GameObject& map = host::GameObject::Create("10");
        SceneController& controller =
            host::GameObject::Create("SceneController", &map).AddComponent<SceneController>();
        Frame();
        return controller;
    }

    // Dereferences without a check, so it may be called between the registration in SetUp and the
    // facade's reset in TearDown.
    MainUIViewMediator& Mediator() const {
        return *facade->RetrieveMediator<MainUIViewMediator>(MainUIViewMediator::NAME);
    }
    MainUIView* View() const { return Mediator().View(); }

    // The hero created: the HUD opens, its load runs over a few frames.
    MainUIView* Open() {
        // Waits for up to 30 frames, one second at the default length, and stops as soon as the
        // view exists. If it doesn't come, the result is null, so a caller has to check it before
        // use.
        facade->SendNotification("ROLE_LOGIN_GAME_SERVER_SUCCESS");
        for (int i = 0; i < 30 && !View(); ++i) Frame();
        return View();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const host::Notification& n : heard) names.push_back(n.Name());
        return names;
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const host::Notification& n : heard) count += n.Name() == name;
        return count;
    }
    const host::Notification* Last(const std::string& name) const {
        // Searches from the end, so the latest of several is found. The pointer leads into heard
        // and can become invalid when the next notification is added, as the vector may move its
        // elements; null means none was heard.
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->Name() == name) return &*it;
        return nullptr;
    }

    // Static-data tables by name with their rows, in a normal bundle of the test's own.
    void WriteTables(const std::vector<std::pair<std::string, std::string>>& rows) {
        if (!tables.empty()) test::RemoveTree(tables);
        std::string pattern = (std::filesystem::temp_directory_path() / "hud_tables_XXXXXX").string();
        // mkdtemp writes the final name over the six X characters in place, hence the writable
        // buffer. The path goes into tables after that has succeeded, so TearDown won't try to
        // remove a folder that was not made.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        tables = pattern;
        host::BundleRegistry::SetFolder(tables);
        std::string error;
        // A failed ASSERT ends this helper but not the test that called it.
        ASSERT_TRUE(WriteNormalTableRows(rows, error)) << error;
        // Comes last, so that tables read earlier are dropped and the next read takes the new
        // bundle.
        StaticDataManager::ResetForTests();
    }

    static ScenePo SceneRow(std::int32_t id, std::string hidden = {}) {
        ScenePo row;
        row.id = id;
        row.hiddenButtonList = std::move(hidden);
        return row;
    }

    // The children's names are the paths DeclareWidgets looks up, and the component types are the
    // names registered in SetUp, so a rename has to be made on both sides.
    static constexpr const char* kTemplate = R"({"name": "MainUIPrefab",
        "components": [{"type": "ScriptedHudView", "uiAssetName": "MainUIPrefab"}],
        "children": [
            {"name": "LeftTop", "components": [{"type": "MainUIRoleInforView"}]},
            {"name": "CenterBottom", "components": [{"type": "MainUIChatBarView"}]},
            {"name": "RightBottom"},
            {"name": "NewTaskMiniPanel"},
            {"name": "JoyStick", "components": [{"type": "TouchAreaController"}]},
            {"name": "BtnHorse", "widgets": ["Button"]},
            {"name": "BtnBagpack", "widgets": ["Button"]},
            {"name": "BtnFriend", "widgets": ["Button"]},
            {"name": "BtnTempBag", "widgets": ["Button"]},
            {"name": "BtnAdjustView", "widgets": ["Button"]},
            {"name": "BtnOpenGenre", "widgets": ["Button"]},
            {"name": "BtnOpenSwitchGenre"},
            {"name": "BtnToggleSkillArea", "widgets": ["Button"]},
            {"name": "MountPath"},
            {"name": "OtherEntrysPrefab", "children": [{"name": "Group", "children": [
                {"name": "BtnSell", "children": [{"name": "RedPoint"}]}]}]}
        ]})";

    host::ManualClock clock;
    // The engine reads the time from the clock above, so clock is declared before it and destroyed
    // after it.
    host::Engine engine{clock};
    std::unique_ptr<HudFacade> facade;
    std::vector<host::Notification> heard;
    std::vector<std::int32_t> requests;
    std::filesystem::path tables;
};

}  // namespace hud_test
