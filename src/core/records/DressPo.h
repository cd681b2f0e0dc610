#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A fashion item: appearance parts, quality, unlock conditions, treasure points and career.
struct DressPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Dress"};
    static const DataFields<DressPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<DressPo> XmlParse(const std::string& text);

    std::string name;
    std::string description;
    std::int32_t type = 0;
    std::int32_t groupid = 0;
    std::int32_t resourceId = 0;
    std::string textureid;
    std::string faceid;
    std::string eyesocketid;
    std::string eyeballid;
    std::string mouthid;
    std::int32_t useFace = 0;
    std::string imageBig;
    std::int32_t quality = 0;
    std::string imageSmall;
    std::string unlockCondition1;
    std::string unlockCondition2;
    std::string unlockCondition3;
    std::int32_t treasurePoint = 0;
    std::int32_t career = 0;
    std::int32_t showInterval = 0;
    std::int32_t isOpen = 0;
};
