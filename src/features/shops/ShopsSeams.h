#pragma once

#include <cstdint>

#include "core/records/ItemVO.h"
#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the chamber of commerce asks of the item model and its item cell, both built above the
// shops, and what the mall asks of the month card.
struct ShopsSeams : SeamOwner<ShopsSeams> {
    // The bag's items in bag order; absent: an empty bag.
    Seam<std::vector<ItemVOPtr>()> parcelItems{this, "parcelItems", Provider::Items};
    // Draws the item in full in the item cell on the object; with none, empties the cell.
    Seam<void(host::GameObject& cell, const ItemVOPtr& item)> drawItemCell{this, "drawItemCell",
                                                                           Provider::ItemCells};
    // 1 while the player owns a month card; absent: 0.
    Seam<std::int32_t()> isBuyMonthCard{this, "isBuyMonthCard", Provider::Welfare};
};
