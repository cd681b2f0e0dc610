#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

// What the camp windows ask of parts of the battle subsystem that come later: the activity hall's
// camp page, which redraws from the camp record when a camp answer arrives.
struct CampSeams : SeamOwner<CampSeams> {
    // Redraws the camp page (1: the kill reward shows as taken); absent: no page to redraw.
    Seam<void(std::int32_t isFinish)> InitInfo{this, "InitInfo", Provider::BattlePanels};
};
