// The online award tab: the time text, the local counter that turns a reward takeable as its
// threshold passes (with the window open or closed), the end of the counting, the rewards' texts,
// taking a reward on the wire and the tab leaving once every reward is taken.

#include <string>
#include <vector>

#include "core/loop/MainLoop.h"
#include "features/welfare/window/WelfareBtn.h"
#include "features/welfare/window/online/Welfare_OnlineAwardItem.h"
#include "features/welfare/window/online/Welfare_OnlineAwardMediator.h"
#include "features/welfare/window/online/Welfare_OnlineAwardView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "tests/features/welfare/window/WelfareWindowFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/util/Util_ZADSeams.h"

namespace welfare_window_test {
namespace {

// Minutes never roll over into hours: 3725 seconds is 62 * 60 + 5, shown as 62 minutes and 05
// seconds. Two digits is a minimum, so 7200 gives three digits of minutes.
TEST(OnlineAwardTimeTest, MinutesAreNotCappedAndBothPartsHaveTwoDigits) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00分00秒"}, {65, "01分05秒"}, {599, "09分59秒"}, {3725, "62分05秒"}, {7200, "120分00秒"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Welfare_OnlineAwardMediator::GetTime(seconds), text);
}

// The thresholds are 600, 1800 and 3600 seconds, each paired by position with one of three
// rewards. Tests report a time just short of a threshold and let frames run, so the local counter
// has to carry it across without another report.
class OnlineAwardTabTest : public WelfareWindowTest {
protected:
    void SetUp() override {
        WelfareWindowTest::SetUp();
        // Row 354 holds the thresholds in seconds and row 353 the rewards in the same order; both
        // need three entries for the indexes used below.
        UseTables({{"SystemParam",
                    R"(<R id="354" param="600|1800|3600"/><R id="353" param="100001|1,100002|2,100003|3"/>)"},
                   {"NewItem", R"(<R id="100001" name="铜钱" type="0" max="1"/>)"}});
        Build(nullptr,
              [](login_test::ScreensFacade& f) {
                  f.RegisterMediator(std::make_unique<Welfare_OnlineAwardMediator>());
              },
              {N::WELFARE_ONLINRPANELOPEN, N::ONLINEAWARD_GET, N::CLOASEONLINEVIEW});
        Model().IsShowOnLineAward = 1;
    }
    Welfare_OnlineAwardMediator& Tab() {
        return *dynamic_cast<Welfare_OnlineAwardMediator*>(
            facade->RetrieveMediator(Welfare_OnlineAwardMediator::NAME));
    }
    Welfare_OnlineAwardView* OpenTab() {
        Open(5);
        EXPECT_TRUE(FramesUntil([this] { return Tab().view() != nullptr; }));
        return Tab().view();
    }
    // A 29002 of the online award offered, the seconds and the taken thresholds.
    void Report(std::int64_t seconds, const std::string& taken) {
        // refreshView is handed only the seconds, so the offer and the taken list must be in the
        // model before it runs. The list holds reward indexes from zero: "0" is the reward at 600
        // seconds.
        Model().IsShowOnLineAward = 1;
        Model().onLineAward = taken;
        Model().refreshView(seconds);
    }
    // Needs an open tab, since the view is dereferenced unchecked; at() throws if the reward does
    // not exist.
    Welfare_OnlineAwardItem& Reward(std::size_t i) { return *Tab().view()->listItem.at(i); }
    static bool Shown(const host::Component* part) { return part->GetGameObject().ActiveSelf(); }
    // Frames over that many seconds of game time.
    void Seconds(double seconds) {
        // Counts on 30 frames to a second and drops any fraction of a frame: 2.5 seconds is 75
        // frames.
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) Frame();
    }
};

TEST_F(OnlineAwardTabTest, AReportJustBeforeAThresholdTurnsThatRewardTakeableASecondLater) {
    Welfare_OnlineAwardView* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->listItem.size(), 3u);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x02, 0x4A, 0x71}})) << "the tab asks 29002";
    Seconds(2);
    Report(599, "");
    EXPECT_EQ(tab->text_time->text, "09分59秒");
    EXPECT_TRUE(Tab().Counting());
    // This holds the next threshold still ahead: 600 at 599 seconds, 1800 once 600 has passed, and
    // 0 when none is left.
    EXPECT_EQ(Model().reached, 600);
    EXPECT_EQ(Reward(0).text_isget->text, "<color=#f53434>未达成</color>");
    EXPECT_FALSE(Shown(Reward(0).img_get));
    EXPECT_EQ(Reward(1).text_time->text, "<color=#cfe8ff>30分钟</color>");

    // A little over one second, so the counter makes the single step from 599 to 600 with some
    // frames to spare.
    Seconds(1.2);
    EXPECT_EQ(Model().onlineAwardState.at(0), OnlineAwardState::CanReceived);
    EXPECT_EQ(Reward(0).text_isget->text, "<color=#fff690>可领取</color>");
    EXPECT_TRUE(Shown(Reward(0).img_get));
    EXPECT_TRUE(Reward(0).breathAnim.IsPlaying()) << "the take image breathes";
    EXPECT_FALSE(Reward(1).breathAnim.IsPlaying());
    EXPECT_EQ(Model().reached, 1800);

    // The glowing reward is taken with its index; a full bag sends nothing.
    host::PointerEventData tap;
    PointerClickListener::Get(Reward(0).img_get->GetGameObject()).OnPointerClick(tap);
    // The id 49 71 is 0x7149, or 29001. The number after it is the reward's index, 0, and not its
    // threshold of 600.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x06, 0x49, 0x71, 0x00, 0x00, 0x00, 0x00}}));
    // From here the bag reports no room, so the same tap on the same image must send nothing.
    seams.Set(Util_ZADSeams::Instance().canPutinBackpack, [] { return false; });
    PointerClickListener::Get(Reward(0).img_get->GetGameObject()).OnPointerClick(tap);
    EXPECT_EQ(Sent(), std::vector<Bytes>{});

    // The taken reward after the next report.
    Report(620, "0");
    // Taken wins over takeable: 620 is past 600, yet the listed index turns the reward grey, puts
    // the mask on it and removes the take image.
    EXPECT_EQ(Reward(0).text_isget->text, "<color=#9d9d9d>已领取</color>");
    EXPECT_EQ(Reward(0).text_time->text, "<color=#9d9d9d>10分钟</color>");
    EXPECT_TRUE(Shown(Reward(0).img_mask));
    EXPECT_FALSE(Shown(Reward(0).img_get));
}

