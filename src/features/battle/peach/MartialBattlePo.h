#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One peach-garden battle scene. The client reads the scene and the three phase lengths
// (milliseconds: peace, preparation, battle); the refreshes, keys, chests and awards are the
// server's.
struct MartialBattlePo : TableRecord<MartialBattlePo> {
    static constexpr StaticDataMapping Mapping{"MartialBattle"};

#define MARTIAL_BATTLE_PO_COLUMNS(COLUMN)  \
    COLUMN(std::int32_t, sceneId)          \
    COLUMN(std::int32_t, peaceTime)        \
    COLUMN(std::int32_t, prepareTime)      \
    COLUMN(std::int32_t, lastTime)         \
    COLUMN(std::int32_t, refreshTime)      \
    COLUMN(std::int32_t, refreshCount)     \
    COLUMN(std::string, monster)           \
    COLUMN(std::int32_t, silverKeyMonster) \
    COLUMN(std::int32_t, silverKeyNpc)     \
    COLUMN(std::int32_t, silverKeyBuff)    \
    COLUMN(std::int32_t, goldKeyMonster)   \
    COLUMN(std::int32_t, goldKeyNpc)       \
    COLUMN(std::int32_t, goldKeyBuff)      \
    COLUMN(std::int32_t, treasureMonster)  \
    COLUMN(std::int32_t, treasureLimit)    \
    COLUMN(std::int32_t, tokenNpc)         \
    COLUMN(std::int32_t, sceneBuff)        \
    COLUMN(std::string, sceneAward)
    TABLE_COLUMNS(MARTIAL_BATTLE_PO_COLUMNS)
#undef MARTIAL_BATTLE_PO_COLUMNS
};
