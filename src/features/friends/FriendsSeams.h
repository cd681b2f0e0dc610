#pragma once

#include <cstdint>

#include "core/seam/Seam.h"
#include "features/friends/friend/SendConCernRequestVO.h"

// What the friend model asks of the relation subsystems above it: marriage, the sworn brothers
// and the friend circle. Without them nobody is a spouse or a sworn brother, and no follow or
// unfollow goes to the circle.
struct FriendsSeams : SeamOwner<FriendsSeams> {
    Seam<bool(std::int64_t roleId)> CheckIsLover{this, "CheckIsLover", Provider::Marriage};
    Seam<bool(std::int64_t roleId)> IsSworn{this, "IsSworn", Provider::Sworn};
    Seam<void(const SendConCernRequestVO& request)> SendConcernRequest{this, "SendConcernRequest",
                                                                       Provider::Circle};
    Seam<void(const SendConCernRequestVO& request)> SendCancelConcernRequest{
        this, "SendCancelConcernRequest", Provider::Circle};
};
