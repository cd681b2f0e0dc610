#pragma once

#include <cstdint>
#include <string>

// One day of the treasure bowl, built from a MutualFundPo row of Typa 2.
struct LoginRewardVO {
    std::int32_t id = 0;
    std::int32_t day = 0;
    std::string itemStr;
    bool active = false;
    bool taked = false;
    bool isToday = false;
    std::string des;
    std::int64_t takeTime = 0;

    // 0 not bought, 1 today's day, 3 taken, 2 a later day.
    std::int32_t getState() const {
        if (!active) return 0;
        if (isToday) return 1;
        if (taked) return 3;
        return 2;
    }
};
