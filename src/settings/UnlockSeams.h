#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the feature-unlock screens ask of the subsystems above them; an empty entry means that
// neighbour is absent.
struct UnlockSeams : SeamOwner<UnlockSeams> {
    // A copy of the shared item cell under the parent showing a level reward's item and count
    // (a bag of type 3 with its large icon), whose tap opens the item's tip; absent: no cell.
    Seam<host::GameObject*(host::GameObject& parent, std::int32_t itemId, std::int32_t count)> makeRewardCell{
        this, "makeRewardCell", Provider::ItemCells};
};
