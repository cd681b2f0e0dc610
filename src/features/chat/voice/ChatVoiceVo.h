#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One voice message in flight: what was recorded, for whom, and the key the voice service keeps
// it under once it answered.
struct ChatVoiceVo {
    std::int32_t channel = 0;
    std::vector<std::uint8_t> dataByte;
    std::vector<float> dataFloat;
    std::string dataString;
    std::int64_t receiver = 0;
    std::int32_t sec = 0;
    std::int64_t sender = 0;
    std::int32_t voiceID = 0;
    std::string key;
};
