#pragma once

#include <string_view>

namespace host {

// Locale-aware ordering of UTF-8 texts for sorted lists, by the rules of the root locale. Byte
// order stands in when the collator cannot be made.
class TextCollator {
public:
    // Below 0, 0 or above 0 as a sorts before, with or after b.
    static int Compare(std::string_view a, std::string_view b);
};

}  // namespace host
