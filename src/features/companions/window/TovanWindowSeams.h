#pragma once

#include "core/seam/Seam.h"

// What the companion window asks of the recruitment it opens on its fifth tab.
struct TovanWindowSeams : SeamOwner<TovanWindowSeams> {
    // Whether any recruit may be made now (the recruit tab's red point); absent: false.
    Seam<bool()> canAnyTovanRecuit{this, "canAnyTovanRecuit", Provider::CompanionRecruit};
};
