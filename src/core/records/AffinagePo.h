#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A refine level, what it raises the base attributes by, in ten-thousandths, and its title.
struct AffinagePo : TableRecord<AffinagePo> {
    static constexpr StaticDataMapping Mapping{"Affinage"};
#define AFFINAGE_PO_COLUMNS(COLUMN)     \
    COLUMN(std::int32_t, affinageLevel) \
    COLUMN(std::int32_t, propertyRaise) \
    COLUMN(std::string, name)           \
    COLUMN(std::int32_t, cost)          \
    COLUMN(std::int32_t, needQuality)   \
    COLUMN(std::int32_t, itemQuality)
    TABLE_COLUMNS(AFFINAGE_PO_COLUMNS)
#undef AFFINAGE_PO_COLUMNS
};
