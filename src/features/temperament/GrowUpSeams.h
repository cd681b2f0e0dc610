#pragma once

#include "core/seam/Seam.h"

// What the growth guide asks of the companions, which sit above it: whether the companion in
// battle can level up, foster (or break through) and devour now. Empty: it cannot.
struct GrowUpSeams : SeamOwner<GrowUpSeams> {
    Seam<bool()> fightHeroHaveRedPoint{this, "fightHeroHaveRedPoint", Provider::Companions};
    Seam<bool()> fightHeroCanCulture{this, "fightHeroCanCulture", Provider::Companions};
    Seam<bool()> fightHeroCanDev{this, "fightHeroCanDev", Provider::Companions};
};
