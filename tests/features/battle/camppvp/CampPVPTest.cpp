// The camp PvP scene's HUD, driven by its proxy's operations and notifications on the manual
// clock: the danger tip and opening, the figures, the tower types, the 2-second bar and closing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/battle/camppvp/CampPVPMediator.h"
#include "features/battle/camppvp/CampPVPProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "role/RoleInfoProxy.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/role/RoleTestSupport.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"
#include "ui/widget/CommonWidget.h"
#include "util/timer/TimerController.h"

namespace {

using N = NotificationConstant;

// Runs the camp PvP HUD with its real proxy and mediator. The proxy's Receive operations store a
// figure and tell the HUD, while the bar and the closing are driven by facade notifications. Time
// moves only when a test calls Frames or Ticks, which advance the clock, step the engine and then
// run the timers in that order. The bar's countdown lives in the global timer controller, so the
// tests also check that no timer is left there.
class CampPVPTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        WriteTables({{"PvpGrade",
                      Records(R"(<R id="1" groupId="1" name="新兵" quality="1" needGradePoint="10"/>)"
                              R"(<R id="5" groupId="2" name="百夫|长" quality="2" needGradePoint="50"/>)")}});
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        // The capture listens for this one notification, so Heard() holds nothing but tower
        // refreshes.
        capture =
            std::make_unique<NotificationCapture>(std::vector<std::string>{N::CAMP_PVP_REFRESH_TOWER_NUM});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<CampPVPProxy>());
        capture->RegisterMediator(std::make_unique<CampPVPMediator>());
        // Has to follow the registration of RoleInfoProxy, which holds the camp that the HUD
        // shows.
        capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().camp = 2;
        UIRoot::Build();
        PopTips::ResetForTests();
    }
    void TearDown() override {
        // The mediator and proxies go first, then the timers they may have left in the shared
        // controller, and the base fixture last.
        capture.reset();
        TimerController::Instance().clear();
        RoleTestBase::TearDown();
    }

    CampPVPProxy& model() { return *capture->RetrieveProxy<CampPVPProxy>(); }
    CampPVPMediator& hud() {
        return *dynamic_cast<CampPVPMediator*>(capture->RetrieveMediator(CampPVPMediator::NAME));
    }

    // Frames of the slider's tick: the clock, the engine, then the timers as the scene runs them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(CampPVPMediator::SliderTime);
            engine_.Step();
            TimerController::Instance().update();
        }
    }
    // Like Frames but with a step twice as long, which the bar's tick count relies on.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(2 * CampPVPMediator::SliderTime);
            engine_.Step();
            TimerController::Instance().update();
        }
    }
    // Starts the scene as the server would and runs up to 30 frames until the view has loaded.
    CampPVPView& Opened() {
        model().ReceiveStart();
        for (int i = 0; i < 30 && !hud().view(); ++i) Frames(1);
        EXPECT_NE(hud().view(), nullptr);
        return *hud().view();
    }
    // Needs an open view; a missing slider node counts as hidden.
    bool SliderShown() {
        const host::GameObject* holder = hud().view()->sliderNode();
        return holder && holder->ActiveSelf();
    }

    std::unique_ptr<NotificationCapture> capture;
};

TEST_F(CampPVPTest, EnteringTipsTheDangerAndOpensWithTheCampAndTheRank) {
    // The rank arrives before there is a view, so it must be kept in the model and drawn on
    // opening.
    model().ReceiveLevel(5);
    CampPVPView& view = Opened();
    ASSERT_EQ(PopTips::waiting().size(), 1u);
    EXPECT_EQ(PopTips::waiting().front().text, "进到危险场景，可能遭到其他玩家攻击！");
    // The "|" of the table's name is drawn as a space: 百夫|长 becomes 百夫 长.
    EXPECT_EQ(view.m_textLevel->text, "百夫 长");
    EXPECT_EQ(view.m_imageCamp->sprite.name, CommonWidget::LoadFactionSprite(2).name);
    EXPECT_FALSE(SliderShown());
    model().ReceiveLevel(1);
    EXPECT_EQ(view.m_textLevel->text, "新兵") << "a name without \"|\" stays as it is";
    model().ReceiveKillNum(7);
    model().ReceiveDeathNum(3);
    EXPECT_EQ(view.m_textKillNum->text, "7");
    EXPECT_EQ(view.m_textDeathNum->text, "3");
}

