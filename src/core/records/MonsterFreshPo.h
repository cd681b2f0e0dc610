/*
 * Declares one row of the MonsterFresh table, with its columns written once as a macro list, plus
 * a lookup that leads from a scene and monster pair to a row.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A monster refresh point.
struct MonsterFreshPo : TableRecord<MonsterFreshPo> {
    static constexpr StaticDataMapping Mapping{"MonsterFresh"};
    // The first refresh point of the table for the scene and monster, or nullptr.
    static const MonsterFreshPo* GetMonsterPoByFreshByFind(std::int32_t sceneId, std::int32_t monsterId);

#define MONSTER_FRESH_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, sceneId)        \
    COLUMN(std::int32_t, monsterId)      \
    COLUMN(std::int32_t, sceneFreshId)   \
    COLUMN(std::int32_t, freshSeconds)   \
    COLUMN(std::int32_t, x)              \
    COLUMN(std::int32_t, y)              \
    COLUMN(std::int32_t, z)              \
    COLUMN(std::int32_t, groupId)        \
    COLUMN(std::int32_t, rotation)       \
    COLUMN(std::int32_t, sceneUniqId)    \
    COLUMN(std::int32_t, tag)            \
    COLUMN(std::int32_t, aiBehavior)     \
    COLUMN(std::string, pathName)        \
    COLUMN(std::int32_t, pathType)
    // The column list is expanded here, so this line has to stay above the #undef that removes the
    // list's name.
    TABLE_COLUMNS(MONSTER_FRESH_PO_COLUMNS)
#undef MONSTER_FRESH_PO_COLUMNS
};
