#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

// What the ways-to-obtain window asks of the companion island, which is built above the items.
struct GetWaySeams : SeamOwner<GetWaySeams> {
    // Whether the island's stone room (1 to 24) is open to the player; absent: no room is.
    Seam<bool(std::int32_t room)> getOpenRoomByIndex{this, "getOpenRoomByIndex", Provider::CompanionIsland};
    // The room the island's practice screen shows first when it opens next.
    Seam<void(std::int32_t room)> selectRoomID{this, "selectRoomID", Provider::CompanionIsland};
};
