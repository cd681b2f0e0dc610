#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

// What the player interaction asks of the features above it: the friend list, marriage and the
// ring duel.
struct MapSeams : SeamOwner<MapSeams> {
    // 2 black-listed, 1 a friend, 3 a friend in a group of the player's own, -1 none of these.
    Seam<std::int32_t(std::int64_t)> CheckIsFriend{this, "CheckIsFriend", Provider::FriendList, -1};
    // Whether the role is on the friend list.
    Seam<bool(std::int64_t)> CheckIfFriend{this, "CheckIfFriend", Provider::FriendList};
    // Whether the role is the player's spouse.
    Seam<bool(std::int64_t)> CheckIsLover{this, "CheckIsLover", Provider::Marriage};
    // Whether the hero stands in the ring-duel area, and the duel challenge (which checks the area
    // itself).
    Seam<bool()> isInCompeteArea{this, "isInCompeteArea", Provider::Battle};
    Seam<void(std::int64_t)> requestCompeteInvite{this, "requestCompeteInvite", Provider::Battle};
};
