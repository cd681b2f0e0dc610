#include "core/records/MonsterFreshPo.h"

#include "core/data/StaticDataManager.h"

const MonsterFreshPo* MonsterFreshPo::GetMonsterPoByFreshByFind(std::int32_t sceneId,
                                                                std::int32_t monsterId) {
    for (const MonsterFreshPo& point : StaticDataManager::Instance().GetStaticData<MonsterFreshPo>()) {
        if (point.sceneId == sceneId && point.monsterId == monsterId) return &point;
    }
    return nullptr;
}
