#include "features/shops/market/StallDeviceClock.h"

#include "host/system/LocalTime.h"

DateTime StallDeviceClock::LocalNow() {
    const host::LocalTimeReading now = host::LocalTime::Now();
    return DateTime{now.year, now.month, now.day, now.hour, now.minute, now.second, now.millisecond};
}

double StallDeviceClock::Now() { return host::LocalTime::SecondsSince1970(); }

DateTime StallDeviceClock::Local(std::int64_t seconds) {
    // The zone's offset of now serves the moment too: the market shows recent sales.
    const std::int64_t local = seconds + host::LocalTime::Now().utcOffsetSeconds;
    return DateTime::FromMillisecondsSince1970(local * 1000);
}
