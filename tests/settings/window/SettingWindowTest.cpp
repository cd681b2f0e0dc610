// The settings window with its tab bar and the system tab on the manual clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/prefs/Prefs.h"
#include "host/system/KeyState.h"
#include "host/widgets/Template.h"
#include "settings/elf/Panel_RelationGM_elfView.h"
#include "settings/personal/Setting_CouponMediator.h"
#include "settings/personal/Setting_CouponPanel.h"
#include "settings/window/SettingViewMediator.h"
#include "settings/window/Setting_SystemMediator.h"
#include "settings/window/Toggle_SettingView.h"
#include "tests/settings/window/SettingWindowFixture.h"
#include "ui/widget/CommonWidget.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;
using settings_window_test::SettingWindowTest;

// Drives the settings window on the manual clock through notifications, taps and widget values,
// then checks the panels, the settings model, the stored preferences and the notifications heard.
// The fixture registers three mediators and borrows pointers to them. A test first sets the
// unlocked features or stored values, then opens the window, and after that may reach the system
// panel through those pointers. The switch knob test at the end uses the plain base fixture and
// needs no window.
class SettingWindow : public SettingWindowTest {
protected:
    void SetUp() override {
        SettingWindowTest::SetUp();
        Make([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<SettingViewMediator>());
            f.RegisterMediator(std::make_unique<Setting_SystemMediator>());
            f.RegisterMediator(std::make_unique<Setting_CouponMediator>());
        });
        // Both pointers are borrowed: the facade owns the mediators, so after it is reset neither
        // pointer may be used.
        window = facade->RetrieveMediator<SettingViewMediator>(SettingViewMediator::NAME);
        system = facade->RetrieveMediator<Setting_SystemMediator>(Setting_SystemMediator::NAME);
    }
    void TearDown() override {
        // The pressed keys and the reload flag are static state. Left as they are, the Space test
        // and the confirmed tier change would leak into a later test in the same process.
        host::KeyState::ResetForTests();
        SceneController::reloadScene = false;
        SettingWindowTest::TearDown();
    }
    // Tab 0 needs both the window and the system panel. For another tab the system panel may never
    // appear, so once the wait runs out the window alone is enough.
    bool OpenOn(std::int32_t tab) {
        Say(N::SETTINGUI_OPEN, tab);
        return FramesUntil([&] { return window->View() != nullptr && system->View() != nullptr; }) ||
               (window->View() != nullptr && tab != 0);
    }
    std::size_t TabCount() const { return window->View()->cwd->TabCount(); }
    // Dereferences the system view, so it is valid after OpenOn(0) has succeeded and until the
    // window closes. Confirming and QualityOn go through it and share that limit.
    Setting_SystemPanel& Panel() const { return *system->View(); }
    bool Confirming() const { return Panel().GO_ModifyQuality->GetGameObject().ActiveSelf(); }
    // Gives the lowest tier whose toggle is on, or -1 when all three are off.
    std::int32_t QualityOn() const {
        for (std::int32_t tier = 0; tier < 3; ++tier)
            if (Panel().QualityToggles()[tier]->IsOn()) return tier;
        return -1;
    }

    SettingViewMediator* window = nullptr;
    Setting_SystemMediator* system = nullptr;
};

TEST_F(SettingWindow, TheTabsFollowTheGmAndGiftCodeFeatures) {
    struct Case {
        std::vector<std::int32_t> open;
        std::size_t tabs;
    };
    // Two tabs are there without any feature, and each of the two ids adds one. The third case
    // also shows that a new list replaces the old one: were 5314 still open from the second case,
    // 5322 would make four tabs, not three.
    const Case cases[] = {{{}, 2}, {{5314}, 3}, {{5322}, 3}, {{5322, 5314}, 4}};
    for (const Case& c : cases) {
        Open(c.open);
        ASSERT_TRUE(OpenOn(0));
        EXPECT_EQ(TabCount(), c.tabs);
        Say(N::SETTINGUI_CLOSE);
        EXPECT_EQ(window->View(), nullptr);
        Frames(2);
    }
}

