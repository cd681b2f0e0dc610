#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A cutscene action, grouped by groupId, lasting durationMs. A plain record with its own id column.
struct StoryActionPo {
    static constexpr StaticDataMapping Mapping{"StoryAction"};
    static const DataFields<StoryActionPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<StoryActionPo> XmlParse(const std::string& text);

    std::int32_t id = 0;
    std::string funcType;
    std::string actType;
    std::string specialValue;
    std::string slot;
    std::string angle;
    std::string otherValue;
    std::int32_t groupId = 0;
    std::int32_t durationMs = 0;
    std::string storySound;
    std::int32_t ease = 0;
};
