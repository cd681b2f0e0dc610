#pragma once

#include <cstdint>

// The state of one first-recharge reward: `sec` -1 not earned, 0 ready to take, above 0 taken.
struct firstRechargeVO {
    std::int32_t id = 0;
    std::int32_t career = 0;
    std::int32_t sec = -1;
    std::int32_t firstCharge = 0;
};
