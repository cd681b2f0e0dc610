#pragma once

#include <cstdint>
#include <string>

// The friend circle's follow, unfollow and step request: who does it to whom.
struct SendConCernRequestVO {
    std::int64_t myRoleId = 0;
    std::string myServerId;
    std::string oppositeId;
    std::string oppositeServerId;
};
