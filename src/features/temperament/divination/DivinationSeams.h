#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}  // namespace host

// What the divination screen asks of the item feature above it: the buy offer's item drawn in the
// screen's item cell. Empty: the cell stays as it is.
struct DivinationSeams : SeamOwner<DivinationSeams> {
    // The item with its count, the count shown for equipment too.
    Seam<void(host::GameObject& cell, std::int32_t itemId, std::int32_t count)> showItemCell{
        this, "showItemCell", Provider::ItemCells};
};
