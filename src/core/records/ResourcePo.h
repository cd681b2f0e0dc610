#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// One resource of the resource table: what a resource id loads (its type and path), and the
// attachment and mount values the world reads.
struct ResourcePo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Resource"};
    static const DataFields<ResourcePo>& Fields();
    static std::vector<ResourcePo> XmlParse(const std::string& text);

    std::string name;
    std::string profab;
    std::string bonePath;
    std::int32_t type = 0;
    std::int32_t animation = 0;
    std::int32_t visualTime = 0;
    std::string horsePos;
    std::string horseRide;
    std::int32_t horseNameHeight = 0;
    std::int32_t damageHeight = 0;
    std::int32_t cameraHeight = 0;
};
