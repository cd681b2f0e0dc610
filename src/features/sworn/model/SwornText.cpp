/*
 * CodePoints walks the bytes once, taking the sequence length from the lead byte and replacing
 * what it cannot decode, so it gives a result for any input. AllChinese then checks such a decoded
 * string; an empty one passes.
 */
#include "features/sworn/model/SwornText.h"

#include <cstdint>

std::u32string SwornText::CodePoints(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        std::size_t extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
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
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The sequence's last byte must lie inside the text.
        bool whole = i + extra < text.size();
        std::size_t read = 1;
        for (; whole && read <= extra; ++read) {
            const auto next = static_cast<std::uint8_t>(text[i + read]);
            if ((next & 0xC0) != 0x80) {
                whole = false;
                break;
            }
            // Each following byte adds six bits: E4 B8 80 goes from 0x4 to 0x138 to 0x4E00.
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!whole) {
            out.push_back(U'\uFFFD');
            // Skips only the bytes accepted so far, so the byte that broke the sequence is read
            // again as a new lead: E4 BD 41 gives U+FFFD and then "A".
            i += read;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

bool SwornText::AllChinese(const std::u32string& text) {
    for (char32_t c : text)
        if (c < 0x4E00 || c > 0x9FA5) return false;
    return true;
}
