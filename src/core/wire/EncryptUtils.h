#pragma once

#include <cstdint>
#include <span>

// A checksum stamped into a frame's bytes 4 to 7. No frame of the protocol carries it today.
class EncryptUtils {
public:
    EncryptUtils() = delete;

    // The one-byte mask mixed into every summed byte; a setting, so a peer that expects another
    // mask can be matched without a rebuild.
    static inline std::uint8_t key = 0x5A;
    // Counts the Encrypt calls since the last Clear.
    static inline int index = 0;

    // Sums bytes 8 to the end, each XORed with key and taken as a signed byte, as a signed 32-bit
    // value, and stores the sum in bytes 4 to 7, most significant first. Fewer than eight bytes
    // fail with std::invalid_argument and change nothing.
    static void Encrypt(std::span<std::uint8_t> bytes);
    static void Clear() { index = 0; }
};
