#pragma once

#include <cstdint>

#include "base/time/DateTime.h"

// The device's clock as the market reads it: publicity and income times are seconds since 1970
// in UTC, compared with the device's own time rather than the server's.
class StallDeviceClock {
public:
    StallDeviceClock() = delete;

    // The device's time now, seconds since 1970 UTC with the milliseconds as fraction.
    static double Now();
    // A UTC timestamp (seconds since 1970) as the device's local date and time.
    static DateTime Local(std::int64_t seconds);
    // The device's local date and time now.
    static DateTime LocalNow();
};
