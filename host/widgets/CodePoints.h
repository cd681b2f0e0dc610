#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// What a player reads as characters in a UTF-8 text: input limits and "characters left" counters
// count code points, never bytes.
struct CodePoints {
    static std::size_t Count(std::string_view text);
    // The first `limit` code points of the text (all of it when it has no more).
    static std::string Prefix(std::string_view text, std::size_t limit);

    // Reads the well-formed UTF-8 sequence at `at` into `point` and moves past it. A malformed
    // one (a stray continuation byte, a cut or overlong sequence, a surrogate, a value above
    // U+10FFFF) reads false and moves one byte on.
    static bool Next(std::string_view text, std::size_t& at, char32_t& point);
    // Every byte belongs to a well-formed sequence.
    static bool Valid(std::string_view text);
    // The control characters, U+0000 to U+001F and U+007F to U+009F: no key types one.
    static bool IsControl(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }
    // The Unicode white space characters (the blank, tab, line breaks, the no-break and
    // typographic spaces, the ideographic space U+3000).
    static bool IsWhiteSpace(char32_t point);
    // Empty, or white space only.
    static bool OnlyWhiteSpace(std::string_view text);
};

}  // namespace host
