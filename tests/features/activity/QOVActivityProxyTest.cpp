// The activity model: the records it builds, the clock tests, the sort and the go-to's refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/GameSystemPo.h"
#include "core/seam/SeamOverride.h"
#include "features/activity/ActivitySeams.h"
#include "tests/features/activity/ActivityFixture.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;
using activity_test::ActivityTest;

// Fixture for the tests of the activity model. The three names given to Make are the notifications
// that the go-to test later counts or reads the bodies of, so a new route needs its name added
// here.
class ActivityModel : public ActivityTest {
protected:
    // PopTips keeps its waiting tips in static state shared by the whole test process, so it is
    // reset at both ends of a test. Otherwise Tips() could return texts left by another test.
    void SetUp() override {
        ActivityTest::SetUp();
        PopTips::ResetForTests();
        Make({}, {N::SHOW_STOVE, N::GANGLINGZHUVIEW_OPEN, N::UI_ACTIVITYHALLVIEW_OPEN});
    }
    void TearDown() override {
        PopTips::ResetForTests();
        ActivityTest::TearDown();
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    // Reduces the records to their ids so that one comparison checks membership and order
    // together. Each pointer is dereferenced, so the list must hold no null.
    std::vector<std::int32_t> Ids(const std::vector<ActivityVO*>& list) {
        std::vector<std::int32_t> ids;
        for (const ActivityVO* vo : list) ids.push_back(vo->id);
        return ids;
    }
};

TEST_F(ActivityModel, RecordsFollowTheTableAndTheLevel) {
    // The level is set before Reset because the flag is worked out for the level in force when the
    // records are built. Activity 5102 is refused at level 5 and met at level 10.
    Level(5);
    activities->Reset();
    std::vector<ActivityVO>& list = activities->getListActivityVO();
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].id, 5102);
    EXPECT_EQ(list[0].showType, 1);
    EXPECT_EQ(list[1].showType, 0);
    EXPECT_FALSE(list[0].isRequireLvMeet);
    Level(10);
    activities->updateListActivityByLv();
    EXPECT_TRUE(activities->getActivityVO(5102)->isRequireLvMeet);
    // The flag is never cleared while the list lives.
    Level(1);
    activities->updateListActivityByLv();
    EXPECT_TRUE(activities->getActivityVO(5102)->isRequireLvMeet);
    EXPECT_EQ(activities->getActivityVO(4242), nullptr);
    // Only rebuilding the list brings the flag back to false here; the update at level 1 above
    // left it true.
    activities->Reset();
    EXPECT_FALSE(activities->getActivityVO(5102)->isRequireLvMeet);
}

TEST_F(ActivityModel, ClockTestsOnTheSpans) {
    struct Case {
        std::int32_t hour;
        std::int32_t minute;
        bool inRace;
        bool racePassed;
        bool inGold;
    };
    // The race runs 19:00 to 19:30; the gold copy 12:00 to 13:00 and 19:00 to 20:00.
    const std::vector<Case> cases = {
        {11, 0, false, false, false}, {12, 30, false, false, true}, {19, 0, false, false, false},
        {19, 10, true, false, true},  {19, 45, false, true, true},  {23, 59, false, false, false},
    };
    // The start minute itself does not count as open: at 19:00 both activities are closed, at
    // 19:10 both are open. At 19:45 the race is over while the gold copy still runs. The 23:59 row
    // expects false for "passed" as well, so that test is not simply "later than 19:30".
    for (const Case& c : cases) {
        Clock(c.hour, c.minute);
        EXPECT_EQ(activities->activityInOpenTime(5115), c.inRace) << c.hour << ":" << c.minute;
        EXPECT_EQ(activities->activityPassLastOpenTime(5115), c.racePassed) << c.hour << ":" << c.minute;
        EXPECT_EQ(activities->activityInOpenTime(5120), c.inGold) << c.hour << ":" << c.minute;
    }
    // An activity without clock limits is open and never passed, even at the 23:59 the loop leaves
    // behind.
    EXPECT_TRUE(activities->activityInOpenTime(5102));
    EXPECT_FALSE(activities->activityPassLastOpenTime(5102));
}

TEST_F(ActivityModel, TodayKeepsTheDaysOfTheWeek) {
    // The third argument of Clock is the day. 5150 is listed for day 2 and not for day 1, while
    // the other five appear on both.
    Clock(10, 0, 1);
    EXPECT_EQ(Ids(activities->getTodayList()), (std::vector<std::int32_t>{5102, 5115, 5120, 5141, 5160}));
    Clock(10, 0, 2);
    EXPECT_EQ(Ids(activities->getTodayList()),
              (std::vector<std::int32_t>{5102, 5115, 5120, 5141, 5150, 5160}));
    EXPECT_EQ(Ids(activities->getListTimeActivity()), (std::vector<std::int32_t>{5115, 5120}));
}

