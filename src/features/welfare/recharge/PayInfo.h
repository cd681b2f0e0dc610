#pragma once

#include <cstdint>

// The last order handed to the store channel: its recharge row and the client's running time (the
// frame clock, seconds since the client started) when it was handed over.
struct PayInfo {
    std::int32_t id = 0;
    double lastPayTime = 0;
    bool operator==(const PayInfo&) const = default;
};
