#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A recast attribute: the attribute id it gives and the range of its roll, the top of which (with
// the item's recast base) is the top of a recast line's bar.
struct BackAtbPo : TableRecord<BackAtbPo> {
    static constexpr StaticDataMapping Mapping{"BackAtb"};
#define BACK_ATB_PO_COLUMNS(COLUMN)    \
    COLUMN(std::int32_t, equipPositon) \
    COLUMN(std::int32_t, atbPosition)  \
    COLUMN(std::int32_t, atbId)        \
    COLUMN(std::int32_t, atbValueMin)  \
    COLUMN(std::int32_t, atbValueMax)
    TABLE_COLUMNS(BACK_ATB_PO_COLUMNS)
#undef BACK_ATB_PO_COLUMNS
};
