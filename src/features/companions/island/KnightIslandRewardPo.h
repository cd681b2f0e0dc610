#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One point of a chamber's practice track. A chamber's rows in table order are its track: the
// start, the 17 reward cells and the big reward (`isEnd` 1).
struct KnightIslandRewardPo : TableRecord<KnightIslandRewardPo> {
    static constexpr StaticDataMapping Mapping{"KnightIslandReward"};

#define KNIGHT_ISLAND_REWARD_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, islandId)              \
    COLUMN(std::int32_t, pointId)               \
    COLUMN(std::string, showItem)               \
    COLUMN(std::string, drop)                   \
    COLUMN(std::int32_t, isEnd)                 \
    COLUMN(std::string, nextPoint)
    TABLE_COLUMNS(KNIGHT_ISLAND_REWARD_PO_COLUMNS)
#undef KNIGHT_ISLAND_REWARD_PO_COLUMNS
};
