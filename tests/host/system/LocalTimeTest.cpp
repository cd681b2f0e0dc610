// The device clock as seconds since 1970 in UTC, from a reading in the device's zone.

#include <gtest/gtest.h>

#include <chrono>

#include "host/system/LocalTime.h"

namespace {

TEST(LocalTimeTest, AReadingIsTakenBackToUtcByItsZoneAndKeepsItsMilliseconds) {
    // The zone offset is subtracted: 08:00 less 8 * 3600 seconds gives 1709251200, while leaving
    // it in would give 1709280000.
    const struct {
        host::LocalTimeReading reading;
        double seconds;
    } cases[] = {
        {{1970, 1, 1, 0, 0, 0, 0, 0}, 0.0},
        {{2024, 2, 29, 12, 0, 1, 500, 0}, 1709208001.5},
        // Beijing's 08:00 is midnight UTC.
        {{2024, 3, 1, 8, 0, 0, 0, 8 * 3600}, 1709251200.0},
    };
    for (const auto& c : cases) {
        host::LocalTime::SetForTests(c.reading);
        EXPECT_DOUBLE_EQ(host::LocalTime::SecondsSince1970(), c.seconds) << c.reading.year;
    }
    // Without a set reading the clock is the system's own again, for this check and for later
    // tests.
    host::LocalTime::SetForTests(std::nullopt);
    const double system =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The two clocks are read one after the other, so they can differ slightly.
    EXPECT_NEAR(host::LocalTime::SecondsSince1970(), system, 5.0);
}

// Unlike the seconds, ticks leave the zone offset out. A millisecond is 10,000 ticks.
TEST(LocalTimeTest, TicksCountTheWallClockIn100NanosecondsFromTheYearOne) {
    host::LocalTimeReading beijing{2024, 3, 1, 8, 0, 0, 0, 8 * 3600};
    host::LocalTimeReading fine{2024, 2, 29, 12, 0, 1, 500, 0};
    // Counted on top of the milliseconds: 1.5 s is 15,000,000 ticks, and 1234 more give the ending
    // 15001234.
    fine.subMillisecondTicks = 1234;
    const struct {
        host::LocalTimeReading reading;
        std::int64_t ticks;
    } cases[] = {
        {{1970, 1, 1, 0, 0, 0, 0, 0}, 621355968000000000},
        {{1, 1, 1, 0, 0, 0, 0, 0}, 0},
        {fine, 638448048015001234},
        // The zone's own 08:00, not the UTC midnight it is.
        {beijing, 638448768000000000},
    };
    for (const auto& c : cases) {
        host::LocalTime::SetForTests(c.reading);
        EXPECT_EQ(host::LocalTime::Ticks(), c.ticks) << c.reading.year;
        EXPECT_EQ(host::LocalTime::TicksOf(c.reading), c.ticks);
    }
    host::LocalTime::SetForTests(std::nullopt);
    const host::LocalTimeReading now = host::LocalTime::Now();
    EXPECT_GE(now.subMillisecondTicks, 0);
    // 10,000 would already be the next millisecond.
    EXPECT_LT(now.subMillisecondTicks, 10000);
    // The bound is the March 2024 reading from the cases above, which a working system clock has
    // passed.
    EXPECT_GT(host::LocalTime::Ticks(), 638448768000000000);
}

}  // namespace
