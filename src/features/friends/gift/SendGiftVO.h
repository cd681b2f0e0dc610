#pragma once

#include <cstdint>
#include <string>

// The friend circle's own gift request record.
struct SendGiftVO {
    std::int64_t roleId = 0;
    std::string serverId;
    std::string itemId;
    std::string hits;
    std::string name;
    std::string clan;
};
