#pragma once

#include <cstdint>

// A request to use items: which item, how many, and from which bag cell (a negative index means
// the first cell that holds the item).
struct UserItemVo {
    std::int32_t itemID = 0;
    std::int32_t userCount = 0;
    std::int32_t index = -1;
};
