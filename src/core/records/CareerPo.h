#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A playable career: sex, attack type, default model and weapon, attributes, effects and creation-screen
// staging.
struct CareerPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Career"};
    static const DataFields<CareerPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<CareerPo> XmlParse(const std::string& text);

    std::string name;
    std::int32_t sex = 0;
    std::int32_t attactType = 0;
    std::int32_t defaultModel = 0;
    std::int32_t defaultWeapon = 0;
    std::string equip;
    std::string icon;
    std::int32_t mainAtb = 0;
    std::string initAtb;
    std::string lvUpAtb;
    std::string armEffect;
    std::string savvyEffect;
    std::string bodyEffect;
    std::string breathingEffect;
    std::string boneEffect;
    std::string CareerPosition;
    std::string careerIntroduce;
    std::string careerAtb;
    std::string skillPriority;
    std::int32_t attackDistance = 0;
    std::int32_t rollSkillId = 0;
    std::string tipspos;
    std::int32_t createTeXiao1 = 0;
    std::int32_t createTeXiao2 = 0;
    std::string sunPos;
    std::int32_t facilityvalue = 0;
    std::string createModel;
    std::string adviseSoulStoenSuit;
    std::string position;
    std::string rotation;
    std::string positionC;
    std::string CrotationC;
    std::string editImageRole;
    std::string editImageCam;
    std::int32_t editImageSwitch = 0;
    std::string createCharacter;
    std::int32_t isOpen = 0;
};
