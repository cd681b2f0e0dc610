#pragma once

#include <cstdint>

// What every day box of the seven-day tab is drawn from: the day the tab points at and the
// seconds until the next day can be taken.
struct SevenDayVo {
    std::int32_t serverDay = 0;
    std::int32_t time = 0;
};
