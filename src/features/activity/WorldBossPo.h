/*
 * Describes one row of the "WorldBoss" table as a record whose columns are written once, in a
 * macro list that TABLE_COLUMNS expands. The id is not in the list, as it comes from the base
 * record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A world boss: its kind (1 field lord, 2 forbidden-land lord), levels, place and drops.
struct WorldBossPo : TableRecord<WorldBossPo> {
    static constexpr StaticDataMapping Mapping{"WorldBoss"};

// Each entry pairs a type with a column name. The description packs several texts divided by '|':
// the lords tab shows the first as the level and the second as the place.
#define WORLD_BOSS_PO_COLUMNS(COLUMN)    \
    COLUMN(std::int32_t, type)           \
    COLUMN(std::string, name)            \
    COLUMN(std::string, description)     \
    COLUMN(std::int32_t, minLevel)       \
    COLUMN(std::int32_t, maxLevel)       \
    COLUMN(std::string, image)           \
    COLUMN(std::int32_t, scene)          \
    COLUMN(std::int32_t, monsterGroupId) \
    COLUMN(std::int32_t, bossID)         \
    COLUMN(std::string, refreshTime)     \
    COLUMN(std::string, showAward)       \
    COLUMN(std::int32_t, treasureId)     \
    COLUMN(std::int32_t, maxTreasureNum) \
    COLUMN(std::int32_t, treasureCount)  \
    COLUMN(std::int32_t, treasureTime)   \
    COLUMN(std::int32_t, showHp)
    TABLE_COLUMNS(WORLD_BOSS_PO_COLUMNS)
#undef WORLD_BOSS_PO_COLUMNS
};
