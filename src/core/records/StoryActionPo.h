#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A cutscene action, grouped by groupId, lasting durationMs. A plain record with its own id column.
struct StoryActionPo : TableRecord<StoryActionPo, PlainRecord> {
    static constexpr StaticDataMapping Mapping{"StoryAction"};

#define STORY_ACTION_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, id)            \
    COLUMN(std::string, funcType)       \
    COLUMN(std::string, actType)        \
    COLUMN(std::string, specialValue)   \
    COLUMN(std::string, slot)           \
    COLUMN(std::string, angle)          \
    COLUMN(std::string, otherValue)     \
    COLUMN(std::int32_t, groupId)       \
    COLUMN(std::int32_t, durationMs)    \
    COLUMN(std::string, storySound)     \
    COLUMN(std::int32_t, ease)
    TABLE_COLUMNS(STORY_ACTION_PO_COLUMNS)
#undef STORY_ACTION_PO_COLUMNS
};
