#pragma once

#include "core/seam/Seam.h"

// What the level-up displays ask of the welfare model: its refresh after a level-up. While nobody
// filled it, nothing is asked.
struct LevelUpSeams : SeamOwner<LevelUpSeams> {
    Seam<void()> welfareRequest{this, "welfareRequest", Provider::Welfare};
};
