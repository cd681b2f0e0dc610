/*
 * Pins the exact output of the time text helpers for zero, negative, boundary and large inputs,
 * some given in seconds and others in milliseconds. Timestamps that depend on the device's zone
 * are checked inside short scopes that switch the process-wide zone and put it back. Tests that
 * need a running clock use a fixture which moves a manual clock by hand and then steps the engine,
 * so elapsed time is exact and nothing sleeps. The last test converts calendar dates to
 * milliseconds and back around leap days and before 1970.
 */
#include "util/time/ShowTimeUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/clock/GameApp.h"
#include "host/scene/Engine.h"
#include "util/time/ExactTimeRecord.h"

namespace {

constexpr std::int32_t kHour = 3600;
constexpr std::int32_t kDay = 86400;

// Sets the device's time zone for one test.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The old value is copied before setenv runs, because the pointer from getenv may no
        // longer be valid once the environment changes.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        // The C library keeps its own zone data, so tzset has to follow each change of TZ before
        // local times reflect it.
        tzset();
    }
    ~TimeZone() {
        // An empty old_ stands for no TZ at the start, so the variable is removed instead of being
        // set to empty text.
        if (old_.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", old_.c_str(), 1);
        }
        tzset();
    }

private:
    std::string old_;
};

TEST(ShowTimeUtilTest, ColonTexts) {
    struct Case {
        std::int32_t seconds;
        const char* text;
    };
    // The largest unit that is not zero decides how many fields appear, but minutes and seconds
    // are always there. 183912 s is 2 days, 3 h, 5 min and 12 s and gives four fields. Negative
    // input counts as 0, and days may grow past two digits.
    const Case cases[] = {
        {0, "00:00"},
        {-5, "00:00"},
        {5 * 60 + 12, "05:12"},
        {kHour + 2 * 60 + 5, "01:02:05"},
        {kDay + kHour + 60 + 1, "01:01:01:01"},
        {2 * kDay + 3 * kHour + 5 * 60 + 12, "02:03:05:12"},
        {123 * kDay, "123:00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShowTimeUtil::buildTimeShowString(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(ShowTimeUtil::getLeftDayHourMinSec(kDay + 3 * kHour + 4 * 60 + 5),
              (std::vector<std::int32_t>{1, 3, 4, 5}));
}

TEST(ShowTimeUtilTest, ChineseUnitTexts) {
    EXPECT_EQ(ShowTimeUtil::buildTimeShowStringWithChar(59, "", ""), "59秒");
    EXPECT_EQ(ShowTimeUtil::buildTimeShowStringWithChar(61, "", ""), "1分1秒");
    EXPECT_EQ(ShowTimeUtil::buildTimeShowStringWithChar(kHour, "", ""), "1小时0分0秒");
    // Units below the largest one are printed even at 0, and the prefix and suffix wrap the
    // finished text.
    EXPECT_EQ(ShowTimeUtil::buildTimeShowStringWithChar(kDay, "剩余", "后开启"), "剩余1天0小时0分0秒后开启");
    EXPECT_EQ(ShowTimeUtil::buildTimeShowStringWithChar(-1, "[", "]"), "[0秒]");
}

TEST(ShowTimeUtilTest, OneUnitTexts) {
    EXPECT_EQ(ShowTimeUtil::convertSecToStr(kHour + 2 * 60 + 5), "1小时");
    EXPECT_EQ(ShowTimeUtil::convertSecToStr(125), "2分钟");
    EXPECT_EQ(ShowTimeUtil::convertSecToStr(45), "45秒");
    // Whole days are dropped before the unit is picked: 90000 s leaves 3600 s, which is one hour,
    // while exactly one day leaves 0 s.
    EXPECT_EQ(ShowTimeUtil::convertSecToStr(kDay + kHour), "1小时");
    EXPECT_EQ(ShowTimeUtil::convertSecToStr(kDay), "0秒");
    // Negative input is not raised to 0 here, unlike in the colon texts.
    EXPECT_EQ(ShowTimeUtil::convertSecToStr(-5), "-5秒");
    EXPECT_EQ(ShowTimeUtil::convertSecToStr(-65), "");
}

TEST(ShowTimeUtilTest, ClockFaceTexts) {
    // These helpers take milliseconds, not seconds, so 65'000 is 65 s.
    EXPECT_EQ(ShowTimeUtil::buildMinSec(65'000), "01:05");
    EXPECT_EQ(ShowTimeUtil::buildMinSec(61 * 60'000), "01:00") << "minutes of the hour";
    EXPECT_EQ(ShowTimeUtil::buildMinSecByLong(65'000), "01分05秒");
    EXPECT_EQ(ShowTimeUtil::buildHourMinSec((kHour + 61) * 1000LL), "01:01:01");
    EXPECT_EQ(ShowTimeUtil::buildHourMinSec(13LL * kHour * 1000), "13:00:00") << "total hours";
    EXPECT_EQ(ShowTimeUtil::buildHourMinSec(59'000), "00:00:59");
    // Hours do not wrap into days: 30 hours stay 30, whereas the minutes of buildMinSec start
    // again after each hour.
    EXPECT_EQ(ShowTimeUtil::buildHourMinSec(30LL * kHour * 1000), "30:00:00");
    EXPECT_EQ(ShowTimeUtil::buildHourMinSec(-1000), "00:00:00");
    EXPECT_EQ(ShowTimeUtil::buildHour(13LL * kHour * 1000), "13小时");
    EXPECT_EQ(ShowTimeUtil::buildMin(125'000), "02分");
    // No zone is set here, so the expected fields hold only if buildDateTime ignores the device's
    // zone. The input is 93784005 ms after the epoch, which is 2 January 1970, 02:03:04.005.
    const DateTime t = ShowTimeUtil::buildDateTime((kDay + 2 * kHour + 3 * 60 + 4) * 1000LL + 5);
    EXPECT_EQ(t, (DateTime{1970, 1, 2, 2, 3, 4, 5}));
}

TEST(ShowTimeUtilTest, ServerTimestampsInTheDevicesZone) {
    const std::int64_t instant = 1700000000000;  // 2023-11-14 22:13:20 UTC
    {
        // The inner block restores the old zone before the next one is set. Shanghai is eight
        // hours ahead of UTC, so 22:13:20 becomes 06:13:20 on the following day.
        TimeZone zone("Asia/Shanghai");
        EXPECT_EQ(ShowTimeUtil::TicksFormat(instant), "2023-11-15 06:13:20");
        EXPECT_EQ(ShowTimeUtil::buildHourMinByLong(instant), "06:13");
        EXPECT_EQ(ShowTimeUtil::TicksToDataTime(instant + 7).millisecond, 7);
    }
    {
        TimeZone zone("UTC");
        EXPECT_EQ(ShowTimeUtil::TicksFormat(instant), "2023-11-14 22:13:20");
        EXPECT_EQ(ShowTimeUtil::TicksFormat(0), "1970-01-01 00:00:00");
    }
    {
        // Summer time applies on the date shown, not as it stood in 1970.
        TimeZone zone("Europe/Berlin");
        // Both instants are 12:00 UTC. Berlin adds two hours in July and one in January.
        EXPECT_EQ(ShowTimeUtil::TicksFormat(1688212800000), "2023-07-01 14:00:00");
        EXPECT_EQ(ShowTimeUtil::TicksFormat(1704110400000), "2024-01-01 13:00:00");
    }
}

TEST(ShowTimeUtilTest, DateDifferences) {
    const DateTime a{2024, 3, 1, 10, 0, 0, 0};
    const DateTime b{2024, 2, 28, 7, 58, 30, 0};  // a leap year: two days, 2 h 1 min 30 s before
    EXPECT_EQ(ShowTimeUtil::DateDiff(a, b, true), "2:2:1:30");
    // Swapping the dates gives the same size without a sign. With false the two days are left out,
    // not added to the hours.
    EXPECT_EQ(ShowTimeUtil::DateDiff(b, a, false), "2:1:30");
}

TEST(ShowTimeUtilTest, StaminaStub) {
    // 10.5 - 2 is 8.5 and is stored as 8; the later 10.5 - 10 is 0.5 and is stored as 0.
    ShowTimeUtil::onStaminaTick(2, 10.5f);
    EXPECT_EQ(ShowTimeUtil::staminaRecoverLeftTime, 8);
    ShowTimeUtil::onStaminaTick(10, 10.5f);
    EXPECT_EQ(ShowTimeUtil::staminaRecoverLeftTime, 0);
}

class GameClockTest : public ::testing::Test {
protected:
    // The time set on GameApp is static and would otherwise carry over into the next test.
    void TearDown() override { GameApp::ResetForTests(); }
    // Declared before engine_, which is constructed from a reference to it and must be destroyed
    // first.
    host::ManualClock clock_;
    host::Engine engine_{clock_};
};

TEST_F(GameClockTest, LeftTimeAgainstTheServerClock) {
    const std::int64_t now = 1700000000000;
    GameApp::SetCurrentTime(now);
    EXPECT_EQ(ShowTimeUtil::GetLeftTime(now, 30), 30);
    // 31 s of a 30 s period have passed, and the result stops at 0 instead of going to -1.
    EXPECT_EQ(ShowTimeUtil::GetLeftTime(now - 31000, 30), 0);
    EXPECT_EQ(ShowTimeUtil::GetLeftTime(now - 29500, 30), 0) << "whole seconds, truncated";
    EXPECT_EQ(ShowTimeUtil::GetLeftTime(now - 28500, 30), 1);
}

TEST_F(GameClockTest, ExactTimeRecordFollowsTheGameClock) {
    ExactTimeRecord record(10);
    EXPECT_FLOAT_EQ(record.GetRemainSec(), 10);
    EXPECT_TRUE(record.IsStarted());
    EXPECT_FALSE(record.IsOutdated());
    engine_.SetTimeScale(0);
    clock_.Advance(5);
    engine_.Step();
    EXPECT_FLOAT_EQ(record.GetRemainSec(), 10) << "nothing moves while the time scale is 0";
    engine_.SetTimeScale(1);
    clock_.Advance(10);
    engine_.Step();
    // At exactly 10 s nothing remains, yet the record is not outdated; that needs the delay to be
    // exceeded, as the next 0.1 s shows.
    EXPECT_FLOAT_EQ(record.GetRemainSec(), 0);
    EXPECT_FALSE(record.IsOutdated());
    clock_.Advance(0.1);
    engine_.Step();
    EXPECT_TRUE(record.IsOutdated());
    // The 5 s spent at time scale 0 are not part of the lapse: 10 + 0.1 is 10.1.
    EXPECT_NEAR(record.GetLapseSec(), 10.1, 1e-4);

    int dispatched = 0;
    record.AddOutdatedEvent([&] { ++dispatched; });
    record.DispatchOutdatedEvent();
    record.RemoveOutdatedEvent();
    record.DispatchOutdatedEvent();
    EXPECT_EQ(dispatched, 1);

    record.m_StartTime = record.m_StartTime + 100;  // a period that begins later
    EXPECT_FALSE(record.IsStarted());
    record.SetDelay(2);
    // SetDelay also begins the period anew at the current time, which undoes the start 100 s ahead
    // and leaves the full 2 s.
    EXPECT_TRUE(record.IsStarted());
    EXPECT_FLOAT_EQ(record.GetRemainSec(), 2);
}

TEST(DateTimeTest, CalendarRoundTrips) {
    // The values cover the epoch, the millisecond before it, a leap day, the first day of 2100 and
    // 366 days before the epoch, which is the last day of 1968.
    for (std::int64_t ms : {0LL, -1LL, 951782400000LL, 4102444800000LL, -86400000LL * 366}) {
        EXPECT_EQ(DateTime::FromMillisecondsSince1970(ms).MillisecondsSince1970(), ms) << ms;
    }
    EXPECT_EQ(DateTime::FromMillisecondsSince1970(951782400000LL), (DateTime{2000, 2, 29, 0, 0, 0, 0}));
    // Time before 1970 has to round down, not towards zero, so that -1 ms falls on the previous
    // day with 999 ms.
    EXPECT_EQ(DateTime::FromMillisecondsSince1970(-1), (DateTime{1969, 12, 31, 23, 59, 59, 999}));
}

}  // namespace
