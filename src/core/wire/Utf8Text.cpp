#include "core/wire/Utf8Text.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// The length of the well-formed sequence starting at i, or 0 with `consumed` set to the length of
// its longest ill-formed prefix (at least 1).
std::size_t sequenceAt(std::span<const std::uint8_t> bytes, std::size_t i, std::size_t& consumed) {
    const std::uint8_t lead = bytes[i];
    std::size_t trailing = 0;
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        consumed = 1;
        return 0;
    }
    std::size_t j = 1;
    for (; j <= trailing; ++j) {
        if (i + j >= bytes.size() || bytes[i + j] < low || bytes[i + j] > high) {
            consumed = j;
            return 0;
        }
        low = 0x80;
        high = 0xBF;
    }
    return j;
}

// The low three bytes of word, a lead of the form 1110xxxx and two continuation bytes, make a
// character: not an overlong form (below U+0800), not a surrogate (U+D800 to U+DFFF).
inline bool plainThreeByte(std::uint32_t word) {
    const std::uint32_t point = ((word & 0x0Fu) << 12) | ((word & 0x3F00u) >> 2) | ((word >> 16) & 0x3Fu);
    return point >= 0x800 && (point & 0xF800u) != 0xD800u;
}

// The length of the longest well-formed prefix. Server texts are nearly always valid, so this
// scan decides alone in the common case: ASCII eight bytes at a time, then a run of multi-byte
// characters checked in place (the three-byte sequences of Chinese text by one load and their code
// point), anything rarer handed to sequenceAt.
std::size_t wellFormedPrefix(std::span<const std::uint8_t> bytes) {
    const std::uint8_t* const p = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    for (;;) {
        while (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080ULL) != 0) break;
            i += 8;
        }
        while (i < n && p[i] < 0x80) ++i;
        if (i >= n) return n;
        // Two three-byte characters per step while both are plainly well-formed; the single steps
        // below find the exact place of anything else.
        while (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
            if ((word & 0xC0C0F0C0C0F0ULL) != 0x8080E08080E0ULL) break;
            const auto first = static_cast<std::uint32_t>(word),
                       second = static_cast<std::uint32_t>(word >> 24);
            if (!plainThreeByte(first) || !plainThreeByte(second)) break;
            i += 6;
        }
        while (i + 4 <= n) {
            std::uint32_t word;
            std::memcpy(&word, p + i, 4);
            if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
            if ((word & 0xC0C0F0u) != 0x8080E0u) break;
            if (!plainThreeByte(word)) return i;
            i += 3;
        }
        if (i >= n) return n;
        if (p[i] < 0x80) continue;
        std::size_t consumed = 0;
        const std::size_t length = sequenceAt(bytes, i, consumed);
        if (length == 0) return i;
        i += length;
    }
}

}  // namespace

std::string DecodeUtf8(std::span<const std::uint8_t> bytes) {
    const char* const chars = reinterpret_cast<const char*>(bytes.data());
    std::size_t i = wellFormedPrefix(bytes);
    if (i == bytes.size()) return std::string(chars, bytes.size());
    std::string text;
    text.reserve(bytes.size() + 2);
    std::size_t runStart = 0;
    const auto flushRun = [&](std::size_t end) { text.append(chars + runStart, end - runStart); };
    while (i < bytes.size()) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        std::size_t consumed = 0;
        if (const std::size_t length = sequenceAt(bytes, i, consumed)) {
            i += length;
            continue;
        }
        flushRun(i);
        text += kReplacement;
        i += consumed;
        runStart = i;
    }
    flushRun(i);
    return text;
}
