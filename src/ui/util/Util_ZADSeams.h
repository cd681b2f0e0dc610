#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

// What the screens' utilities ask of the features above them.
struct Util_ZADSeams : SeamOwner<Util_ZADSeams> {
    // The item feature's quick-buy view: opens it and answers true when the item lists ways to get
    // it; while it is empty the player is told the items are short.
    Seam<bool(std::int32_t itemId, std::int32_t amount)> openQuickBuyView{this, "openQuickBuyView",
                                                                          Provider::QuickBuy};
};
