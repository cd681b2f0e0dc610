#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A passive skill of a genre, listed by name and description on the locked genre page.
struct PassiveSkillPo : TableRecord<PassiveSkillPo> {
    static constexpr StaticDataMapping Mapping{"PassiveSkill"};

#define PASSIVE_SKILL_PO_COLUMNS(COLUMN)  \
    COLUMN(std::string, name)             \
    COLUMN(std::string, descrip)          \
    COLUMN(std::string, triggerCondition) \
    COLUMN(std::string, effect)           \
    COLUMN(std::int32_t, triggerChance)   \
    COLUMN(std::int32_t, triggerCd)
    TABLE_COLUMNS(PASSIVE_SKILL_PO_COLUMNS)
#undef PASSIVE_SKILL_PO_COLUMNS
};
