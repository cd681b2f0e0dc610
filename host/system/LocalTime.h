#pragma once

#include <cstdint>
#include <optional>

namespace host {

// The device's calendar clock in its own time zone, to the 100-nanosecond tick.
struct LocalTimeReading {
    std::int32_t year = 1970;
    std::int32_t month = 1;
    std::int32_t day = 1;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::int32_t millisecond = 0;
    // How far the device's zone is ahead of UTC when the reading was taken.
    std::int32_t utcOffsetSeconds = 0;
    // The 100-nanosecond ticks past the millisecond, 0 to 9999.
    std::int32_t subMillisecondTicks = 0;
};

class LocalTime {
public:
    // The time set for tests when there is one, else the system's.
    static LocalTimeReading Now();
    static void SetForTests(std::optional<LocalTimeReading> reading);
    // The same moment as seconds since 1970 in UTC, with the milliseconds as fractions.
    static double SecondsSince1970();
    // The reading on the wall as 100-nanosecond ticks since midnight of 1 January of the year 1
    // (the zone's own wall time, not UTC).
    static std::int64_t Ticks();
    static std::int64_t TicksOf(const LocalTimeReading& reading);
};

}  // namespace host
