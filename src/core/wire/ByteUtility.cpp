/*
 * Converts integers to and from byte sequences by shifting, so the results do not depend on the
 * host's byte order. The getBytes overloads cast to the unsigned type of the same width and split
 * it in bytesOf; the getters join bytes in fold and cast back.
 */
#include "core/wire/ByteUtility.h"

#include <stdexcept>

namespace {

template <class U>
std::vector<std::uint8_t> bytesOf(U value, bool mostSignificantFirst) {
    std::vector<std::uint8_t> bytes(sizeof(U));
    for (std::size_t i = 0; i < sizeof(U); ++i) {
        const auto byte = static_cast<std::uint8_t>(value >> (8 * i));
        // For the 16-bit value 0x0102, i = 0 yields 0x02, stored at index 1 when
        // mostSignificantFirst is set and at index 0 otherwise.
        bytes[mostSignificantFirst ? sizeof(U) - 1 - i : i] = byte;
    }
    return bytes;
}

std::uint64_t fold(std::span<const std::uint8_t> bytes, bool lastIsMostSignificant) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // {0x01, 0x02} gives 0x0102, or 0x0201 with lastIsMostSignificant; no bytes give 0, and
        // beyond eight the earliest folded are shifted out.
        value = (value << 8) | bytes[lastIsMostSignificant ? bytes.size() - 1 - i : i];
    }
    return value;
}

}  // namespace

std::array<std::uint8_t, 4> ByteUtility::int2Byte(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(u >> 24), static_cast<std::uint8_t>(u >> 16),
            static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u)};
}

std::int32_t ByteUtility::getInt(std::span<const std::uint8_t> bytes, bool /*asc*/) {
    if (bytes.size() < 4) throw std::invalid_argument("getInt needs four bytes");
    return static_cast<std::int32_t>(fold(bytes.first(4), false));
}

std::vector<std::uint8_t> ByteUtility::getBytes(std::int16_t value, bool asc) {
    return bytesOf(static_cast<std::uint16_t>(value), asc);
}

std::vector<std::uint8_t> ByteUtility::getBytes(std::int32_t value, bool asc) {
    return bytesOf(static_cast<std::uint32_t>(value), asc);
}

std::vector<std::uint8_t> ByteUtility::getBytes(std::int64_t value, bool asc) {
    return bytesOf(static_cast<std::uint64_t>(value), asc);
}

std::int16_t ByteUtility::getShort(std::span<const std::uint8_t> bytes, bool asc) {
    // No sign extension from short input: a single 0xFF gives 255, while {0xFF, 0xFF} gives -1.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(fold(bytes, asc)));
}

std::int64_t ByteUtility::getLong(std::span<const std::uint8_t> bytes, bool asc) {
    return static_cast<std::int64_t>(fold(bytes, asc));
}
