#pragma once

#include <cstdint>

// The socketed gem a quick level-up raises: the equipment slot 1 to 8 and the hole 1 to 3.
struct GemQuickUpLevelVO {
    std::int32_t equipIndex = 0;
    std::int32_t gemIndex = 0;
};
