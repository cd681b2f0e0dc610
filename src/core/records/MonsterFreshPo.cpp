#include "core/records/MonsterFreshPo.h"

#include "core/data/StaticDataManager.h"

const DataFields<MonsterFreshPo>& MonsterFreshPo::Fields() {
    static const DataFields<MonsterFreshPo> fields{
        {"sceneId", &MonsterFreshPo::sceneId},
        {"monsterId", &MonsterFreshPo::monsterId},
        {"sceneFreshId", &MonsterFreshPo::sceneFreshId},
        {"freshSeconds", &MonsterFreshPo::freshSeconds},
        {"x", &MonsterFreshPo::x},
        {"y", &MonsterFreshPo::y},
        {"z", &MonsterFreshPo::z},
        {"groupId", &MonsterFreshPo::groupId},
        {"rotation", &MonsterFreshPo::rotation},
        {"sceneUniqId", &MonsterFreshPo::sceneUniqId},
        {"tag", &MonsterFreshPo::tag},
        {"aiBehavior", &MonsterFreshPo::aiBehavior},
        {"pathName", &MonsterFreshPo::pathName},
        {"pathType", &MonsterFreshPo::pathType},
    };
    return fields;
}

const MonsterFreshPo* MonsterFreshPo::GetMonsterPoByFreshByFind(std::int32_t sceneId,
                                                                std::int32_t monsterId) {
    for (const MonsterFreshPo& point : StaticDataManager::Instance().GetStaticData<MonsterFreshPo>()) {
        if (point.sceneId == sceneId && point.monsterId == monsterId) return &point;
    }
    return nullptr;
}
