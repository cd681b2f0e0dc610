#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/data/TableRecord.h"
#include "host/widgets/Graphic.h"

// One genre skill of a genre's tree: what it costs per level, what it needs first, and the
// breakthrough-cost rows of its breakthroughs.
struct SchoolSkillPo : TableRecord<SchoolSkillPo> {
    static constexpr StaticDataMapping Mapping{"SchoolSkill"};

    // `icon` is "atlas/sprite": the sprite in "SpriteSheet/" + atlas.
    std::optional<host::Sprite> GetSkillIcon() const;

#define SCHOOL_SKILL_PO_COLUMNS(COLUMN)      \
    COLUMN(std::string, name)                \
    COLUMN(std::string, descrip)             \
    COLUMN(std::string, descriptionParam)    \
    COLUMN(std::int32_t, type)               \
    COLUMN(std::int32_t, skillId)            \
    COLUMN(std::string, activeSkillId)       \
    COLUMN(std::string, passiveSkillId)      \
    COLUMN(std::int32_t, maxLv)              \
    COLUMN(std::int32_t, costSchoolPoint)    \
    COLUMN(std::string, icon)                \
    COLUMN(std::int32_t, layer)              \
    COLUMN(std::int32_t, needLv)             \
    COLUMN(std::int32_t, needPreSchoolPoint) \
    COLUMN(std::string, needPreSkill)        \
    COLUMN(std::int32_t, breakLv)            \
    COLUMN(std::string, needGoods)
    TABLE_COLUMNS(SCHOOL_SKILL_PO_COLUMNS)
#undef SCHOOL_SKILL_PO_COLUMNS
};
