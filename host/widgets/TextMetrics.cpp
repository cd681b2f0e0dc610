/*
 * Measures text by decoding UTF-8 one code point at a time and summing fixed advances, with no
 * font involved. Width and visible length share one walk that steps over rich-text tags, while
 * height only counts line breaks in the raw bytes. The decoder moves forward on every call, even
 * on malformed input, which is what lets the walk end.
 */
#include "host/widgets/TextMetrics.h"

#include <algorithm>

#include "host/widgets/RichText.h"

namespace host {

namespace {

// Calls visit for each code point outside a tag, line breaks and zero-width characters included. A
// '<' with no closing '>' or with content that is no tag is visited as an ordinary character.
template <class Visit>
void ForEachVisible(std::string_view text, bool richText, Visit visit) {
    std::string_view::size_type at = 0;
    while (at < text.size()) {
        if (richText && text[at] == '<') {
            const auto close = text.find('>', at + 1);
            if (close != std::string_view::npos && RichText::IsTag(text.substr(at + 1, close - at - 1))) {
                at = close + 1;
                continue;
            }
        }
        visit(TextMetrics::NextCodePoint(text, at));
    }
}

}  // namespace

// Needs `at` inside the text, as the lead byte is read unchecked. The lead gives the count of
// continuation bytes and the top bits: C3 A9 starts with 3, then (3 << 6) | 0x29 gives U+00E9.
char32_t TextMetrics::NextCodePoint(std::string_view text, std::string_view::size_type& at) {
    const auto byte = [&](std::string_view::size_type i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++at;
        return U'\uFFFD';
    }
    // The sequence is cut off by the end of the text. Only the lead is consumed, so the bytes
    // after it are decoded on their own.
    if (at + extra >= text.size()) {
        ++at;
        return U'\uFFFD';
    }
    for (int i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    at += extra + 1;
    return cp;
}

float TextMetrics::GlyphAdvance(char32_t codePoint, float fontSize) {
    // Zero-width spaces and joiners take no room (escaped rich text carries them).
    if ((codePoint >= 0x200B && codePoint <= 0x200D) || codePoint == 0x2060 || codePoint == 0xFEFF) return 0;
    return codePoint < 0x1100 ? fontSize * 0.5f : fontSize;
}

float TextMetrics::PreferredWidth(std::string_view text, float fontSize, bool richText) {
    float widest = 0;
    float line = 0;
    ForEachVisible(text, richText, [&](char32_t cp) {
        if (cp == U'\n') {
            widest = std::max(widest, line);
            line = 0;
            return;
        }
        line += GlyphAdvance(cp, fontSize);
    });
    // The last line has no break after it, so it is compared here. "abc\n中" at size 20 has lines
    // of 30 and 20, giving 30.
    return std::max(widest, line);
}

float TextMetrics::PreferredHeight(std::string_view text, float fontSize) {
    if (text.empty()) return 0;
    // A trailing break counts as a further line: "a\n" at size 10 is 2 * 10 * 1.2 = 24 high.
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    return static_cast<float>(lines) * fontSize * 1.2f;
}

std::string_view::size_type TextMetrics::VisibleLength(std::string_view text, bool richText) {
    std::string_view::size_type count = 0;
    ForEachVisible(text, richText, [&](char32_t) { ++count; });
    return count;
}

// The shortest form is chosen by range: U+767B falls below 0x10000 and becomes E7 99 BB.
void TextMetrics::AppendCodePoint(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace host
