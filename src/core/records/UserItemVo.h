#pragma once

#include <cstdint>

// The body of "SEND_USER_ITEM": which item, how many, and from which cell (a negative index means
// the first bag cell that holds the item).
struct UserItemVo {
    std::int32_t itemID = 0;
    std::int32_t userCount = 0;
    std::int32_t index = -1;
};