TEST_F(CampPVPTest, TowersOfTypes0And1AreShownAndAnotherTypeChangesNothing) {
    CampPVPView& view = Opened();
    struct Case {
        std::int32_t type, num;
        const char* blue;
        const char* red;
    };
    // Blanked, so a text that a refresh should leave alone can be told from one it wrote.
    view.m_textTowerBlueNum->text = "";
    view.m_textTowerRedNum->text = "";
    // The cases build on each other: type 0 writes blue 3, type 1 adds red 2, and type 2 with its
    // 9 must leave both as they are.
    for (const Case& c : {Case{0, 3, "3", ""}, Case{1, 2, "3", "2"}, Case{2, 9, "3", "2"}}) {
        capture->ClearHeard();
        model().RefreshTowerNum(c.type, c.num);
        EXPECT_EQ(view.m_textTowerBlueNum->text, c.blue) << c.type;
        EXPECT_EQ(view.m_textTowerRedNum->text, c.red) << c.type;
        ASSERT_EQ(capture->Heard().size(), 1u) << "raised for every type";
        // The body carries the tower type, not the number.
        EXPECT_EQ(std::any_cast<std::int32_t>(capture->Heard()[0].Body()), c.type);
    }
    EXPECT_EQ(model().m_blueTowerNum, 3);
    EXPECT_EQ(model().m_redTowerNum, 2);
}

// The bar's timer ticks every 0.02 s on the fixed-step clock; the frames here are two fixed steps
// long, so that each frame runs exactly one tick.
TEST_F(CampPVPTest, TheBarLosesAHundredthPerTickForAHundredTicksAndASecondShowRestartsItFromFull) {
    CampPVPView& view = Opened();
    NotifyFacade(N::CAMP_PVP_SLIDER_SHOW);
    EXPECT_TRUE(SliderShown());
    EXPECT_FLOAT_EQ(view.m_slider->fillAmount, 1.0f);
    Ticks(60);
    // 60 ticks take 0.60 off a full bar. The tolerance covers the rounding of repeated float
    // steps.
    EXPECT_NEAR(view.m_slider->fillAmount, 0.4f, 0.001f);
    NotifyFacade(N::CAMP_PVP_SLIDER_SHOW);
    EXPECT_FLOAT_EQ(view.m_slider->fillAmount, 1.0f);
    // A first timer left running would take off two hundredths per frame and empty the bar in
    // about half the ticks.
    EXPECT_EQ(TimerController::Instance().Timers().size(), 1u) << "the first timer was deleted";
    Ticks(99);
    EXPECT_TRUE(SliderShown());
    // 99 ticks leave one hundredth and the bar still on show; the hundredth tick hides it and
    // removes its timer.
    EXPECT_NEAR(view.m_slider->fillAmount, 0.01f, 0.001f);
    Ticks(1);
    EXPECT_FALSE(SliderShown()) << "the last tick stops the bar";
    EXPECT_FALSE(hud().SliderRunning());
    EXPECT_NEAR(view.m_slider->fillAmount, 0.0f, 0.001f);
    EXPECT_TRUE(TimerController::Instance().Timers().empty());
    NotifyFacade(N::CAMP_PVP_SLIDER_SHOW);
    // Hiding in the middle of a run must also drop the timer, not just the node.
    NotifyFacade(N::CAMP_PVP_SLIDER_HIDE);
    EXPECT_FALSE(SliderShown());
    EXPECT_TRUE(TimerController::Instance().Timers().empty());
}

TEST_F(CampPVPTest, ClosingStopsTheBarAndEachWayOutCloses) {
    for (const char* out : {N::CAMP_PVP_END, N::UI_MAIN_DUNGEON_OUT_SCENE}) {
        // The second round opens the HUD again after a close, so closing must leave it able to
        // start anew.
        Opened();
        NotifyFacade(N::CAMP_PVP_SLIDER_SHOW);
        ASSERT_TRUE(hud().SliderRunning());
        NotifyFacade(out);
        EXPECT_EQ(hud().view(), nullptr) << out;
        EXPECT_FALSE(hud().SliderRunning()) << out;
        EXPECT_TRUE(TimerController::Instance().Timers().empty()) << out;
        // Gives the engine two frames to finish removing the view before the UI manager is asked
        // for it.
        Frames(2);
        EXPECT_EQ(UIManager::GetUI(CampPVPView::kAssetName), nullptr) << out;
    }
    // Closed, the figures still reach the model and nothing else happens.
    model().ReceiveKillNum(4);
    // With no view there is no bar to run, so showing it must not start a timer.
    NotifyFacade(N::CAMP_PVP_SLIDER_SHOW);
    EXPECT_FALSE(hud().SliderRunning());
    EXPECT_EQ(model().m_curKillNum, 4);
}

TEST_F(CampPVPTest, TheResetRestoresRank1AndNoCounts) {
    // Moves all five figures off their initial values, so the reset has something to restore.
    model().ReceiveLevel(5);
    model().ReceiveKillNum(4);
    model().ReceiveDeathNum(2);
    model().RefreshTowerNum(0, 3);
    model().RefreshTowerNum(1, 1);
    model().Reset();
    // The rank goes back to 1, the lowest id in the grade table above, while the four counts go to
    // 0.
    EXPECT_EQ((std::vector<int>{model().m_curLevel, model().m_curKillNum, model().m_curDeathNum,
                                model().m_blueTowerNum, model().m_redTowerNum}),
              (std::vector<int>{1, 0, 0, 0, 0}));
}

}  // namespace
