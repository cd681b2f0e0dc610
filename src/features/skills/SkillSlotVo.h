#pragma once

#include <cstdint>

// One skill slot of the player as the server reports it: slot 1 holds the base attack, 2 to 5 the
// four skill buttons.
struct SkillSlotVo {
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::int32_t skillId = 0;
};
