#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A growth task under a chapter subtitle.
struct GrowTaskPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"GrowTask"};
    static const DataFields<GrowTaskPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<GrowTaskPo> XmlParse(const std::string& text);

    std::int32_t subtitlesId = 0;
    std::string name;
    std::string icon;
    std::string description;
    std::int32_t taskcondition = 0;
    std::int32_t taskConditionNum = 0;
    std::int32_t para1 = 0;
    std::string para2;
    std::string para3;
    std::string strongerId;
    std::string taskAward;
    std::string subtitleAward;
};
