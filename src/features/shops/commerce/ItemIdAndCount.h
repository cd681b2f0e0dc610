#pragma once

#include <cstdint>

// One reward entry of a list: the item and how many.
struct ItemIdAndCount {
    std::int32_t itemId = 0;
    std::int32_t count = 0;
};
