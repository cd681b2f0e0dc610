#pragma once

#include <cstdint>
#include <vector>

// The body of "SHOW_QUICK_BUY_VIEW": the item to buy, the ways that become pages in order, and the
// count wanted.
struct QuickBuyVO {
    std::int32_t buyItemId = 0;
    std::vector<std::int32_t> getWaysId;
    std::int32_t buyNum = 0;
};
