/*
 * Breaks the system clock into local calendar fields and turns such readings into UTC seconds or
 * wall-clock ticks. SecondsSince1970 and Ticks both start from Now, so a reading set for tests
 * steers all three.
 */
#include "host/system/LocalTime.h"

#include <chrono>
#include <ctime>

namespace host {

namespace {

std::optional<LocalTimeReading>& Fixed() {
    static std::optional<LocalTimeReading> fixed;
    return fixed;
}

}  // namespace

LocalTimeReading LocalTime::Now() {
    if (Fixed()) return *Fixed();
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto nanos =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() % 1'000'000'000;
    const auto positive = nanos < 0 ? nanos + 1'000'000'000 : nanos;
    std::tm local{};
    localtime_r(&seconds, &local);
    LocalTimeReading reading;
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    reading.year = local.tm_year + 1900;
    reading.month = local.tm_mon + 1;
    reading.day = local.tm_mday;
    reading.hour = local.tm_hour;
    reading.minute = local.tm_min;
    reading.second = local.tm_sec;
    reading.millisecond = static_cast<std::int32_t>(positive / 1'000'000);
    // What is left after whole milliseconds, in units of 100 ns: 123'456'789 ns gives 123 ms above
    // and 4567 ticks here.
    reading.subMillisecondTicks = static_cast<std::int32_t>(positive % 1'000'000 / 100);
    reading.utcOffsetSeconds = static_cast<std::int32_t>(local.tm_gmtoff);
    return reading;
}

double LocalTime::SecondsSince1970() {
    const LocalTimeReading now = Now();
    using namespace std::chrono;
    const sys_days day = year_month_day{year{now.year}, month{static_cast<unsigned>(now.month)},
                                        std::chrono::day{static_cast<unsigned>(now.day)}};
    const std::int64_t wall =
        day.time_since_epoch().count() * std::int64_t{86400} + now.hour * 3600 + now.minute * 60 + now.second;
    // The wall time is ahead of UTC by the offset, so the offset comes off: 08:00 on 1 January
    // 1970 with an offset of 28800 gives 0. The ticks below a millisecond do not enter the result.
    return static_cast<double>(wall - now.utcOffsetSeconds) + now.millisecond / 1000.0;
}

std::int64_t LocalTime::Ticks() { return TicksOf(Now()); }

std::int64_t LocalTime::TicksOf(const LocalTimeReading& reading) {
    using namespace std::chrono;
    // Days from 1 January of the year 1 to 1 January 1970.
    constexpr std::int64_t kDaysBefore1970 = 719162;
    // 86'400 seconds of 10'000'000 ticks each.
    constexpr std::int64_t kTicksPerDay = 864'000'000'000;
    const sys_days day = year_month_day{year{reading.year}, month{static_cast<unsigned>(reading.month)},
                                        std::chrono::day{static_cast<unsigned>(reading.day)}};
    const std::int64_t milliseconds =
        ((std::int64_t{reading.hour} * 60 + reading.minute) * 60 + reading.second) * 1000 +
        reading.millisecond;
    // A millisecond is 10'000 ticks. For 1 January 1970 at 00:00:01.002 with 3 extra ticks, this
    // adds 10'020'003 to the ticks of 719162 days. The UTC offset is left out, since the result is
    // wall time.
    return (day.time_since_epoch().count() + kDaysBefore1970) * kTicksPerDay + milliseconds * 10'000 +
           reading.subMillisecondTicks;
}

void LocalTime::SetForTests(std::optional<LocalTimeReading> reading) { Fixed() = reading; }

}  // namespace host
