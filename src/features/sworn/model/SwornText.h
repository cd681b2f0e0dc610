#pragma once

#include <string>
#include <string_view>

// Characters of the sworn names: code points of UTF-8 text (a broken sequence reads as U+FFFD),
// and whether each is a common Chinese character (U+4E00 to U+9FA5).
struct SwornText {
    static std::u32string CodePoints(std::string_view text);
    static bool AllChinese(const std::u32string& text);
};
