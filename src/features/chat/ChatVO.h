#pragma once

#include <cstdint>
#include <string>

// One received chat line, with the fields its readers use so far.
struct ChatVO {
    std::int32_t channelId = 0;
    // The message with the item-quality colours of set 1.
    std::string messageColor1;
    std::int64_t senderId = 0;
    std::string senderName;
    std::int32_t chatShowType = 0;
    // The plain line of an on-screen notice (a team mate joined, left, leads).
    std::string message;
};

// The body of a press or a release of a voice button: the recorder opens on a press and finishes
// and sends the clip on a release.
struct ChatRecordVo {
    bool isStop = false;
    std::int64_t receiver = 0;
    std::int32_t channel = 0;
};
