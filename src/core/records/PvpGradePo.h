#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A PvP grade: group, name, quality, points needed and promotion award.
struct PvpGradePo : TableRecord<PvpGradePo> {
    static constexpr StaticDataMapping Mapping{"PvpGrade"};

    // Quality 1 to 5: the colour code when isColor, else the name wrapped in that colour; empty
    // for any other quality.
    static std::string GetQualityColorName(int quality, const std::string& name, bool isColor);
    static std::string GetGradeQualityColor(int quality);

#define PVP_GRADE_PO_COLUMNS(COLUMN)     \
    COLUMN(std::int32_t, groupId)        \
    COLUMN(std::string, name)            \
    COLUMN(std::int32_t, quality)        \
    COLUMN(std::int32_t, needGradePoint) \
    COLUMN(std::string, breakAward)
    TABLE_COLUMNS(PVP_GRADE_PO_COLUMNS)
#undef PVP_GRADE_PO_COLUMNS
};
