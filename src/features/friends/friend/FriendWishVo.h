#pragma once

#include <cstdint>
#include <string>

// A friend's wish the player may answer: a level reached (type 1) or an item obtained.
struct FriendWishVo {
    std::string roldName;
    std::int64_t roldId = 0;
    std::int32_t type = 0;
    std::int32_t value = 0;
};

// A friend answered the player's own wish: an egg (type 1) or flowers.
struct FriendWishNotifyVo {
    std::string roldName;
    std::int64_t roldId = 0;
    std::int32_t type = 0;
};
