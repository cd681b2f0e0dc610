#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The CRC-32 of zlib and IEEE 802.3 (reflected polynomial 0xEDB88320), folded in piece by piece:
// getValue is the CRC of every byte folded in since construction or reset.
class CRC32 {
public:
    void update(std::span<const std::uint8_t> bytes);
    void update(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t length);
    std::uint32_t getValue() const { return value_; }
    void reset() { value_ = 0; }

private:
    std::uint32_t value_ = 0;
};
