#pragma once

#include "core/seam/Seam.h"

// What the level-up displays ask of the welfare model, which is not built beside them: its
// refresh after a level-up. Nobody installed it: nothing is asked.
struct LevelUpNeighbours : SeamOwner<LevelUpNeighbours> {
    Seam<void()> welfareRequest{this, "welfareRequest", Provider::Welfare};
};
