/*
 * Declares the row type of the per-level settings. A single macro list gives the type and name of
 * each column, and TABLE_COLUMNS expands it into the struct's members. Costs, drops and awards
 * held as text stay unparsed here, because this struct, unlike NewItemPo, has no Load of its own.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// One role level (the id is the level): experience and the per-level costs, limits and awards of many
// features.
struct NewLvConfigPo : TableRecord<NewLvConfigPo> {
    // Static and constexpr, so it belongs to the type and takes no room in a row. Its text lacks
    // the "Po" ending of the struct, so the two names are not interchangeable.
    static constexpr StaticDataMapping Mapping{"NewLvConfig"};

// Whole-number columns are signed 32-bit, so an exp value above 2147483647 does not fit. The id
// that serves as the level is not in this list. Adding a column here also calls for an entry in
// NewLvConfigPo::Fields.
#define NEW_LV_CONFIG_PO_COLUMNS(COLUMN)               \
    COLUMN(std::int32_t, exp)                          \
    COLUMN(std::int32_t, trainSkillExp)                \
    COLUMN(std::int32_t, heroExp)                      \
    COLUMN(std::int32_t, heroExpBack)                  \
    COLUMN(std::int32_t, usePet)                       \
    COLUMN(std::int32_t, needTask)                     \
    COLUMN(std::int32_t, schoolPointExchangeMax)       \
    COLUMN(std::int32_t, awardSchoolPoint)             \
    COLUMN(std::int32_t, skillUpMax)                   \
    COLUMN(std::int32_t, skillUpCostSilver)            \
    COLUMN(std::int32_t, skillUpCostExperience)        \
    COLUMN(std::int32_t, lifeSkillMax)                 \
    COLUMN(std::int32_t, lifeSkilItem)                 \
    COLUMN(std::int32_t, lifeSkillCostEnergy)          \
    COLUMN(std::int32_t, lifeSkillExp)                 \
    COLUMN(std::int32_t, lifeSkillAddHp)               \
    COLUMN(std::string, lifeSkillBreakCost1)           \
    COLUMN(std::string, lifeSkillBreakCost2)           \
    COLUMN(std::string, lifeSkillBreakCost3)           \
    COLUMN(std::string, lifeSkillBreakCost4)           \
    COLUMN(std::string, lifeSkillBreakCost5)           \
    COLUMN(std::string, lifeSkillBreakCost6)           \
    COLUMN(std::string, equipWashCost)                 \
    COLUMN(std::string, equipRemakeCost)               \
    COLUMN(std::int32_t, skillSeatRatio)               \
    COLUMN(std::int32_t, lvExpParam)                   \
    COLUMN(std::int32_t, arenaVictoryAward)            \
    COLUMN(std::int32_t, arenaAwardDayLimit)           \
    COLUMN(std::int32_t, flagbattlefieldVictoryAward)  \
    COLUMN(std::int32_t, flagbattlefieldAwardDayLimit) \
    COLUMN(std::string, hundred_Goust_Drop)            \
    COLUMN(std::int32_t, treasure_Map_Scene)           \
    COLUMN(std::int32_t, dstgExp)                      \
    COLUMN(std::int32_t, doubleExpItemAdd)             \
    COLUMN(std::int32_t, doubleExpItemLimit)           \
    COLUMN(std::string, lvUpAward)                     \
    COLUMN(std::string, baiQiVictoryAward)             \
    COLUMN(std::string, baiQiFailAward)                \
    COLUMN(std::string, baiQiExtraAward)               \
    COLUMN(std::string, baiQiExtraFailAward)           \
    COLUMN(std::string, impartAward)                   \
    COLUMN(std::string, soulStoneSeatLvupCost)         \
    COLUMN(std::int32_t, maxEquipPowerLevel)           \
    COLUMN(std::string, fortune)                       \
    COLUMN(std::int32_t, wildMonsterExpLimit)
    // The list's name is passed without arguments and is expanded inside TABLE_COLUMNS, which
    // supplies the COLUMN macro. Removing the name before this line would leave the struct without
    // its members.
    TABLE_COLUMNS(NEW_LV_CONFIG_PO_COLUMNS)
#undef NEW_LV_CONFIG_PO_COLUMNS
};
