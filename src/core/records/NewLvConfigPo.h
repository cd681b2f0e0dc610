#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// One role level (the id is the level): experience and the per-level costs, limits and awards of many
// features.
struct NewLvConfigPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"NewLvConfig"};
    static const DataFields<NewLvConfigPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<NewLvConfigPo> XmlParse(const std::string& text);

    std::int32_t exp = 0;
    std::int32_t trainSkillExp = 0;
    std::int32_t heroExp = 0;
    std::int32_t heroExpBack = 0;
    std::int32_t usePet = 0;
    std::int32_t needTask = 0;
    std::int32_t schoolPointExchangeMax = 0;
    std::int32_t awardSchoolPoint = 0;
    std::int32_t skillUpMax = 0;
    std::int32_t skillUpCostSilver = 0;
    std::int32_t skillUpCostExperience = 0;
    std::int32_t lifeSkillMax = 0;
    std::int32_t lifeSkilItem = 0;
    std::int32_t lifeSkillCostEnergy = 0;
    std::int32_t lifeSkillExp = 0;
    std::int32_t lifeSkillAddHp = 0;
    std::string lifeSkillBreakCost1;
    std::string lifeSkillBreakCost2;
    std::string lifeSkillBreakCost3;
    std::string lifeSkillBreakCost4;
    std::string lifeSkillBreakCost5;
    std::string lifeSkillBreakCost6;
    std::string equipWashCost;
    std::string equipRemakeCost;
    std::int32_t skillSeatRatio = 0;
    std::int32_t lvExpParam = 0;
    std::int32_t arenaVictoryAward = 0;
    std::int32_t arenaAwardDayLimit = 0;
    std::int32_t flagbattlefieldVictoryAward = 0;
    std::int32_t flagbattlefieldAwardDayLimit = 0;
    std::string hundred_Goust_Drop;
    std::int32_t treasure_Map_Scene = 0;
    std::int32_t dstgExp = 0;
    std::int32_t doubleExpItemAdd = 0;
    std::int32_t doubleExpItemLimit = 0;
    std::string lvUpAward;
    std::string baiQiVictoryAward;
    std::string baiQiFailAward;
    std::string baiQiExtraAward;
    std::string baiQiExtraFailAward;
    std::string impartAward;
    std::string soulStoneSeatLvupCost;
    std::int32_t maxEquipPowerLevel = 0;
    std::string fortune;
    std::int32_t wildMonsterExpLimit = 0;
};
