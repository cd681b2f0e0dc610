#pragma once

#include <string>

// What the circle's pages are opened with: whose posts, asked as whom.
struct SendGetSomeOneSaysRequestVO {
    std::string myRoleId;
    std::string myServerId;
    std::string roleId;
    std::string serverId;
    std::string roleName;
    std::string begin = "0";
    std::string type = "1";
    std::string myClan;
    std::string myLevel;
};
