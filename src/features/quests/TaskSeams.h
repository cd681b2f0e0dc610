#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the task model and its executors ask of the subsystems above or beside them. An empty entry
// is a neighbour that is not there; each says what the quests then do.
struct TaskSeams : SeamOwner<TaskSeams> {
    // Whether the player is in a competition; absent: no.
    Seam<bool()> isCompeting{this, "isCompeting", Provider::Duel};
    // Forgets the companion island entrance's chosen room; absent: nothing.
    Seam<void()> resetTovanSelectRoom{this, "resetTovanSelectRoom", Provider::CompanionIsland};
    // How many of the item the bag stack of that id holds; absent: none held.
    Seam<std::int32_t(std::int32_t itemId)> bagItemNum{this, "bagItemNum", Provider::Items};
    // Hides the item tip, as a window opening over it does; absent: no tip is shown.
    Seam<void()> hideItemTip{this, "hideItemTip", Provider::ItemTips};
    // The item cell on the object shows the item's quality frame and icon; absent: the cell stays
    // as it is.
    Seam<void(host::GameObject& cell, std::int32_t itemId)> showItemInCell{this, "showItemInCell",
                                                                           Provider::ItemCells};
};
