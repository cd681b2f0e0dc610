#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A gateway between scenes.
struct GatewayPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Gateway"};
    static const DataFields<GatewayPo>& Fields();

    std::string name;
    std::int32_t sceneId = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::int32_t targetSceneId = 0;
    std::int32_t targetSceneX = 0;
    std::int32_t targetSceneY = 0;
    std::int32_t targetSceneZ = 0;
    std::int32_t roleToward = 0;
    std::int32_t type = 0;
    std::int32_t monsterId = 0;
    std::int32_t monsterLv = 0;
    std::string transferFunction;
    std::string color;
};
