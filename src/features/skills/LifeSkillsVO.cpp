/*
 * Finds a life skill by a linear scan: the first entry of the type wins, and an unknown type gives
 * null.
 */
#include "features/skills/LifeSkillsVO.h"

#include <utility>

const LifeSkillItemVO* LifeSkillsVO::GetLifeSkillVOByType(std::int32_t type) const {
    for (const LifeSkillItemVO& item : lifeSkillItemVOList) {
        if (item.type == type) return &item;
    }
    return nullptr;
}

LifeSkillItemVO* LifeSkillsVO::GetLifeSkillVOByType(std::int32_t type) {
    return const_cast<LifeSkillItemVO*>(std::as_const(*this).GetLifeSkillVOByType(type));
}
