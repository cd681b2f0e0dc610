#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A playable career: sex, attack type, default model and weapon, attributes, effects and creation-screen
// staging.
struct CareerPo : TableRecord<CareerPo> {
    static constexpr StaticDataMapping Mapping{"Career"};

#define CAREER_PO_COLUMNS(COLUMN)            \
    COLUMN(std::string, name)                \
    COLUMN(std::int32_t, sex)                \
    COLUMN(std::int32_t, attactType)         \
    COLUMN(std::int32_t, defaultModel)       \
    COLUMN(std::int32_t, defaultWeapon)      \
    COLUMN(std::string, equip)               \
    COLUMN(std::string, icon)                \
    COLUMN(std::int32_t, mainAtb)            \
    COLUMN(std::string, initAtb)             \
    COLUMN(std::string, lvUpAtb)             \
    COLUMN(std::string, armEffect)           \
    COLUMN(std::string, savvyEffect)         \
    COLUMN(std::string, bodyEffect)          \
    COLUMN(std::string, breathingEffect)     \
    COLUMN(std::string, boneEffect)          \
    COLUMN(std::string, CareerPosition)      \
    COLUMN(std::string, careerIntroduce)     \
    COLUMN(std::string, careerAtb)           \
    COLUMN(std::string, skillPriority)       \
    COLUMN(std::int32_t, attackDistance)     \
    COLUMN(std::int32_t, rollSkillId)        \
    COLUMN(std::string, tipspos)             \
    COLUMN(std::int32_t, createTeXiao1)      \
    COLUMN(std::int32_t, createTeXiao2)      \
    COLUMN(std::string, sunPos)              \
    COLUMN(std::int32_t, facilityvalue)      \
    COLUMN(std::string, createModel)         \
    COLUMN(std::string, adviseSoulStoenSuit) \
    COLUMN(std::string, position)            \
    COLUMN(std::string, rotation)            \
    COLUMN(std::string, positionC)           \
    COLUMN(std::string, CrotationC)          \
    COLUMN(std::string, editImageRole)       \
    COLUMN(std::string, editImageCam)        \
    COLUMN(std::int32_t, editImageSwitch)    \
    COLUMN(std::string, createCharacter)     \
    COLUMN(std::int32_t, isOpen)
    TABLE_COLUMNS(CAREER_PO_COLUMNS)
#undef CAREER_PO_COLUMNS
};
