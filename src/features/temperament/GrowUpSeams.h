#pragma once

#include "core/seam/Seam.h"

// What the grow-stronger guide asks of the feature-unlock model.
struct GrowUpSeams : SeamOwner<GrowUpSeams> {
    // Whether a feature is unlocked; while it is empty nothing is.
    Seam<bool(int systemId)> isSystemOpen{this, "isSystemOpen", Provider::Unlocks};
};
