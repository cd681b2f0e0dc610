#include "core/wire/Utf8Text.h"

#include <cstddef>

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

}  // namespace

std::string DecodeUtf8(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t runStart = 0;
    std::size_t i = 0;
    const auto flushRun = [&](std::size_t end) {
        text.append(reinterpret_cast<const char*>(bytes.data()) + runStart, end - runStart);
    };
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Chinese text is nearly all well-formed three-byte sequences: accept those at once.
        if ((lead & 0xF0) == 0xE0 && i + 2 < bytes.size()) {
            const std::uint8_t second = bytes[i + 1];
            if ((second & 0xC0) == 0x80 && (bytes[i + 2] & 0xC0) == 0x80 &&
                (lead != 0xE0 || second >= 0xA0) && (lead != 0xED || second < 0xA0)) {
                i += 3;
                continue;
            }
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
