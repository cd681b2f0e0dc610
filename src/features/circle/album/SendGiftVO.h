#pragma once

#include <cstdint>
#include <string>

// A gift on the friend circle: to whom, which item, and the clan sent as "oppsiteClan".
struct SendGiftVO {
    std::int64_t roleId = 0;
    std::string serverId;
    std::string itemId;
    std::string hits;
    std::string name;
    std::string clan;
};
