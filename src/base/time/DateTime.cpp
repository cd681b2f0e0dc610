#include "base/time/DateTime.h"

namespace {

constexpr std::int64_t kMsPerDay = 86400000;

// Howard Hinnant's days-from-civil and civil-from-days, on the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, std::int32_t& year, std::int32_t& month, std::int32_t& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<std::int32_t>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<std::int32_t>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<std::int32_t>(yoe + era * 400 + (month <= 2));
}

}  // namespace

DateTime DateTime::FromMillisecondsSince1970(std::int64_t milliseconds) {
    std::int64_t days = milliseconds / kMsPerDay;
    std::int64_t rest = milliseconds % kMsPerDay;
    if (rest < 0) {
        rest += kMsPerDay;
        --days;
    }
    DateTime value;
    CivilFromDays(days, value.year, value.month, value.day);
    value.hour = static_cast<std::int32_t>(rest / 3600000);
    value.minute = static_cast<std::int32_t>(rest / 60000 % 60);
    value.second = static_cast<std::int32_t>(rest / 1000 % 60);
    value.millisecond = static_cast<std::int32_t>(rest % 1000);
    return value;
}

std::int64_t DateTime::MillisecondsSince1970() const {
    return DaysFromCivil(year, month, day) * kMsPerDay + hour * 3600000LL + minute * 60000LL +
           second * 1000LL + millisecond;
}
