#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A dialogue line of an event, shown in textOrder order.
struct NewLinesPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"NewLines"};
    static const DataFields<NewLinesPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<NewLinesPo> XmlParse(const std::string& text);

    std::int32_t eventId = 0;
    std::int32_t linesType = 0;
    std::string npcIcon;
    std::string npcName;
    std::int32_t textOrder = 0;
    std::string lines;
    std::string voice;
    std::string position;
    std::string rotation;
    std::string scale;
    std::int32_t duringSec = 0;
};
