#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Byte-order helpers of the network layer. Mind the flags: getBytes puts the most significant byte
// first when asc is set, while getShort and getLong take the last byte as the most significant when
// asc is set, so the two do not invert each other.
class ByteUtility {
public:
    ByteUtility() = delete;

    // The four bytes of the value, most significant first (the frame's length prefix).
    static std::array<std::uint8_t, 4> int2Byte(std::int32_t value);
    // The first four bytes read most significant first; asc is ignored. Fewer than four bytes fail
    // with std::invalid_argument.
    static std::int32_t getInt(std::span<const std::uint8_t> bytes, bool asc);

    static std::vector<std::uint8_t> getBytes(std::int16_t value, bool asc);
    static std::vector<std::uint8_t> getBytes(std::int32_t value, bool asc);
    static std::vector<std::uint8_t> getBytes(std::int64_t value, bool asc);

    // Every byte folded into the value, keeping the low 16 or 64 bits.
    static std::int16_t getShort(std::span<const std::uint8_t> bytes, bool asc);
    static std::int64_t getLong(std::span<const std::uint8_t> bytes, bool asc);
};
