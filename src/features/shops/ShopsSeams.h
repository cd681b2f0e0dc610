#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/records/ItemVO.h"
#include "core/seam/Seam.h"

class ByteArray;

namespace host {
class GameObject;
}

// What the chamber of commerce and the market ask of the item model, its item cell and its item
// tip, all built above the shops, and what the mall asks of the month card.
struct ShopsSeams : SeamOwner<ShopsSeams> {
    // The bag's items in bag order; absent: an empty bag.
    Seam<std::vector<ItemVOPtr>()> parcelItems{this, "parcelItems", Provider::Items};
    // Draws the item in full in the item cell on the object; with none, empties the cell.
    Seam<void(host::GameObject& cell, const ItemVOPtr& item)> drawItemCell{this, "drawItemCell",
                                                                           Provider::ItemCells};
    // 1 while the player owns a month card; absent: 0.
    Seam<std::int32_t()> isBuyMonthCard{this, "isBuyMonthCard", Provider::Recharge};
    // The days of month-card and week-card rewards waiting to be taken; absent: 0. The trade
    // hub's month-card tab shows its red point while either waits.
    Seam<std::int32_t()> monthCardCanTakeTime{this, "monthCardCanTakeTime", Provider::Recharge};
    Seam<std::int32_t()> weekCardCanTakeTime{this, "weekCardCanTakeTime", Provider::Recharge};
    // The bag items that may go on sale in the market, in bag order; absent: none.
    Seam<std::vector<ItemVOPtr>()> canShelvesPropList{this, "canShelvesPropList", Provider::Items};
    // A bag item's cell under the parent, its select mark cleared, whose click runs the action;
    // absent: no cell.
    Seam<host::GameObject*(host::GameObject& parent, const ItemVOPtr& item, std::function<void()> onClick)>
        createItemCell{this, "createItemCell", Provider::ItemCells};
    // Reads the item record a market good or listing carries, as the bag's item messages do.
    Seam<ItemVOPtr(ByteArray& msg)> readItemRecord{this, "readItemRecord", Provider::Items};
    // The item tip of a held item record (a listing's frame on the put-on-sale panel, the icon of
    // goods on the own booth).
    Seam<void(const ItemVOPtr& item)> showItemRecordTip{this, "showItemRecordTip", Provider::ItemTips};
    // The tip of a booth's goods at the anchor, with a button of that caption that hides the tip
    // and runs the search (the booth browser's "search this item").
    Seam<void(const ItemVOPtr& item, host::GameObject* anchor, const std::string& caption,
              std::function<void()> search)>
        showItemTipWithSearch{this, "showItemTipWithSearch", Provider::ItemTips};
    // Opens the social window on a private chat with the player (a booth's owner).
    Seam<void(std::int64_t roleId)> openPrivateChat{this, "openPrivateChat", Provider::Friends};
};
