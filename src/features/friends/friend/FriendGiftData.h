#pragma once

#include <cstdint>

// One friend gift waiting for the answer whether the giver is the receiver's friend.
struct FriendGiftData {
    std::int32_t itemId = 0;
    std::int32_t itemCount = 0;
};

// The gift counts of one receiver and item so far, as the server keeps them.
struct FriendGiftNum {
    std::int64_t roldId = 0;
    std::int32_t itemId = 0;
    std::int32_t uselimit = 0;
    std::int32_t receiveLimit = 0;
};
