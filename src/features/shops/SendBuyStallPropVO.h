#pragma once

#include <cstdint>

// A purchase from a player's booth: whose booth, the good's place on it, the item and how many.
struct SendBuyStallPropVO {
    std::int64_t roleId = 0;
    std::int32_t idx = 0;
    std::int32_t itemId = 0;
    std::int32_t quantity = 0;
};
