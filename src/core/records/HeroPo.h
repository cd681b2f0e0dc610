#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A companion hero: evolution, skills, attributes, aptitudes, growth and the staging of its screens.
struct HeroPo : TableRecord<HeroPo> {
    static constexpr StaticDataMapping Mapping{"Hero"};

#define HERO_PO_COLUMNS(COLUMN)                     \
    COLUMN(std::string, name)                       \
    COLUMN(std::int32_t, tag)                       \
    COLUMN(std::int32_t, isShow)                    \
    COLUMN(std::int32_t, evolution)                 \
    COLUMN(std::int32_t, EatExp)                    \
    COLUMN(std::int32_t, Piece)                     \
    COLUMN(std::int32_t, needLv)                    \
    COLUMN(std::int32_t, evolutionChance)           \
    COLUMN(std::int32_t, divinationEvolutionChance) \
    COLUMN(std::string, descripe)                   \
    COLUMN(std::int32_t, defaultSkill)              \
    COLUMN(std::int32_t, moveSpeed)                 \
    COLUMN(std::int32_t, quality)                   \
    COLUMN(std::int32_t, god)                       \
    COLUMN(std::int32_t, baseType)                  \
    COLUMN(std::int32_t, type)                      \
    COLUMN(std::int32_t, model)                     \
    COLUMN(std::int32_t, namehigh)                  \
    COLUMN(std::string, icon)                       \
    COLUMN(std::string, heroSkillNum)               \
    COLUMN(std::string, heroSkillList)              \
    COLUMN(std::string, initAtb)                    \
    COLUMN(std::string, lvUpAtb)                    \
    COLUMN(std::string, armEffect)                  \
    COLUMN(std::string, savvyEffect)                \
    COLUMN(std::string, bodyEffect)                 \
    COLUMN(std::string, breathingEffect)            \
    COLUMN(std::string, boneEffect)                 \
    COLUMN(std::string, defaultAddPoint)            \
    COLUMN(std::string, washCost)                   \
    COLUMN(std::int32_t, growRateMin)               \
    COLUMN(std::int32_t, growRateMax)               \
    COLUMN(std::int32_t, attackAptitudeMin)         \
    COLUMN(std::int32_t, defendAptitudeMin)         \
    COLUMN(std::int32_t, fireAptitudeMin)           \
    COLUMN(std::int32_t, lifeAptitudeMin)           \
    COLUMN(std::int32_t, preciseAptitudeMin)        \
    COLUMN(std::int32_t, tenacityAptitudeMin)       \
    COLUMN(std::int32_t, itemId)                    \
    COLUMN(std::string, listPosition)               \
    COLUMN(std::string, listScale)                  \
    COLUMN(std::string, listCameraPosition)         \
    COLUMN(std::string, recordPosition)             \
    COLUMN(std::string, recordList)                 \
    COLUMN(std::string, recordCameraPosition)       \
    COLUMN(std::string, rebirthPosition)            \
    COLUMN(std::string, rebirtScale)                \
    COLUMN(std::string, talk)                       \
    COLUMN(std::int32_t, talkRate)                  \
    COLUMN(std::string, certainSkill)               \
    COLUMN(std::string, halfBodyPic)                \
    COLUMN(std::int32_t, headInfo)                  \
    COLUMN(std::string, ActiveSkill)                \
    COLUMN(std::string, ActiveSkillClient)
    TABLE_COLUMNS(HERO_PO_COLUMNS)
#undef HERO_PO_COLUMNS
};
