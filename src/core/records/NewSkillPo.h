#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"
#include "host/widgets/Graphic.h"

// A skill, or a school variant of one (`skillType` 2 with its `baseSkillId`).
struct NewSkillPo : TableRecord<NewSkillPo> {
    static constexpr StaticDataMapping Mapping{"NewSkill"};

    // The sprite `icon` of the clan's skill-icon atlas; a clan outside 1 to 6 looks in "SpriteSheet/"
    // alone.
    std::optional<host::Sprite> GetSkillIcon(int clan) const;
    // The quality background and frame a skill is shown in: "quality_bg_1" and "quality_icon_1" of
    // "SpriteSheet/common_ui".
    static std::optional<host::Sprite> GetDefaultQualityBgSprite();
    static std::optional<host::Sprite> GetDefaultQualityIconSprite();

#define NEW_SKILL_PO_COLUMNS(COLUMN)      \
    COLUMN(std::string, name)             \
    COLUMN(std::string, icon)             \
    COLUMN(std::string, descrip)          \
    COLUMN(std::string, descripParam)     \
    COLUMN(std::string, upDescrip)        \
    COLUMN(std::int32_t, baseSkillId)     \
    COLUMN(std::int32_t, nextSkill)       \
    COLUMN(std::int32_t, isNormalAttack)  \
    COLUMN(std::int32_t, skillCd)         \
    COLUMN(std::int32_t, skillType)       \
    COLUMN(std::int32_t, career)          \
    COLUMN(std::int32_t, needLv)          \
    COLUMN(std::int32_t, hurtType)        \
    COLUMN(std::int32_t, hurtPercent)     \
    COLUMN(std::int32_t, hurtPercentUp)   \
    COLUMN(std::int32_t, hurtValue)       \
    COLUMN(std::int32_t, hurtValueUp)     \
    COLUMN(std::int32_t, chooseType)      \
    COLUMN(std::int32_t, chooseRange)     \
    COLUMN(std::int32_t, hurtEffectType)  \
    COLUMN(std::int32_t, hurtEffectRange) \
    COLUMN(std::int32_t, selfBuffId)      \
    COLUMN(std::int32_t, targetBuffId)    \
    COLUMN(std::int32_t, hatredValue)     \
    COLUMN(std::int32_t, showInterface)   \
    COLUMN(std::int32_t, skillTargetType) \
    COLUMN(std::int32_t, priority)        \
    COLUMN(std::int32_t, showEffect)      \
    COLUMN(std::int32_t, isFreeCast)      \
    COLUMN(std::int32_t, hintsID)         \
    COLUMN(std::string, script)           \
    COLUMN(std::string, scriptParam)      \
    COLUMN(std::string, stiffType)        \
    COLUMN(std::int32_t, effectShow)
    TABLE_COLUMNS(NEW_SKILL_PO_COLUMNS)
#undef NEW_SKILL_PO_COLUMNS
};
