#pragma once

#include "core/records/ItemVO.h"
#include "core/seam/Seam.h"

class ByteArray;

namespace host {
class GameObject;
}

// What the chamber of commerce and the market ask of the item model and its item cell, both built
// above the shops.
struct ShopsSeams : SeamOwner<ShopsSeams> {
    // The bag's items in bag order; absent: an empty bag.
    Seam<std::vector<ItemVOPtr>()> parcelItems{this, "parcelItems", Provider::Items};
    // Draws the item in full in the item cell on the object; with none, empties the cell.
    Seam<void(host::GameObject& cell, const ItemVOPtr& item)> drawItemCell{this, "drawItemCell",
                                                                           Provider::ItemCells};
    // Reads the item record a market good or listing carries, as the bag's item messages do.
    Seam<ItemVOPtr(ByteArray& msg)> readItemRecord{this, "readItemRecord", Provider::Items};
    // The item tip of a held item record (a listing's frame on the put-on-sale panel).
    Seam<void(const ItemVOPtr& item)> showItemRecordTip{this, "showItemRecordTip", Provider::ItemTips};
};