TEST_F(ActivityModel, ShownOnlyToGuildMembersAndWhileNotPassed) {
    ActivityVO& lord = *activities->getActivityVO(5141);
    EXPECT_FALSE(activities->isNeedShowAct1(lord));
    Guild(3);
    EXPECT_TRUE(activities->isNeedShowAct1(lord));
    Clock(21, 0);
    // The reference leads to the model's own record, so writing num through it below changes what
    // isNeedShowAct sees.
    ActivityVO& race = *activities->getActivityVO(5115);
    EXPECT_FALSE(activities->isNeedShowAct(race));
    // A due box shows the activity after its last span.
    race.num = 1;
    EXPECT_TRUE(activities->isNeedShowAct(race));
}

TEST_F(ActivityModel, ScoresAndTheSort) {
    Clock(10, 0);
    ActivityVO& allDay = *activities->getActivityVO(5102);
    ActivityVO& race = *activities->getActivityVO(5115);
    ActivityVO& gold = *activities->getActivityVO(5120);
    // Level met and open all day.
    EXPECT_EQ(activities->getSortScore(allDay), 10000);
    // Level met, not open by the clock, next span at 19:00: 1000 + 1500 - 1140.
    EXPECT_EQ(activities->getSortScore(race), 1360);
    // Next span at 12:00: 1000 + 1500 - 720.
    EXPECT_EQ(activities->getSortScore(gold), 1780);
    // Three due boxes raise the all-day score by 100000, from 10000 to 110000. With num 5 and
    // boxState 1 the two deductions bring it to -290000 instead.
    allDay.num = 3;
    EXPECT_EQ(activities->getSortScore(allDay), 110000);
    allDay.num = 5;
    allDay.boxState = 1;
    EXPECT_EQ(activities->getSortScore(allDay), 10000 - 100000 - 200000);
    Clock(21, 0);
    EXPECT_EQ(activities->getSortScore(race), 1000 - 1000000);

    // The clock goes back to 10:00 so that the race and the gold copy score 1360 and 1780 again.
    // The all-day record keeps num 5 and boxState 1 from above, and its -290000 puts it last in a
    // list ordered from the highest score down.
    Clock(10, 0);
    std::vector<ActivityVO*> list = {&allDay, &race, &gold, activities->getActivityVO(5141)};
    activities->SortByState(list);
    EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{5141, 5120, 5115, 5102}));
    // The comparison returns -1 when its first argument belongs earlier, here 1780 against 1360,
    // and 0 for a record against itself.
    EXPECT_EQ(activities->sortByState(gold, race), -1);
    EXPECT_EQ(activities->sortByState(race, gold), 1);
    EXPECT_EQ(activities->sortByState(gold, gold), 0);
}

TEST_F(ActivityModel, GoToRefusesOutsideTheSpansAndRoutesTheRest) {
    // Declared before the override so that it outlives the lambda, which holds it by reference.
    std::vector<std::int32_t> ranTo;
    SeamOverride seams;
    seams.Set(ActivitySeams::Instance().runToNpc, [&](std::int32_t npc) { ranTo.push_back(npc); });
    Clock(10, 0);
    activities->activityGoTo(5120);
    EXPECT_EQ(Tips(), std::vector<std::string>{"金币副本活动已结束，请待活动开启后再前往吧"});
    EXPECT_TRUE(ranTo.empty());
    Clock(12, 30);
    activities->activityGoTo(5120);
    EXPECT_EQ(ranTo, std::vector<std::int32_t>{3001});
    // 5107, 5123 and 5105 are not among the ids listed in the day test; the go-to picks their
    // route by id alone.
    activities->activityGoTo(5107);
    EXPECT_EQ(Count(N::SHOW_STOVE), 1u);
    activities->activityGoTo(5141);
    EXPECT_EQ(Tips().back(), "请先加入帮会");
    Guild(3);
    activities->activityGoTo(5141);
    // A count of one also shows that the refused attempt before joining the guild opened nothing.
    EXPECT_EQ(Count(N::GANGLINGZHUVIEW_OPEN), 1u);
    activities->activityGoTo(5123);
    EXPECT_EQ(Bodies<std::int32_t>(N::UI_ACTIVITYHALLVIEW_OPEN), std::vector<std::int32_t>{4});
    activities->activityGoTo(5105);
    EXPECT_EQ(Tips().back(), "活动暂未开放");
}

}  // namespace
