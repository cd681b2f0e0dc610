#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A monster refresh point.
struct MonsterFreshPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"MonsterFresh"};
    static const DataFields<MonsterFreshPo>& Fields();
    // The first refresh point of the table for the scene and monster, or nullptr.
    static const MonsterFreshPo* GetMonsterPoByFreshByFind(std::int32_t sceneId, std::int32_t monsterId);

    std::int32_t sceneId = 0;
    std::int32_t monsterId = 0;
    std::int32_t sceneFreshId = 0;
    std::int32_t freshSeconds = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::int32_t groupId = 0;
    std::int32_t rotation = 0;
    std::int32_t sceneUniqId = 0;
    std::int32_t tag = 0;
    std::int32_t aiBehavior = 0;
    std::string pathName;
    std::int32_t pathType = 0;
};
