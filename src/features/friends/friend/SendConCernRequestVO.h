#pragma once

#include <cstdint>
#include <string>

// The friend circle's follow, unfollow and tread request.
struct SendConCernRequestVO {
    std::int64_t myRoleId = 0;
    std::string myServerId;
    std::string oppositeServerId;
    std::string oppositeId;
};
