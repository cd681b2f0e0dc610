#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A companion skill: the ids of a companion's active and passive skill lists. Type 3 is the manual
// skill whose combat skill (`skillId`) the HUD's companion button casts; a quality-4 skill excludes
// the quality-3 skills of its family (`tag`).
struct HeroSkillPo : TableRecord<HeroSkillPo> {
    static constexpr StaticDataMapping Mapping{"HeroSkill"};

#define HERO_SKILL_PO_COLUMNS(COLUMN)   \
    COLUMN(std::string, name)           \
    COLUMN(std::int32_t, skillLv)       \
    COLUMN(std::int32_t, tag)           \
    COLUMN(std::int32_t, type)          \
    COLUMN(std::int32_t, quality)       \
    COLUMN(std::string, icon)           \
    COLUMN(std::string, descrip)        \
    COLUMN(std::string, descripParam)   \
    COLUMN(std::int32_t, skillId)       \
    COLUMN(std::string, passiveSkillId) \
    COLUMN(std::int32_t, itemId)        \
    COLUMN(std::int32_t, addScore)
    TABLE_COLUMNS(HERO_SKILL_PO_COLUMNS)
#undef HERO_SKILL_PO_COLUMNS
};
