#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A life-skill recipe: the item it makes, the kind (`tab`) and the life-skill level it needs.
struct LifeSkillsPo : TableRecord<LifeSkillsPo> {
    static constexpr StaticDataMapping Mapping{"LifeSkills"};

#define LIFE_SKILLS_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, itemId)       \
    COLUMN(std::int32_t, tab)          \
    COLUMN(std::string, tabDescripe)   \
    COLUMN(std::int32_t, needLv)       \
    COLUMN(std::int32_t, makeWeight)
    TABLE_COLUMNS(LIFE_SKILLS_PO_COLUMNS)
#undef LIFE_SKILLS_PO_COLUMNS
};
