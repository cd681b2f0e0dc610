#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One gate of the dragon gate: the gate scene it stands in and its dungeon. Rows of one scene
// follow each other in the order of the gates within it. `rewardDes` lists the gate's reward item
// ids joined by '|', `freward` the one item its card shows; `des` and `BsceneId` are not read.
struct LongmenPo : TableRecord<LongmenPo> {
    static constexpr StaticDataMapping Mapping{"Longmen"};

#define LONGMEN_PO_COLUMNS(COLUMN)  \
    COLUMN(std::int32_t, sceneId)   \
    COLUMN(std::int32_t, dungeonID) \
    COLUMN(std::string, rewardDes)  \
    COLUMN(std::string, freward)    \
    COLUMN(std::string, des)        \
    COLUMN(std::int32_t, BsceneId)
    TABLE_COLUMNS(LONGMEN_PO_COLUMNS)
#undef LONGMEN_PO_COLUMNS
};
