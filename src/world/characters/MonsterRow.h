#pragma once

#include <cstdint>

#include "core/data/StaticDataManager.h"
#include "core/records/NewMonsterPo.h"

// The monster table's row of a character's template id; none when the table has no such row.
inline const NewMonsterPo* MonsterRowOf(std::int32_t monsterTemplateId) {
    return StaticDataManager::Instance().GetStaticData<NewMonsterPo>(monsterTemplateId);
}
