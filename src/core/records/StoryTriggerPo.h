#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A cutscene trigger. A plain record with its own id column, parsed by the cutscene controller.
struct StoryTriggerPo {
    static constexpr StaticDataMapping Mapping{"StoryTrigger"};
    static const DataFields<StoryTriggerPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<StoryTriggerPo> XmlParse(const std::string& text);

    std::int32_t id = 0;
    std::int32_t storyId = 0;
    std::string triggerName;
    std::int32_t eventType = 0;
    std::string conditions;
    std::int32_t specialId = 0;
    std::int32_t actionGroup = 0;
    std::int32_t showNpc = 0;
    std::int32_t notSkip = 0;
};
