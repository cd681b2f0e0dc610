#pragma once

#include <cstdint>
#include <string>

// One kill report of a camp battle.
struct CampFightResultVO {
    std::int32_t type = 0;
    std::string name;
    std::int32_t clan = 0;
    std::int32_t gender = 0;
};
