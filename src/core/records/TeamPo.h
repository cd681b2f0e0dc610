#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A team target: the activity a team forms for, and the level range in which it is offered.
struct TeamPo : TableRecord<TeamPo> {
    static constexpr StaticDataMapping Mapping{"Team"};

#define TEAM_PO_COLUMNS(COLUMN)     \
    COLUMN(std::string, name)       \
    COLUMN(std::int32_t, showMinLv) \
    COLUMN(std::int32_t, showMaxLv)
    TABLE_COLUMNS(TEAM_PO_COLUMNS)
#undef TEAM_PO_COLUMNS
};
