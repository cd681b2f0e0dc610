#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A robot player that fills battlefields and scenes.
struct RobotPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Robot"};
    static const DataFields<RobotPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<RobotPo> XmlParse(const std::string& text);

    std::string name;
    std::int32_t school = 0;
    std::int32_t minIv = 0;
    std::int32_t schoolId = 0;
    std::int32_t death = 0;
    std::int32_t revive = 0;
    std::int32_t lv = 0;
    std::int32_t campId = 0;
    std::int32_t careerId = 0;
    std::int32_t model = 0;
    std::int32_t weaponAvatar = 0;
    std::string skillList;
    std::string batAttrExp;
    std::int32_t battlefieldType = 0;
    std::string pointInterval;
    std::string levelMapId;
};
