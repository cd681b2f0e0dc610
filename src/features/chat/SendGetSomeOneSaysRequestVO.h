#pragma once

#include <cstdint>
#include <string>

// The request of another player's circle posts, handed to the friend circle.
struct SendGetSomeOneSaysRequestVO {
    std::int64_t myRoleId = 0;
    std::string myServerId;
    std::int64_t roleId = 0;
    std::string serverId;
    std::string roleName;
    std::string begin;
    std::string type;
    std::string myClan;
    std::string myLevel;
};
