// The activity record's own tests and its state, and the open-time texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/GameSystemPo.h"
#include "features/activity/ActivityVO.h"
#include "features/activity/OpenTimeSpans.h"

namespace {

// Feeds hand-made rows and counters to an activity record and checks the single ActivityState it
// settles on, then checks a record without a row and the ring checks of id 5101. Every state case
// builds a fresh row and record, so nothing carries over between cases. The last test goes through
// OpenTimeSpans, which cuts an open-time text into spans of minutes and prints them.
struct StateCase {
    const char* what;
    std::int32_t recommendTimes;
    std::int32_t maxTimes;
    const char* openTime;
    std::int32_t num;
    std::int32_t boxState;
    bool levelMet;
    bool serverOpen;
    ActivityState state;
};

TEST(ActivityState, FirstMatchWins) {
    using S = ActivityState;
    // The order of the checks shows in rows that meet several conditions: num 3 of recommended 3
    // gives the due box although the level is not met, and num 5 of 5 counts as completed once
    // boxState is 1.
    const std::vector<StateCase> cases = {
        {"done and box taken", 3, 5, "", 5, 1, true, true, S::Compeleted},
        {"max times 0 never completes", 3, 0, "", 9, 1, true, true, S::RequireLvMeetAndOpen},
        {"at max times with the box due", 3, 5, "", 5, 0, true, true, S::HaveBoxToTake},
        {"box due below the level", 3, 5, "", 3, 0, false, false, S::HaveBoxToTake},
        {"recommend 0 never has a box", 0, 5, "", 4, 0, true, true, S::RequireLvMeetAndOpen},
        {"level not met", 3, 5, "", 1, 0, false, true, S::RequireLvtNotMeet},
        {"no open time counts open", 3, 5, "", 1, 0, true, false, S::RequireLvMeetAndOpen},
        {"open by the server", 3, 5, "19|00,19|30", 1, 0, true, true, S::RequireLvMeetAndOpen},
        {"open time, server closed", 3, 5, "19|00,19|30", 1, 0, true, false, S::RequireLvMeetAndNotOpen},
    };
    for (const StateCase& c : cases) {
        GameSystemPo row;
        row.id = 5120;
        row.recommendTimes = c.recommendTimes;
        row.maxTimes = c.maxTimes;
        row.openTime = c.openTime;
        ActivityVO vo;
        // The record points at the row, so the row is declared first and outlives it.
        vo.gameSystemPo = &row;
        vo.id = row.id;
        vo.num = c.num;
        vo.boxState = c.boxState;
        vo.isRequireLvMeet = c.levelMet;
        vo.openStateByServer = c.serverOpen;
        EXPECT_EQ(vo.getActivityState(), c.state) << c.what;
        // getActivityState also stores its result in oldState, so this check has to come after the
        // call.
        EXPECT_EQ(vo.oldState, c.state) << c.what;
    }
}

TEST(ActivityState, WithoutARowNothingIsMet) {
    ActivityVO vo;
    vo.num = 99;
    EXPECT_FALSE(vo.haveOpenTime());
    EXPECT_FALSE(vo.recommendTimesMeet());
    // Even num 99 completes nothing here, since the limits come from the row.
    EXPECT_FALSE(vo.compeleted());
    EXPECT_EQ(vo.getActivityState(), ActivityState::RequireLvtNotMeet);
    EXPECT_EQ(vo.buildOpenTimeStr(), "");
}

TEST(ActivityState, SectQuestRings) {
    struct Case {
        std::int32_t num;
        std::int32_t tempData;
        bool ringBreak;
        bool twentieth;
    };
    // num 20 finishes while tempData is 0 but not at 1; 10 and 30 break the ring, and 15 does
    // neither.
    const std::vector<Case> cases = {{0, 0, false, false},  {10, 0, true, false}, {20, 0, false, true},
                                     {20, 1, false, false}, {30, 0, true, false}, {15, 0, false, false}};
    for (const Case& c : cases) {
        ActivityVO vo;
        vo.id = 5101;
        vo.num = c.num;
        vo.tempData = c.tempData;
        EXPECT_EQ(vo.IsShiMenInterputState(), c.ringBreak) << c.num;
        EXPECT_EQ(vo.IsShiMen20RingStateFinish(), c.twentieth) << c.num;
    }
    ActivityVO other;
    other.id = 5102;
    other.num = 20;
    EXPECT_FALSE(other.IsShiMen20RingStateFinish());
}

TEST(OpenTime, SpansAndTheirTexts) {
    const auto spans = OpenTimeSpans::Parse("12|00,13|00,19|00,20|30");
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].start, 720);
    // 20:30 is 20 * 60 + 30 = 1230 minutes after midnight.
    EXPECT_EQ(spans[1].end, 1230);
    EXPECT_EQ(OpenTimeSpans::buildOpenTimeStr("12|00,13|00,19|00,20|00"), "12:00-13:00，19:00-20:00");
    EXPECT_EQ(OpenTimeSpans::Lines("12|00,13|00,19|00,20|00"), "12:00-13:00\n19:00-20:00");
    EXPECT_EQ(OpenTimeSpans::buildOpenTimeStr(""), "");
    // A malformed time makes no span; a start without its end neither.
    EXPECT_TRUE(OpenTimeSpans::Parse("x|00,13|00").empty());
    EXPECT_TRUE(OpenTimeSpans::Parse("12|00").empty());
    EXPECT_TRUE(OpenTimeSpans::Parse("25|00,26|00").empty());
    // The odd 14 at the end is dropped and the full pair before it stays.
    EXPECT_EQ(OpenTimeSpans::Parse("12|00,13|00,14").size(), 1u);
}

}  // namespace
