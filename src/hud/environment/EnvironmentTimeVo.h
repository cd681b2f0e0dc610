#pragma once

#include <cstdint>
#include <string>

// One phase of the world's day and night clock: its number, its first second in the cycle and the
// texts and picture the clock window shows for it.
struct EnvironmentTimeVo {
    std::int32_t id = 0;
    std::int64_t startTime = 0;
    std::string desNow;
    std::string desNext;
    std::string NameNow;
    std::string NameNext;
    std::string content;
    std::string img;
};
