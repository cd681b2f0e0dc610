#pragma once

#include <string>
#include <string_view>

namespace host {

// Text measurement without fonts, by a fixed-advance model:
// - a code point below U+1100 (Latin, Greek, Cyrillic, punctuation, digits) advances half the
//   font size; a space too;
// - every other code point (CJK ideographs, kana, Hangul, full-width forms, emoji) advances the
//   whole font size;
// - zero-width spaces and joiners (U+200B to U+200D, U+2060, U+FEFF) take no room;
// - line breaks ("\n") start a new line: the preferred width is that of the widest line;
// - with rich text, markup tags (<color=...>, </color>, <b>, <size=..>, ...) take no room.
// An invalid UTF-8 byte counts as one replacement glyph (U+FFFD, a whole font size), so that
// measuring never fails.
class TextMetrics {
public:
    static float GlyphAdvance(char32_t codePoint, float fontSize);
    static float PreferredWidth(std::string_view text, float fontSize, bool richText = true);
    // The line count times the line height (1.2 times the font size per line); 0 for no text.
    static float PreferredHeight(std::string_view text, float fontSize);
    // The text without rich-text tags.
    static std::string_view::size_type VisibleLength(std::string_view text, bool richText = true);

    // Decodes one code point at `at`, moving `at` past it; a bad byte decodes as U+FFFD, one byte.
    static char32_t NextCodePoint(std::string_view text, std::string_view::size_type& at);
    // Appends the UTF-8 bytes of one code point.
    static void AppendCodePoint(std::string& out, char32_t codePoint);
};

}  // namespace host
