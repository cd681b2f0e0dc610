#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the quest mini-games ask of the item feature, which sits above them.
struct SmallGameSeams : SeamOwner<SmallGameSeams> {
    // The item cell on the object shows the item, count 1, unlocked, and a click on it shows the
    // item's tip; absent: the cell keeps what it shows.
    Seam<void(host::GameObject& cell, std::int32_t itemId)> showItemCell{this, "showItemCell",
                                                                         Provider::ItemCells};
};
