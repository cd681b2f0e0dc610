#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One stone chamber of the companion island, ordered by id (1 to 24): its name, the descriptions
// and the quest and school skill of each school, its rewards and the scene a chamber visit goes to.
struct KnightIslandPo : TableRecord<KnightIslandPo> {
    static constexpr StaticDataMapping Mapping{"KnightIsland"};

#define KNIGHT_ISLAND_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)            \
    COLUMN(std::string, text)            \
    COLUMN(std::int32_t, val)            \
    COLUMN(std::string, ordinaryReward)  \
    COLUMN(std::string, rareReward)      \
    COLUMN(std::string, copperListDrop)  \
    COLUMN(std::string, silverListDrop)  \
    COLUMN(std::string, goldListDrop)    \
    COLUMN(std::string, awardListDrop)   \
    COLUMN(std::string, unlockTaskId)    \
    COLUMN(std::string, icon)            \
    COLUMN(std::string, pic)             \
    COLUMN(std::string, schoolSkillId)   \
    COLUMN(std::int32_t, sceneId)
    TABLE_COLUMNS(KNIGHT_ISLAND_PO_COLUMNS)
#undef KNIGHT_ISLAND_PO_COLUMNS
};
