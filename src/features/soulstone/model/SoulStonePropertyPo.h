#pragma once

#include <cstdint>

#include "core/data/TableRecord.h"

// The range of one soul-stone attribute, named by a stone's attribute ids.
struct SoulStonePropertyPo : TableRecord<SoulStonePropertyPo> {
    static constexpr StaticDataMapping Mapping{"SoulStoneProperty"};

#define SOUL_STONE_PROPERTY_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, atbPosition)          \
    COLUMN(std::int32_t, atbId)                \
    COLUMN(std::int32_t, atbValueMin)          \
    COLUMN(std::int32_t, atbValueMax)
    TABLE_COLUMNS(SOUL_STONE_PROPERTY_PO_COLUMNS)
#undef SOUL_STONE_PROPERTY_PO_COLUMNS
};
