#pragma once

#include <cstdint>
#include <vector>

// One life skill of the player.
struct LifeSkillItemVO {
    std::int32_t type = 0;
    std::int32_t lv = 0;
    std::int32_t exp = 0;
    std::int32_t expItemCount = 0;
    std::vector<std::int32_t> ownLifeSkillIdList;
};

// The player's life skills.
struct LifeSkillsVO {
    std::vector<LifeSkillItemVO> lifeSkillItemVOList;

    LifeSkillItemVO* GetLifeSkillVOByType(std::int32_t type);
    const LifeSkillItemVO* GetLifeSkillVOByType(std::int32_t type) const;
};
