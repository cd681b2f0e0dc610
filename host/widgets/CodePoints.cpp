/*
 * Counts, cuts and checks UTF-8 text by code point, walking a byte offset that each decoding call
 * advances. Count and Prefix step with TextMetrics::NextCodePoint, while Valid and OnlyWhiteSpace
 * use the strict decoder Next and stop at the first malformed sequence.
 */
#include "host/widgets/CodePoints.h"

#include "host/widgets/TextMetrics.h"

namespace host {

std::size_t CodePoints::Count(std::string_view text) {
    std::size_t count = 0;
    for (std::string_view::size_type at = 0; at < text.size(); ++count) TextMetrics::NextCodePoint(text, at);
    return count;
}

std::string CodePoints::Prefix(std::string_view text, std::size_t limit) {
    std::string_view::size_type at = 0;
    for (std::size_t count = 0; count < limit && at < text.size(); ++count)
        TextMetrics::NextCodePoint(text, at);
    return std::string(text.substr(0, at));
}

// Needs `at` below the text's size, since the lead byte is read unchecked. After a false result
// `point` may hold a partial value.
bool CodePoints::Next(std::string_view text, std::size_t& at, char32_t& point) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t extra = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        point = lead;
        ++at;
        return true;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        lowest = 0x80;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        lowest = 0x800;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        lowest = 0x10000;
        point = lead & 0x07;
    } else {
        // Continuation bytes, 0xC0 and 0xC1 (which could begin only overlong forms) and 0xF5
        // upwards (past U+10FFFF) cannot lead a sequence.
        ++at;
        return false;
    }
    if (at + extra >= text.size()) {
        ++at;
        return false;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return false;
        }
        // Each continuation byte adds six bits: for E2 82 AC, 0x02 becomes 0x82 and then 0x20AC.
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // These cases have well-shaped bytes but a forbidden value: E0 80 80 decodes to 0, below the
    // 0x800 that three bytes must reach, and ED A0 80 gives the surrogate 0xD800.
    if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        ++at;
        return false;
    }
    at += extra + 1;
    return true;
}

bool CodePoints::Valid(std::string_view text) {
    char32_t point = 0;
    for (std::size_t at = 0; at < text.size();)
        if (!Next(text, at, point)) return false;
    return true;
}

bool CodePoints::IsWhiteSpace(char32_t point) {
    return (point >= 0x09 && point <= 0x0D) || point == 0x20 || point == 0x85 || point == 0xA0 ||
           point == 0x1680 || (point >= 0x2000 && point <= 0x200A) || point == 0x2028 || point == 0x2029 ||
           point == 0x202F || point == 0x205F || point == 0x3000;
}

bool CodePoints::OnlyWhiteSpace(std::string_view text) {
    char32_t point = 0;
    for (std::size_t at = 0; at < text.size();)
        if (!Next(text, at, point) || !IsWhiteSpace(point)) return false;
    return true;
}

}  // namespace host
