#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One skill slot of a clan: its number 1 to 6 and the role level that opens it.
struct SkillSeatPo : TableRecord<SkillSeatPo> {
    static constexpr StaticDataMapping Mapping{"SkillSeat"};

#define SKILL_SEAT_PO_COLUMNS(COLUMN)  \
    COLUMN(std::int32_t, career)       \
    COLUMN(std::int32_t, seat)         \
    COLUMN(std::string, name)          \
    COLUMN(std::int32_t, defaultSkill) \
    COLUMN(std::int32_t, needLv)       \
    COLUMN(std::string, upEffect)
    TABLE_COLUMNS(SKILL_SEAT_PO_COLUMNS)
#undef SKILL_SEAT_PO_COLUMNS
};
