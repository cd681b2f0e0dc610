#pragma once

#include <cstdint>

// One stored choice of the automatic skill release: whether automatic battle may cast the skill.
struct SkillSettingItemVO {
    std::int32_t skillId = 0;
    bool selected = false;

    bool operator==(const SkillSettingItemVO&) const = default;
};
