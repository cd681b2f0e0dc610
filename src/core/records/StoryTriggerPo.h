#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A cutscene trigger. A plain record with its own id column, parsed by the cutscene controller.
struct StoryTriggerPo : TableRecord<StoryTriggerPo, PlainRecord> {
    static constexpr StaticDataMapping Mapping{"StoryTrigger"};

#define STORY_TRIGGER_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, id)             \
    COLUMN(std::int32_t, storyId)        \
    COLUMN(std::string, triggerName)     \
    COLUMN(std::int32_t, eventType)      \
    COLUMN(std::string, conditions)      \
    COLUMN(std::int32_t, specialId)      \
    COLUMN(std::int32_t, actionGroup)    \
    COLUMN(std::int32_t, showNpc)        \
    COLUMN(std::int32_t, notSkip)
    TABLE_COLUMNS(STORY_TRIGGER_PO_COLUMNS)
#undef STORY_TRIGGER_PO_COLUMNS
};
