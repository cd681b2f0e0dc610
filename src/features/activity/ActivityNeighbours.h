#pragma once

#include <any>
#include <cstdint>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the race, the random event box and the assist popup ask of the features above the activity
// hall. An empty entry is a neighbour that is not there; each says what the hall then does.
struct ActivityNeighbours : SeamOwner<ActivityNeighbours> {
    // The item cell on the object shows the item with its count, unlocked; with `bigIcon` its icon
    // is the item's large one. Absent: the cell keeps what it shows.
    Seam<void(host::GameObject& cell, std::int32_t itemId, std::int32_t count, bool bigIcon)> showItemCell{
        this, "showItemCell", Provider::ItemCells};
    // The random event's answer (18206) as the item model sends it; absent: nothing is sent.
    Seam<void(std::int32_t eventId, std::int32_t answer)> randomMosterAward{this, "randomMosterAward",
                                                                            Provider::Items};
    // The talk to the NPC that a walk opens on arrival (the NPC's row id, its world id or 0);
    // absent: the walk arrives without a talk.
    Seam<std::any(std::int32_t npcId, std::int32_t npcUid)> npcDialogRequest{this, "npcDialogRequest",
                                                                             Provider::Quests};
};
