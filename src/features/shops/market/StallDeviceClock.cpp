#include "features/shops/market/StallDeviceClock.h"

#include <ctime>

#include "host/system/LocalTime.h"

DateTime StallDeviceClock::LocalNow() {
    const host::LocalTimeReading now = host::LocalTime::Now();
    return DateTime{now.year, now.month, now.day, now.hour, now.minute, now.second, now.millisecond};
}

double StallDeviceClock::Now() {
    const host::LocalTimeReading now = host::LocalTime::Now();
    std::tm local{};
    local.tm_year = now.year - 1900;
    local.tm_mon = now.month - 1;
    local.tm_mday = now.day;
    local.tm_hour = now.hour;
    local.tm_min = now.minute;
    local.tm_sec = now.second;
    local.tm_isdst = -1;
    return static_cast<double>(std::mktime(&local)) + now.millisecond / 1000.0;
}

DateTime StallDeviceClock::Local(std::int64_t seconds) {
    const std::time_t moment = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&moment, &local);
    return DateTime{
        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 0};
}
