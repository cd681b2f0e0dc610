#pragma once

#include <cstdint>

// One of the player's companions, as far as the screens outside the companion windows read it.
struct TovanVO {
    std::int64_t id = 0;
    std::int32_t templateId = 0;
    // The companion's world id while it stands in the scene.
    std::int32_t sceneHeroId = 0;
};
