#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One treasure-point level (id = level): the points it takes to rise to the next, the cost of that
// rise ("id|count" entries at ","; 100002 is copper) and the bonuses the level grants.
struct TreasurePointPo : TableRecord<TreasurePointPo> {
    static constexpr StaticDataMapping Mapping{"TreasurePoint"};

#define TREASURE_POINT_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, nextLevelNeed)   \
    COLUMN(std::string, cost)             \
    COLUMN(std::string, property)
    TABLE_COLUMNS(TREASURE_POINT_PO_COLUMNS)
#undef TREASURE_POINT_PO_COLUMNS
};
