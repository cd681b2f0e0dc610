#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One dreamland challenge: its name, the level every difficulty needs, and per difficulty (up to
// three, easy first) its dungeon, three preview rewards and team target. The row's id is its
// 1-based place in the table, which the menu numbers its entries by.
struct ArmoryPo : TableRecord<ArmoryPo> {
    static constexpr StaticDataMapping Mapping{"Armory"};

#define ARMORY_PO_COLUMNS(COLUMN)    \
    COLUMN(std::string, name)        \
    COLUMN(std::int32_t, needLevel)  \
    COLUMN(std::string, description) \
    COLUMN(std::string, dungeonId)   \
    COLUMN(std::string, image)       \
    COLUMN(std::string, dropList)    \
    COLUMN(std::string, teamTargetId)
    TABLE_COLUMNS(ARMORY_PO_COLUMNS)
#undef ARMORY_PO_COLUMNS
};
