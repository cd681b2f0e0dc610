#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A making recipe: the career and recipe level it is listed under, its name, the extra item of the
// advanced making ("item|count"), the copper it costs, its materials ("item|count" pairs joined by
// ",") and its possible results (entries beginning with an item id before a "|"; the first is the
// recipe's icon).
struct EquipMakePo : TableRecord<EquipMakePo> {
    static constexpr StaticDataMapping Mapping{"EquipMake"};
#define EQUIP_MAKE_PO_COLUMNS(COLUMN)  \
    COLUMN(std::int32_t, career)       \
    COLUMN(std::int32_t, lv)           \
    COLUMN(std::int32_t, itemLv)       \
    COLUMN(std::string, name)          \
    COLUMN(std::string, powerMakeCost) \
    COLUMN(std::int32_t, costMoney)    \
    COLUMN(std::string, costItems)     \
    COLUMN(std::string, awardItems)
    TABLE_COLUMNS(EQUIP_MAKE_PO_COLUMNS)
#undef EQUIP_MAKE_PO_COLUMNS
};