TEST_F(SettingWindow, WithOnlyTheGiftCodeOpenTheThirdTabShowsTheGiftCodePanel) {
    Open({5314});
    ASSERT_TRUE(OpenOn(0));
    EXPECT_TRUE(window->View()->panels[0]);
    // A tab's position and its panel slot differ here. Without the GM tab the gift code sits at
    // position 2 of the bar but keeps slot 3 in the panels, and slot 2 stays empty.
    CommonWidget::SetSelectedByIndex(window->View()->cwd.get(), 2, true);
    BaseUIView* coupon = window->View()->panels[3].Get();
    ASSERT_NE(coupon, nullptr);
    EXPECT_NE(dynamic_cast<Setting_CouponPanel*>(coupon), nullptr);
    EXPECT_TRUE(coupon->GetGameObject().ActiveSelf());
    // Leaving a tab hides its panel and does not destroy it, so slot 0 can still be dereferenced.
    EXPECT_FALSE(window->View()->panels[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->View()->panels[2]);
    EXPECT_EQ(window->View()->Text_Title->text, "系统");
    // Opening the window and then changing the tab raise this once between them.
    EXPECT_EQ(Count(N::OPEN_NAVIGATION), 1u);
}

TEST_F(SettingWindow, TheGmTabHoldsTheContactFormWhichTheServerAnswerClears) {
    Open({5322});
    ASSERT_TRUE(OpenOn(0));
    CommonWidget::SetSelectedByIndex(window->View()->cwd.get(), 2, true);
    // With 5322 open, position 2 and slot 2 agree. The cast gives null if the slot is empty or
    // holds another kind of panel.
    auto* gm = dynamic_cast<Panel_RelationGM_elfView*>(window->View()->panels[2].Get());
    ASSERT_NE(gm, nullptr);
    gm->title->SetText("卡住了");
    gm->phone->SetText("123");
    Say(N::REFLUSHGMDATA);
    EXPECT_EQ(gm->title->GetText(), "");
    EXPECT_EQ(gm->phone->GetText(), "");
    // Relies on the clearing just above: the fields are blank again, so the form counts as
    // incomplete.
    gm->Submit();
    EXPECT_TRUE(Tipped("请填写完整问题信息"));
}

TEST_F(SettingWindow, ACloseWithoutAWindowDoesNothing) {
    Say(N::SETTINGUI_CLOSE);
    EXPECT_EQ(Count(N::CLOSE_NAVIGATION), 0u);
}

TEST_F(SettingWindow, TheSystemTabShowsTheStoredValues) {
    SettingProxy::Current()->SetPeopleNum(9);
    SettingProxy::Current()->SetVolume(29);
    ASSERT_TRUE(OpenOn(0));
    // The slider maps 5 to 30 players onto 0 to 1, so 9 players give (9 - 5) / 25 = 0.16.
    EXPECT_NEAR(Panel().Slider_PeopleNum->Value(), 0.16f, 1e-6);
    EXPECT_EQ(Panel().Text_PeopleNum->text, "9人");
    EXPECT_EQ(Panel().Text_Volume->text, "29%");
    // Showing the values writes nothing back.
    EXPECT_EQ(Model().iVolume, 29);
    EXPECT_EQ(QualityOn(), Model().iQuality);
    EXPECT_FALSE(Confirming());
    EXPECT_FALSE(Panel().GO_Quality->GetGameObject().ActiveSelf());
}

TEST_F(SettingWindow, ThePeopleSliderEndsGiveFiveAndThirty) {
    ASSERT_TRUE(OpenOn(0));
    // The middle case pins the rounding: 5 + 0.5 * 25 = 17.5, and the fraction is dropped to give
    // 17.
    const std::pair<float, std::int32_t> cases[] = {{0.0f, 5}, {1.0f, 30}, {0.5f, 17}};
    for (const auto& [value, count] : cases) {
        // Setting the value runs the panel's handler at once: model, store and label are checked
        // without a frame in between.
        Panel().Slider_PeopleNum->SetValue(value);
        EXPECT_EQ(Model().iPeopleNum, count) << value;
        EXPECT_EQ(host::Prefs::GetInt(SettingModel::Setting_iPeopleNum), count);
        EXPECT_EQ(Panel().Text_PeopleNum->text, std::to_string(count) + "人");
    }
    Panel().Slider_Volume->SetValue(0.6f);
    EXPECT_EQ(Model().iVolume, 60);
    EXPECT_EQ(Panel().Text_Volume->text, "60%");
    // Setting the opposite of the model's value makes this a real change whatever the default is.
    // The store keeps the flag as 1 or 0.
    Panel().Toggle_Bgm->SetIsOn(!Model().blBGM);
    EXPECT_EQ(host::Prefs::GetInt(SettingModel::Setting_blBGM), Model().blBGM ? 1 : 0);
}

TEST_F(SettingWindow, TierTwoCountsItsCancelDownAndRevertsAfterThirtySeconds) {
    // The stored tier must differ from the one picked below, and it is the one the countdown has
    // to return to.
    SettingProxy::Current()->SetQuality(1);
    ASSERT_TRUE(OpenOn(0));
    Panel().QualityToggles()[2]->SetIsOn(true);
    ASSERT_TRUE(Confirming());
    EXPECT_EQ(Panel().Text_Des_ModifyQuality->text, "画面配置从高清改成完美，需要重新进入场景");
    EXPECT_EQ(Panel().Text_Btn_Cancel_ModifyQuality->text, "取消（30）");
    std::vector<std::string> shown;
    // The bound is 31 seconds of 30 frames each, one second more than the countdown, so a prompt
    // that never closes ends the loop and fails the checks below. Tick is needed because a plain
    // frame does not update the cool-downs.
    for (int frame = 0; frame < 31 * 30 && Confirming(); ++frame) {
        Tick();
        const std::string& text = Panel().Text_Btn_Cancel_ModifyQuality->text;
        // Records a label when it changes, leaving out the opening 30 and whatever the button says
        // once the prompt has closed. That leaves 29 down to 1, which is 29 entries.
        if (Confirming() && text != "取消（30）" && (shown.empty() || shown.back() != text))
            shown.push_back(text);
    }
    ASSERT_EQ(shown.size(), 29u);
    EXPECT_EQ(shown.front(), "取消（29）");
    EXPECT_EQ(shown.back(), "取消（1）");
    EXPECT_FALSE(Confirming());
    EXPECT_EQ(QualityOn(), 1);
    // The pending choice goes back along with the toggle, not just the visible part.
    EXPECT_EQ(system->quality_Modify, 1);
    EXPECT_EQ(Model().iQuality, 1);
}

TEST_F(SettingWindow, CancellingTheChangeKeepsTheStoredTier) {
    SettingProxy::Current()->SetQuality(1);
    ASSERT_TRUE(OpenOn(0));
    Panel().QualityToggles()[0]->SetIsOn(true);
    ASSERT_TRUE(Confirming());
    // No time passes before the tap, so the revert comes from the button and not from the
    // countdown.
    Tap(Panel().Btn_Cancel_ModifyQuality);
    EXPECT_FALSE(Confirming());
    EXPECT_EQ(QualityOn(), 1);
    EXPECT_EQ(Model().iQuality, 1);
}

TEST_F(SettingWindow, TierZeroConfirmedStoresFivePlayersClosesTheWindowAndReentersTheScene) {
    SettingProxy::Current()->SetQuality(2);
    ASSERT_TRUE(OpenOn(0));
    Panel().QualityToggles()[0]->SetIsOn(true);
    ASSERT_TRUE(Confirming());
    Tap(Panel().Btn_Sure_ModifyQuality);
    EXPECT_EQ(host::Prefs::GetInt(SettingModel::Setting_iQuality), 0);
    EXPECT_EQ(host::Prefs::GetInt(SettingModel::Setting_iPeopleNum), 5);
    // The test never sends this notification itself, so the one counted comes from confirming.
    EXPECT_EQ(Count(N::SETTINGUI_CLOSE), 1u);
    // From here on the system panel must not be reached through Panel().
    EXPECT_EQ(window->View(), nullptr);
    EXPECT_EQ(Count(N::CLOSE_NAVIGATION), 1u);
    EXPECT_TRUE(SceneController::reloadScene);
}

TEST_F(SettingWindow, ThePreviewWrapsAroundTheThreeTiers) {
    SettingProxy::Current()->SetQuality(0);
    ASSERT_TRUE(OpenOn(0));
    Tap(Panel().Btn_Preview);
    EXPECT_TRUE(Panel().GO_Quality->GetGameObject().ActiveSelf());
    EXPECT_EQ(Panel().Text_Title_Quality->text, "极速");
    // Left from tier 0 wraps to tier 2, and Right from tier 2 wraps back to tier 0.
    Tap(Panel().Btn_Left);
    EXPECT_EQ(Panel().Text_Title_Quality->text, "完美");
    // The sprite names count from 1, so tier 2 shows number 3.
    EXPECT_EQ(Panel().Image_Quality->sprite.name, "Quality_3_SettingView");
    EXPECT_EQ(Panel().Text_Des_Quality->text, "次时代完美画质，逼真动态光影，实时天气变化。");
    Tap(Panel().Btn_Right);
    EXPECT_EQ(Panel().Text_Title_Quality->text, "极速");
    Tap(Panel().Btn_Mask);
    EXPECT_FALSE(Panel().GO_Quality->GetGameObject().ActiveSelf());
}

TEST_F(SettingWindow, TheQualityButtonsOfATabWhoseMediatorIsGoneCallNobody) {
    SettingProxy::Current()->SetQuality(0);
    ASSERT_TRUE(OpenOn(0));
    // The reference is taken while the mediator still exists, because Panel() goes through the
    // mediator and could not be called after the reset below.
    Setting_SystemPanel& panel = Panel();
    Tap(panel.Btn_Preview);
    ASSERT_EQ(panel.Text_Title_Quality->text, "极速");
    facade.reset();  // the mediators go with their facade; the window stays up
    Tap(panel.Btn_Left);
    Tap(panel.Btn_Mask);
    // A handled Left would have changed the title to 完美, and a handled Mask would have hidden the
    // preview.
    EXPECT_EQ(panel.Text_Title_Quality->text, "极速") << "the gone mediator is not called";
    EXPECT_TRUE(panel.GO_Quality->GetGameObject().ActiveSelf());
}

TEST_F(SettingWindow, SpaceWritesTheDefaultsToTheStoreOnly) {
    SettingProxy::Current()->SetVolume(10);
    ASSERT_TRUE(OpenOn(0));
    host::KeyState::Press("Space");
    Frames(2);
    // Store and model part here: the default 50 reaches the preferences, while the model and the
    // label keep the 10 set before opening.
    EXPECT_EQ(host::Prefs::GetInt(SettingModel::Setting_iVolume), 50);
    EXPECT_EQ(Model().iVolume, 10);
    EXPECT_EQ(Panel().Text_Volume->text, "10%");
}

TEST_F(SettingWindow, TheRenameItemOpensTheWindowOnThePersonalTab) {
    Say(N::OPEN_CHANGENAMEVIEW);
    EXPECT_EQ(Count(N::CHANGEVIEWOPEN), 1u);
    // Waits for the window alone, since the personal tab does not need the system panel. No
    // mediator for the personal tab is registered in this fixture, yet its panel is built and
    // shown.
    ASSERT_TRUE(FramesUntil([&] { return window->View() != nullptr; }));
    EXPECT_TRUE(window->View()->panels[1]);
    EXPECT_TRUE(window->View()->panels[1]->GetGameObject().ActiveSelf());
}

}  // namespace

namespace {

TEST_F(SettingWindowTest, TheSwitchKnobFollowsItsToggle) {
    host::GameObject& object = host::GameObject::Create("Toggle_ViewSight");
    host::Template::AddWidget(object, "Toggle");
    host::GameObject& knob = host::GameObject::Create("Image", &object);
    host::Template::AddWidget(knob, "Image");
    // The toggle is on before the component is added, so the first check shows that the component
    // takes over the present state. The second shows that it follows a later change, with x going
    // from 40 to 10.
    object.GetComponent<host::Toggle>()->SetIsOn(true);
    object.AddComponent<Toggle_SettingView>();
    EXPECT_EQ(knob.GetTransform().LocalPosition(), glm::vec3(40, 2, 0));
    object.GetComponent<host::Toggle>()->SetIsOn(false);
    EXPECT_EQ(knob.GetTransform().LocalPosition(), glm::vec3(10, 2, 0));
}

}  // namespace
