#pragma once

#include <cstdint>

// The look shown on the hero, in model resource ids (not dress ids). `fromback` marks that a wear or
// take-off answer came, so the next preview shows the hero's real look for that slot.
struct DressNow {
    std::int32_t modelAvatar = 0;
    std::int32_t horseId = 0;
    std::int32_t wingAvatar = 0;
    std::int32_t weaponAvatar = 0;
    bool fromback = false;
};
