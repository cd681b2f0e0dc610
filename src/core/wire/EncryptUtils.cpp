/*
 * Computes a masked sum over everything after the first eight bytes and stamps it in place, so the
 * payload must be final before the call.
 */
#include "core/wire/EncryptUtils.h"

#include <stdexcept>

void EncryptUtils::Encrypt(std::span<std::uint8_t> bytes) {
    if (bytes.size() < 8) throw std::invalid_argument("a checksum needs at least eight bytes");
    ++index;
    // Unsigned arithmetic wraps exactly as the signed 32-bit sum does.
    std::uint32_t sum = 0;
    for (std::size_t i = 8; i < bytes.size(); ++i) {
        // With key 0x5A, a byte 0xA5 becomes 0xFF, counted as -1.
        const auto mixed = static_cast<std::int8_t>(bytes[i] ^ key);
        sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(mixed));
    }
    bytes[4] = static_cast<std::uint8_t>(sum >> 24);
    bytes[5] = static_cast<std::uint8_t>(sum >> 16);
    bytes[6] = static_cast<std::uint8_t>(sum >> 8);
    bytes[7] = static_cast<std::uint8_t>(sum);
}
