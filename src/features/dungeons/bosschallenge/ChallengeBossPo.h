#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A challenge boss: its dungeon, the server level it needs, its reward preview, the monster shown
// in the window's preview (with the model's placement), its head and its daily show windows.
struct ChallengeBossPo : TableRecord<ChallengeBossPo> {
    static constexpr StaticDataMapping Mapping{"ChallengeBoss"};

#define CHALLENGE_BOSS_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, dungeonId)       \
    COLUMN(std::string, name)             \
    COLUMN(std::int32_t, needLv)          \
    COLUMN(std::string, awardPreview)     \
    COLUMN(std::int32_t, showNpcId)       \
    COLUMN(std::string, showHead)         \
    COLUMN(std::string, showTime)         \
    COLUMN(std::string, position)         \
    COLUMN(std::string, rotation)         \
    COLUMN(std::string, scale)
    TABLE_COLUMNS(CHALLENGE_BOSS_PO_COLUMNS)
#undef CHALLENGE_BOSS_PO_COLUMNS
};
