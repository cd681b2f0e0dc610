#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// One placed monster or object of a scene, read only from the scene's placement file.
struct SceneDeployEntityRecordPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"SceneDeployEntityRecord"};
    static const DataFields<SceneDeployEntityRecordPo>& Fields();

    std::int32_t groupId = 0;
    std::int32_t priority = 0;
    std::int32_t onlyId = 0;
    std::int32_t dalayEnter = 0;
    std::int32_t directTrigger = 0;
    std::int32_t monsterid = 0;
    float rotate = 0;
    std::int32_t interval = 0;
    std::int32_t tag = 0;
    std::int32_t activeRangeSize = 0;
    std::int32_t aiBehaviour = 0;
    std::string pathName;
    std::int32_t pathType = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    std::string hiddenButtonList;
};