TEST_F(OnlineAwardTabTest, AReportPastTheLastThresholdLightsEveryRewardWithoutCounting) {
    Welfare_OnlineAwardView* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // 4000 is beyond 3600, so no threshold is left to wait for and the counter is not started at
    // all.
    Report(4000, "");
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(Shown(Reward(i).img_get)) << i;
    EXPECT_FALSE(Tab().Counting());
    EXPECT_EQ(tab->text_time->text, "120分钟(奖励发放完毕)");
    EXPECT_EQ(Model().reached, 0);
}

TEST_F(OnlineAwardTabTest, PassingTheLastThresholdStopsTheCounter) {
    Welfare_OnlineAwardView* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    Seconds(2);
    // One second before the last threshold, with the first two rewards taken. Here the counter
    // does start, and has to stop itself on reaching 3600.
    Report(3599, "0,1");
    ASSERT_TRUE(Tab().Counting());
    Seconds(1.5);
    EXPECT_FALSE(Tab().Counting());
    EXPECT_EQ(tab->text_time->text, "120分钟(奖励发放完毕)");
    EXPECT_EQ(Model().reached, 0);
    EXPECT_TRUE(Shown(Reward(2).img_get));
}

TEST_F(OnlineAwardTabTest, WithTheWindowClosedAPassedThresholdLightsRedPointFive) {
    ASSERT_NE(OpenTab(), nullptr);
    Seconds(2);
    Report(598, "");
    // Cleared after the report, so that a 1 at the end can only come from the counter passing 600.
    Model().setReadPoint(5, 0);
    Press(Window().view()->closeBtn);
    Frames(5);
    ASSERT_EQ(Window().view(), nullptr);
    EXPECT_TRUE(Tab().Counting()) << "closing the window does not stop the counter";
    // Forgets the notifications heard so far; otherwise Last could find an older red point
    // message.
    facade->heard.clear();
    // The report left two seconds to go and closing used only five frames, so these 75 frames
    // cross 600.
    Seconds(2.5);
    EXPECT_EQ(Model().DicTabRedPoint[5], 1);
    ASSERT_NE(Last<std::int32_t>(N::WELFARE_RED_POINT), nullptr);
    EXPECT_EQ(*Last<std::int32_t>(N::WELFARE_RED_POINT), 1);
}

TEST_F(OnlineAwardTabTest, EveryRewardTakenClosesTheTabAndStopsTheCounter) {
    ASSERT_NE(OpenTab(), nullptr);
    Seconds(2);
    Report(700, "0");
    ASSERT_TRUE(Tab().Counting());
    // The time is the same as before and short of 1800, so the list of taken rewards alone closes
    // the tab.
    Report(700, "0,1,2");
    EXPECT_EQ(Count(N::CLOASEONLINEVIEW), 1);
    EXPECT_EQ(Model().IsShowOnLineAward, 0);
    EXPECT_FALSE(Tab().Counting());
    EXPECT_FALSE(Window().view()->BtnList[5]->GetGameObject().ActiveSelf()) << "the tab leaves";
    EXPECT_EQ(Window().SeletecdId, 0);
}

TEST_F(OnlineAwardTabTest, AServerThatStopsOfferingLeavesTheCounterOfAClosedWindowRunning) {
    ASSERT_NE(OpenTab(), nullptr);
    Seconds(2);
    Report(598, "");
    Press(Window().view()->closeBtn);
    // The view goes some frames after the press, and the next steps only mean something once it is
    // gone.
    ASSERT_TRUE(FramesUntil([this] { return Tab().view() == nullptr; }))
        << "the tab's screen goes with the window";
    ASSERT_TRUE(Tab().Counting());
    // The counter is stopped through the tab on screen. With the view gone this call finds nothing
    // to stop, unlike the test above, where the open tab ends the counting.
    Model().ReflushTheViewAtFive();
    EXPECT_TRUE(Tab().Counting()) << "no tab on screen to stop it";
    Model().setReadPoint(5, 0);
    // Longer than the two seconds that were left at 598, so 600 is passed and the next threshold
    // becomes 1800.
    Seconds(3);
    EXPECT_EQ(Model().reached, 1800) << "the first threshold passed";
    EXPECT_EQ(Model().DicTabRedPoint[5], 1);
}

}  // namespace
}  // namespace welfare_window_test
