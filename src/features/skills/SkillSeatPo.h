#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/IdValueVO.h"

#include "core/data/TableRecord.h"

// One skill slot of a clan: its number 1 to 6, the role level that opens it and the pairs of
// `upEffect` ("a|b" items, ","-separated), read once when the table loads.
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

    std::vector<IdValueVO<std::int32_t, std::int32_t>> upEffectList;

    void Load() override;
};
