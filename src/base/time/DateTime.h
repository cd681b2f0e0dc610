#pragma once

#include <cstdint>

// A calendar date and clock time, without a time zone of its own.
struct DateTime {
    std::int32_t year = 1970;
    std::int32_t month = 1;  // 1 to 12
    std::int32_t day = 1;    // 1 to 31
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::int32_t millisecond = 0;

    // The date-time that lies `milliseconds` after 1970-01-01 00:00:00 of the same clock.
    static DateTime FromMillisecondsSince1970(std::int64_t milliseconds);
    // Milliseconds from 1970-01-01 00:00:00 of the same clock to this date-time.
    std::int64_t MillisecondsSince1970() const;

    bool operator==(const DateTime&) const = default;
};
