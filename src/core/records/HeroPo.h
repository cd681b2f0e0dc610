#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A companion hero: evolution, skills, attributes, aptitudes, growth and the staging of its screens.
struct HeroPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Hero"};
    static const DataFields<HeroPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<HeroPo> XmlParse(const std::string& text);

    std::string name;
    std::int32_t tag = 0;
    std::int32_t isShow = 0;
    std::int32_t evolution = 0;
    std::int32_t EatExp = 0;
    std::int32_t Piece = 0;
    std::int32_t needLv = 0;
    std::int32_t evolutionChance = 0;
    std::int32_t divinationEvolutionChance = 0;
    std::string descripe;
    std::int32_t defaultSkill = 0;
    std::int32_t moveSpeed = 0;
    std::int32_t quality = 0;
    std::int32_t god = 0;
    std::int32_t baseType = 0;
    std::int32_t type = 0;
    std::int32_t model = 0;
    std::int32_t namehigh = 0;
    std::string icon;
    std::string heroSkillNum;
    std::string heroSkillList;
    std::string initAtb;
    std::string lvUpAtb;
    std::string armEffect;
    std::string savvyEffect;
    std::string bodyEffect;
    std::string breathingEffect;
    std::string boneEffect;
    std::string defaultAddPoint;
    std::string washCost;
    std::int32_t growRateMin = 0;
    std::int32_t growRateMax = 0;
    std::int32_t attackAptitudeMin = 0;
    std::int32_t defendAptitudeMin = 0;
    std::int32_t fireAptitudeMin = 0;
    std::int32_t lifeAptitudeMin = 0;
    std::int32_t preciseAptitudeMin = 0;
    std::int32_t tenacityAptitudeMin = 0;
    std::int32_t itemId = 0;
    std::string listPosition;
    std::string listScale;
    std::string listCameraPosition;
    std::string recordPosition;
    std::string recordList;
    std::string recordCameraPosition;
    std::string rebirthPosition;
    std::string rebirtScale;
    std::string talk;
    std::int32_t talkRate = 0;
    std::string certainSkill;
    std::string halfBodyPic;
    std::int32_t headInfo = 0;
    std::string ActiveSkill;
    std::string ActiveSkillClient;
};
