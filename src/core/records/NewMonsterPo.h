#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A monster or NPC: name, model, level, speed, skills, AI, drops, ranges, kind and story settings.
struct NewMonsterPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"NewMonster"};
    static const DataFields<NewMonsterPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<NewMonsterPo> XmlParse(const std::string& text);

    std::string name;
    std::int32_t model = 0;
    std::int32_t showNpc = 0;
    std::int32_t showName = 0;
    std::string smallImg;
    std::string bigImg;
    std::string idleText;
    std::int32_t speed = 0;
    std::int32_t lv = 0;
    std::int32_t exp = 0;
    std::string skillList;
    std::string aiList;
    std::string passiveSkillList;
    std::int32_t propertyType = 0;
    std::string batAttrExp;
    std::string monsterDrop;
    std::string monsterExtraDrop;
    std::int32_t functionIcon = 0;
    std::string function;
    std::int32_t enterPercent = 0;
    std::int32_t fuBenID = 0;
    std::int32_t gameSystemId = 0;
    std::string functionName;
    std::int32_t sightRange = 0;
    std::int32_t patrolRange = 0;
    std::int32_t traceRange = 0;
    std::int32_t monsterType = 0;
    std::int32_t sceneId = 0;
    std::int32_t subType = 0;
    std::int32_t CampType = 0;
    std::int32_t npcType = 0;
    std::int32_t treasureBuff = 0;
    std::string voice;
    std::string talk;
    std::int32_t talkRate = 0;
    std::string monsterTeamDrop;
    std::int32_t collectTime = 0;
    std::int32_t HitRange = 0;
    std::int32_t bloodBarNum = 0;
    std::string miniMapIcon;
    std::int32_t deathExpression = 0;
    std::int32_t debuffResistance = 0;
    std::string description;
    std::int32_t storyUiDelay = 0;
    std::int32_t storyUiMiss = 0;
    std::int32_t storyNameDelay = 0;
    std::int32_t storyNameMiss = 0;
    std::string immuneBuffTag;
    std::string pathWay;
    std::string speciality;
    std::string customMat;
    std::string size;
    std::string aura;
    std::int32_t eventId = 0;
    std::int32_t isSafeRecovery = 0;
    std::int32_t turn = 0;
    std::int32_t namehigh = 0;
    std::int32_t isGroupHatred = 0;
    std::string script;
    std::string scriptParam;
    std::string debutType;
    std::int32_t delayRefresh = 0;
    std::string hitStiff;
    std::int32_t sceneGuidance = 0;
    std::string guidanceParm;
    std::int32_t storyType = 0;
    std::int32_t StoryClan = 0;
    std::string StoryDes;
    std::string StorySkillList;
    std::int32_t isWildMonster = 0;
    std::string collectEvent;
    std::int32_t npcListNum = 0;
};
