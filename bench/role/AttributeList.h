#pragma once

#include <cstdint>
#include <vector>

// 19000 with ids 1 to 64, values around 100000 (three varint bytes), the change-display flag set;
// the salt moves every value, so that two lists differ in each pair.
inline std::vector<std::uint8_t> FullAttributeList(std::int32_t salt) {
    std::vector<std::uint8_t> bytes = {0x38, 0x4A, 64, 0};
    for (std::uint8_t id = 1; id <= 64; ++id) {
        bytes.push_back(id);
        auto value = static_cast<std::uint32_t>(100000 + id * 7 + salt);
        while (value >= 0x80) {
            bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
            value >>= 7;
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    bytes.push_back(1);
    return bytes;
}
