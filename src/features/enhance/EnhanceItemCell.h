#pragma once

#include "core/records/ItemVO.h"

namespace host {
class GameObject;
}  // namespace host
class ItemCellView;

// The shared item cell on one of the enhancement screens' cell objects: the object is the quality
// frame, its children the icon, the count and the other marks. A template that lacks the parts
// gets them built, so that a cell drawn without the art still shows its frame, icon and count.
class EnhanceItemCell {
public:
    static ItemCellView& On(host::GameObject& object);
    // The cell with an item the player holds; an item the item table lacks leaves it empty
    // rather than stopping the screen's drawing.
    static void Draw(ItemCellView& cell, const ItemVOPtr& item);
};
