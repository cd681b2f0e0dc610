/*
 * Describes one row of a static table as a struct whose columns are written once, in a macro list
 * handed to TABLE_COLUMNS. The position x, y, z and rotate are floats, pathName and
 * hiddenButtonList are text, and the other columns are 32-bit integers.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// One placed monster or object of a scene, read only from the scene's placement file.
struct SceneDeployEntityRecordPo : TableRecord<SceneDeployEntityRecordPo> {
    static constexpr StaticDataMapping Mapping{"SceneDeployEntityRecord"};

// The list declares nothing by itself: it takes effect when a macro is supplied for COLUMN.
// Entries have no separators, and each line but the last needs its trailing backslash.
#define SCENE_DEPLOY_ENTITY_RECORD_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, groupId)                     \
    COLUMN(std::int32_t, priority)                    \
    COLUMN(std::int32_t, onlyId)                      \
    COLUMN(std::int32_t, dalayEnter)                  \
    COLUMN(std::int32_t, directTrigger)               \
    COLUMN(std::int32_t, monsterid)                   \
    COLUMN(float, rotate)                             \
    COLUMN(std::int32_t, interval)                    \
    COLUMN(std::int32_t, tag)                         \
    COLUMN(std::int32_t, activeRangeSize)             \
    COLUMN(std::int32_t, aiBehaviour)                 \
    COLUMN(std::string, pathName)                     \
    COLUMN(std::int32_t, pathType)                    \
    COLUMN(float, x)                                  \
    COLUMN(float, y)                                  \
    COLUMN(float, z)                                  \
    COLUMN(std::string, hiddenButtonList)
    TABLE_COLUMNS(SCENE_DEPLOY_ENTITY_RECORD_PO_COLUMNS)
#undef SCENE_DEPLOY_ENTITY_RECORD_PO_COLUMNS
};
