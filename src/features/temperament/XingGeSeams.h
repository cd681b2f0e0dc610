#pragma once

#include <cstdint>
#include <functional>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}  // namespace host

// What the temperament screens ask of the item feature above them: the bag count of the reset
// item, the item cell that shows it, and the tips of an item and of a temperament buff. Empty: none
// in the bag, the cell stays blank, no tip.
struct XingGeSeams : SeamOwner<XingGeSeams> {
    Seam<std::int32_t(std::int32_t itemId)> bagItemNum{this, "bagItemNum", Provider::Items};
    // Draws the item's quality frame and icon on the cell, and calls onClick on each tap of it.
    Seam<void(host::GameObject& cell, std::int32_t itemId, std::function<void()> onClick)> showItemCell{
        this, "showItemCell", Provider::ItemCells};
    // The tip of an item, anchored at the object (none: centred).
    Seam<void(std::int32_t itemId, host::GameObject* anchor)> showItemTip{this, "showItemTip",
                                                                          Provider::ItemTips};
    // The tip of a row of the buff table, anchored at the object.
    Seam<void(std::int32_t buffId, host::GameObject* anchor)> showBuffTip{this, "showBuffTip",
                                                                          Provider::ItemTips};
};
