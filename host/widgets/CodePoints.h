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
};

}  // namespace host
