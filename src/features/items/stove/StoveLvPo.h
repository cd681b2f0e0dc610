#pragma once

#include <cstdint>

#include "core/data/TableRecord.h"

// One stove level (the row id): the experience that fills it, its bonuses and the role level it
// needs.
struct StoveLvPo : TableRecord<StoveLvPo> {
    static constexpr StaticDataMapping Mapping{"StoveLv"};

#define STOVE_LV_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, stoveExp)  \
    COLUMN(std::int32_t, expAdd)    \
    COLUMN(std::int32_t, itemAdd)   \
    COLUMN(std::int32_t, needPlayerLv)
    TABLE_COLUMNS(STOVE_LV_PO_COLUMNS)
#undef STOVE_LV_PO_COLUMNS
};
