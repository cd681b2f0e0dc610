#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One paid draw of the luck draw: row n prices the n-th draw in jade plus silver ingot; its three
// texts are "|"-joined pairs whose second part is shown.
struct LuckDrawPo : TableRecord<LuckDrawPo> {
    static constexpr StaticDataMapping Mapping{"LuckDraw"};

#define LUCK_DRAW_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, price)      \
    COLUMN(std::string, signup)      \
    COLUMN(std::string, signin)      \
    COLUMN(std::string, downsign)    \
    COLUMN(std::string, probability)
    TABLE_COLUMNS(LUCK_DRAW_PO_COLUMNS)
#undef LUCK_DRAW_PO_COLUMNS
};
