#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A PvP grade: group, name, quality, points needed and promotion award.
struct PvpGradePo : public DataModel {
    static constexpr StaticDataMapping Mapping{"PvpGrade"};
    static const DataFields<PvpGradePo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<PvpGradePo> XmlParse(const std::string& text);

    // Quality 1 to 5: the colour code when isColor, else the name wrapped in that colour; empty
    // for any other quality.
    static std::string GetQualityColorName(int quality, const std::string& name, bool isColor);
    static std::string GetGradeQualityColor(int quality);

    std::int32_t groupId = 0;
    std::string name;
    std::int32_t quality = 0;
    std::int32_t needGradePoint = 0;
    std::string breakAward;
};
