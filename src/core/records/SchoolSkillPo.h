#pragma once

#include <cstdint>

#include "core/data/TableRecord.h"

// A genre skill: the genre row it belongs to (`type`, a `SchoolPo` id) and its base level cap.
struct SchoolSkillPo : TableRecord<SchoolSkillPo> {
    static constexpr StaticDataMapping Mapping{"SchoolSkill"};

#define SCHOOL_SKILL_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, type)          \
    COLUMN(std::int32_t, maxLv)
    TABLE_COLUMNS(SCHOOL_SKILL_PO_COLUMNS)
#undef SCHOOL_SKILL_PO_COLUMNS
};
