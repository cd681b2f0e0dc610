#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A refine level (the row's id is the level + 1), what it raises the base attributes by, in
// ten-thousandths, its title, and what refining an item at this level asks: the role level, the
// copper, the sacrifice's quality.
struct AffinagePo : TableRecord<AffinagePo> {
    static constexpr StaticDataMapping Mapping{"Affinage"};
#define AFFINAGE_PO_COLUMNS(COLUMN)     \
    COLUMN(std::int32_t, affinageLevel) \
    COLUMN(std::int32_t, propertyRaise) \
    COLUMN(std::string, name)           \
    COLUMN(std::int32_t, needLevel)     \
    COLUMN(std::int32_t, cost)          \
    COLUMN(std::int32_t, needQuality)   \
    COLUMN(std::int32_t, itemQuality)
    TABLE_COLUMNS(AFFINAGE_PO_COLUMNS)
#undef AFFINAGE_PO_COLUMNS
};
