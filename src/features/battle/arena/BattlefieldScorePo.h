#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One rank of the arena and battlefield score ladder, in ascending `scoreLimit`: a player's rank is
// the last row whose limit the score (a negative one counting 0) reaches. The awards and the
// score steps are the server's.
struct BattlefieldScorePo : TableRecord<BattlefieldScorePo> {
    static constexpr StaticDataMapping Mapping{"BattlefieldScore"};

#define BATTLEFIELD_SCORE_PO_COLUMNS(COLUMN)          \
    COLUMN(std::int32_t, groupId)                     \
    COLUMN(std::string, groupName)                    \
    COLUMN(std::string, name)                         \
    COLUMN(std::int32_t, scoreLimit)                  \
    COLUMN(std::string, arenaWeekAward)               \
    COLUMN(std::string, flagBattlefieldWeekAward)     \
    COLUMN(std::string, arenaMonthAward)              \
    COLUMN(std::string, flagBattlefieldMonthAward)    \
    COLUMN(std::int32_t, victoryScore)                \
    COLUMN(std::int32_t, failScore)                   \
    COLUMN(std::int32_t, flagBattlefieldVictoryScore) \
    COLUMN(std::int32_t, flagBattlefieldFailScore)    \
    COLUMN(std::string, arenaSeasonAward)             \
    COLUMN(std::string, flagBattlefieldSeasonAward)   \
    COLUMN(std::int32_t, sensonScoreAdjust)
    TABLE_COLUMNS(BATTLEFIELD_SCORE_PO_COLUMNS)
#undef BATTLEFIELD_SCORE_PO_COLUMNS
};
