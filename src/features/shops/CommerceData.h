#pragma once

#include <cstdint>

// What the server said of a chamber-of-commerce row: its current price and the pieces bought and
// sold in the current period.
struct CommerceData {
    std::int32_t id = 0;
    std::int32_t m_iPrice = 0;
    std::int32_t m_iBuyNum = 0;
    std::int32_t m_iSellNum = 0;
};
