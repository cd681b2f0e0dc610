// The corridor floor's countdown bar on the manual clock: the marker, the time text and bar from the
// corridor's clock, the floor and goal bar, and the bar's hiding and closing.

#include <gtest/gtest.h>

#include "CorridorFixture.h"
#include "core/bus/Notify.h"
#include "features/dungeons/panels/TimeCounterView.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

namespace dungeons_test {
namespace {

class TimeCounterTest : public CorridorTest {
protected:
    void SetUp() override {
        CorridorTest::SetUp();
        Screens();
    }
    TimeCounterView* View() { return Get<TimeCounterMediator>().View(); }
    TimeCounterView& Open() {
        NotifyFacade(N::UI_TIMECOUNT_OPEN);
        Run(0.1);
        EXPECT_NE(View(), nullptr);
        return *View();
    }
    // The position is measured from the middle of the track: 0 is halfway, and kDotTrack / 2 is
    // the right end.
    static float DotX(TimeCounterView& view) {
        return view.m_dotTran->GetGameObject().GetTransform().LocalPosition().x;
    }
    // The time bar grows by its width, unlike the goal bar, which uses fillAmount.
    static float BarWidth(TimeCounterView& view) {
        return view.m_currentTimeProgress->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta().x;
    }
};

TEST_F(TimeCounterTest, HalfTheTimeLeftStartsTheMarkerMidwayAndTheCountStopsAtTheWholeTime) {
    // The bar shows the time gone by, total minus remaining. Here that is 600 - 300 = 300 s, or
    // 05:00, and it counts upward from there.
    Vo().m_totalTime = 600;
    Vo().m_remainTime = 300;
    TimeCounterView& view = Open();
    EXPECT_NEAR(DotX(view), 0, 0.1) << "300 of 600 s puts the marker in the middle";
    EXPECT_EQ(view.m_timeText->text, "05:00");
    Run(65);
    EXPECT_EQ(view.m_timeText->text, "06:05");
    // Without the stop the count would pass 665 s. It is held at the whole time, with the marker
    // at the end of its track.
    Run(300);
    EXPECT_EQ(view.m_timeText->text, "10:00");
    EXPECT_FLOAT_EQ(view.m_curTime, 600);
    EXPECT_NEAR(DotX(view), TimeCounterView::kDotTrack / 2, 0.1);
    EXPECT_LE(BarWidth(view), view.m_timeWidth) << "the time bar never grows past its full width";
    // Keeps the check above from being met by a bar that has no width at all.
    EXPECT_GT(view.m_timeWidth, 0);
}

TEST_F(TimeCounterTest, TheTimeTextPadsMinutesBelowTenAndSecondsBelowTen) {
    const std::vector<std::pair<int, std::string>> cases = {{0, "00:00"},   {65, "01:05"},  {599, "09:59"},
                                                            {600, "10:00"}, {605, "10:05"}, {3725, "62:05"}};
    // Only minutes and seconds are shown, so 3725 s reads 62:05 and not an hour.
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeCounterView::TimeText(seconds), text) << seconds;
}

TEST_F(TimeCounterTest, TheFloorAndGoalBarFollowTheProgressAndAGoalOfNothingFillsNothing) {
    Vo().m_guanKaNum = 3;
    Vo().m_currentProgress = 50;
    Vo().m_totalTime = 600;
    TimeCounterView& view = Open();
    EXPECT_EQ(view.m_layerText->text, "第3关");
    // The goal is the third element of parameter 154, so the fill is 50 / 100.
    EXPECT_FLOAT_EQ(view.m_currentProgress->fillAmount, 0.5f) << "50 of parameter 154's 100";
    EXPECT_EQ(Heard().back(), N::UI_ENDLESS_CORRIDOR_UPDATE_MAP_NAME);
    // Neither goal can serve as a divisor. The progress in the model is still 50, so the empty bar
    // comes from the goal alone.
    for (const char* goal : {"0|0|0", "0|0|-5"}) {
        SCOPED_TRACE(goal);
        Rewrite({{"SystemParam", Records(std::string(R"(<R id="154" param=")") + goal + R"("/>)")}});
        // The bar is closed and opened again so that the new goal is read.
        NotifyFacade(N::UI_TIMECOUNT_CLOSE);
        Run(1);
        TimeCounterView& again = Open();
        EXPECT_FLOAT_EQ(again.m_currentProgress->fillAmount, 0);
    }
    // Two elements keep the goal it had.
    Rewrite({{"SystemParam", Records(R"(<R id="154" param="0|200"/>)")}});
    // The loop ended with a goal of -5. The 200 is only the second element of two, so it is not
    // taken and the goal stays at or below 0.
    NotifyFacade(N::UI_TIMECOUNT_OPEN);
    EXPECT_LE(Get<TimeCounterMediator>().TotalProgress(), 0);
}

TEST_F(TimeCounterTest, TalksHideTheBarAndTheTeardownClosesIt) {
    TimeCounterView& view = Open();
    NotifyFacade(N::UI_TIMECOUNT_SHOW_OR_HIDE, false);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    // The notification without a body is sent while the bar is hidden. If a missing value counted
    // as true, the bar would reappear here.
    NotifyFacade(N::UI_TIMECOUNT_SHOW_OR_HIDE);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf()) << "no body changes nothing";
    NotifyFacade(N::UI_TIMECOUNT_SHOW_OR_HIDE, true);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    NotifyFacade(N::UI_TIMECOUNT_CLOSE);
    EXPECT_EQ(View(), nullptr);
    Run(1);
    // With no panel left, an update or a show request must neither fail nor bring the bar back.
    NotifyFacade(N::UI_TIMECOUNT_UPDATE);
    NotifyFacade(N::UI_TIMECOUNT_SHOW_OR_HIDE, true);
    EXPECT_EQ(View(), nullptr);
}

}  // namespace
}  // namespace dungeons_test
