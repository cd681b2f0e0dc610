#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A team target: the activity, dungeon or task a team or raid group forms for. Rows of one
// targetGroup make one catalog (named after the group's first row); rows of one targetActiveId are
// the variants of one activity. Group 0 stands for every target, group 6 for camp activities.
// PlatformType 1 is a team target, 2 a raid-group target.
struct TeamPo : TableRecord<TeamPo> {
    static constexpr StaticDataMapping Mapping{"Team"};

#define TEAM_PO_COLUMNS(COLUMN)            \
    COLUMN(std::string, targetName)        \
    COLUMN(std::int32_t, targetGroup)      \
    COLUMN(std::int32_t, targetActiveId)   \
    COLUMN(std::string, targetActive)      \
    COLUMN(std::string, tagName)           \
    COLUMN(std::int32_t, system)           \
    COLUMN(std::int32_t, systemPara)       \
    COLUMN(std::int32_t, npcId)            \
    COLUMN(std::int32_t, showMinLv)        \
    COLUMN(std::int32_t, showMaxLv)        \
    COLUMN(std::int32_t, targetMinLvRange) \
    COLUMN(std::int32_t, targetMaxLvRange) \
    COLUMN(std::int32_t, GoToTarget)       \
    COLUMN(std::int32_t, PlatformType)
    TABLE_COLUMNS(TEAM_PO_COLUMNS)
#undef TEAM_PO_COLUMNS
};
