#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One activity of the activity hall's table. Only the columns read outside the hall so far: the
// stove reads its row's weekly opening allowance, the NPC menus an activity's level, team size and
// team target, the examination the NPC of its retrial.
struct GameSystemPo : TableRecord<GameSystemPo> {
    static constexpr StaticDataMapping Mapping{"GameSystem"};

#define GAME_SYSTEM_PO_COLUMNS(COLUMN)   \
    COLUMN(std::string, name)            \
    COLUMN(std::int32_t, recommendTimes) \
    COLUMN(std::int32_t, openLv)         \
    COLUMN(std::int32_t, needPlayerNum)  \
    COLUMN(std::int32_t, teamTarget)     \
    COLUMN(std::int32_t, npcId)
    TABLE_COLUMNS(GAME_SYSTEM_PO_COLUMNS)
#undef GAME_SYSTEM_PO_COLUMNS
};
