#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the floating tips ask of the item feature: the item cell shown beside the tip of a gained
// item. Without it the tip shows its text alone.
struct PopTipsSeams : SeamOwner<PopTipsSeams> {
    // A new item cell with the item's frame and icon, placed by the tip; none when it cannot be
    // made.
    Seam<host::GameObject*(std::int32_t itemId)> createItemCell{this, "createItemCell", Provider::ItemCells};
};
