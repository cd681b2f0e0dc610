#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}  // namespace host

// What the personal fortune panel asks of the item feature above it: how many of an item the bag
// holds (the refresh token), and a reward drawn in an item cell. Empty: none in the bag, the cell
// stays as it is.
struct PersonLuckSeams : SeamOwner<PersonLuckSeams> {
    Seam<std::int32_t(std::int32_t itemId)> parcelItemNum{this, "parcelItemNum", Provider::Items};
    // The item with its count, no cell lock; the count hidden for equipment and below 2.
    Seam<void(host::GameObject& cell, std::int32_t itemId, std::int32_t count)> showItemCell{
        this, "showItemCell", Provider::ItemCells};
};
