#pragma once

#include <cstdint>

// The player's treasure-point level and the points collected.
struct TreasurePointVO {
    std::int32_t level = 0;
    std::int32_t pointNum = 0;
};
