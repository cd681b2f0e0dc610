/*
 * These tests check the client's copy of the server time: a reply sets it, a one-second timer
 * carries it on, and date parts are derived from it with the device's zone offset. GameApp keeps
 * its state in statics, so the fixture resets it on both sides of a test and fixes the zone to
 * UTC. Time passes only through Frame, which moves a manual clock and then steps the engine.
 */
#include "core/clock/GameApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

class GameAppTest : public ::testing::Test {
protected:
    GameAppTest() {
        SetZone("UTC0");
        GameApp::ResetForTests();
    }
    // Runs before the members are destroyed, so GameApp is reset while the engine that drives its
    // timer still exists.
    ~GameAppTest() override { GameApp::ResetForTests(); }

    static void SetZone(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // The clock must move before the step, since the engine applies the ticks that have become due
    // by then.
    void Frame(double seconds) {
        clock.Advance(seconds);
        engine.Step();
    }

    // Declared before the engine, which is built on it and reads it at each step.
    host::ManualClock clock;
    host::Engine engine{clock};
};

// 2024-01-07 is a Sunday, 2024-01-08 a Monday (00:00 UTC).
constexpr std::int64_t kSunday = 1704585600000;
constexpr std::int64_t kMonday = 1704672000000;

TEST_F(GameAppTest, BeforeTheFirstReplyEverythingReadsFromTheEpoch) {
    EXPECT_EQ(GameApp::getServerTime(), 0);
    EXPECT_EQ(GameApp::getDateTime(), (DateTime{1970, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(GameApp::m_ServerTimer, 0);
    EXPECT_EQ(GameApp::PING, 0);
    EXPECT_EQ(GameApp::pingCount, 0);
    EXPECT_EQ(GameApp::serverLv(), 0);
}

TEST_F(GameAppTest, SettingDropsTheMillisecondsAndTheTimerCarriesTheClock) {
    GameApp::SetCurrentTime(1999);
    EXPECT_EQ(GameApp::serverSecond, 1);
    EXPECT_EQ(GameApp::getServerTime(), 1000);

    GameApp::SetCurrentTime(kMonday + 999);
    const int timer = GameApp::m_ServerTimer;
    EXPECT_NE(timer, 0);
    GameApp::SetCurrentTime(kMonday);
    EXPECT_EQ(GameApp::m_ServerTimer, timer);  // one timer, however many replies

    // The timer is due once a second after the first reply; ticks apply on the frame.
    Frame(0.5);
    Frame(0.5);
    EXPECT_EQ(GameApp::getServerTime(), kMonday + 1000);
    // One long frame makes up for all the ticks that fell due in it: two seconds take the time
    // from 1000 to 3000 ms past kMonday.
    Frame(2.0);
    EXPECT_EQ(GameApp::getServerTime(), kMonday + 3000);
    // A reply puts the server's value back.
    GameApp::SetCurrentTime(kMonday);
    EXPECT_EQ(GameApp::getServerTime(), kMonday);
}

TEST_F(GameAppTest, TheClockRunsOnWhileTheApplicationIsPaused) {
    GameApp::SetCurrentTime(kMonday);
    engine.SetApplicationPaused(true);
    Frame(10);
    engine.SetApplicationPaused(false);
    // The ten seconds spent paused all count, while the extra 0.1 completes no eleventh tick.
    Frame(0.1);
    EXPECT_EQ(GameApp::getServerTime(), kMonday + 10000);
}

TEST_F(GameAppTest, DatePartsAndWeekDays) {
    GameApp::SetCurrentTime(kSunday + (13 * 3600 + 45 * 60 + 30) * 1000LL);
    EXPECT_EQ(GameApp::getYear(), 2024);
    EXPECT_EQ(GameApp::getMonth(), 1);
    EXPECT_EQ(GameApp::getDay(), 7);
    EXPECT_EQ(GameApp::getHour(), 13);
    EXPECT_EQ(GameApp::getMinute(), 45);
    EXPECT_EQ(GameApp::getWeekDay(), 7);
    EXPECT_EQ(GameApp::getDateTimeBeijing(), GameApp::getDateTime());

    struct Case {
        std::int64_t ms;
        int weekDay;
    };
    // Days run from Monday as 1 to Sunday as 7. Five days after kMonday is a Saturday, 6, as is
    // the millisecond before kSunday. Time 0 was a Thursday, 4, and -1 must round down into
    // Wednesday, 3, and not towards zero.
    for (const Case c : {Case{kMonday, 1}, Case{kMonday + 86400000LL * 5, 6}, Case{kSunday - 1, 6},
                         Case{0, 4}, Case{-1, 3}}) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(GameApp::WeekDayOf(GameApp::convertToDateTime(c.ms)), c.weekDay);
    }
}

TEST_F(GameAppTest, LocalTimeUsesTheDevicesOffsetOf1970) {
    // POSIX zone strings count westward, so CST-8 lies eight hours ahead of UTC and time 0 reads
    // as 08:00.
    SetZone("CST-8");
    EXPECT_EQ(GameApp::convertToDateTime(0), (DateTime{1970, 1, 1, 8, 0, 0, 0}));
    // Late Sunday in UTC is already Monday at +8.
    EXPECT_EQ(GameApp::WeekDayOf(GameApp::convertToDateTime(kMonday - 3600000)), 1);
    // The 1970 offset serves every date: no daylight saving applied in summer.
    SetZone("EST5EDT,M3.2.0,M11.1.0");
    const DateTime summer = GameApp::convertToDateTime(1719835200000);  // 2024-07-01 12:00 UTC
    // 12:00 UTC less the fixed five hours is 7. With daylight saving it would be 8.
    EXPECT_EQ(summer.hour, 7);
    EXPECT_EQ(summer.millisecond, 0);
}

TEST_F(GameAppTest, SetupAppliesTheFrameSettingsAndTheServerLevelIsKept) {
    // Starts from a scale other than 1, so the check below proves that init really sets it.
    engine.SetTimeScale(0.25);
    GameApp::init();
    EXPECT_EQ(engine.TargetFrameRate(), 30);
    EXPECT_EQ(engine.SleepTimeout(), -1);
    EXPECT_EQ(engine.TimeScale(), 1);
    GameApp::serverLv(85);
    EXPECT_EQ(GameApp::serverLv(), 85);
}

}  // namespace
