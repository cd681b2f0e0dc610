/*
 * Parses a comma-separated list of name@seconds cues, keeping their order, and refuses the whole
 * list when one entry is bad.
 */
#include "realm/script/TimedCue.h"

#include <charconv>
#include <cmath>

namespace realm {

std::optional<std::vector<TimedCue>> ParseTimedCues(const std::string& text, bool (*isCue)(const std::string&)) {
    std::vector<TimedCue> cues;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = text.find(',', at);
        const std::string entry = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        const std::size_t mark = entry.find('@');
        // An empty text or a trailing comma ends up here as an empty entry, so "a@1," is refused.
        if (mark == std::string::npos) return std::nullopt;
        TimedCue cue;
        cue.what = entry.substr(0, mark);
        const std::string seconds = entry.substr(mark + 1);
        const char* end = seconds.data() + seconds.size();
        const auto [stop, rc] = std::from_chars(seconds.data(), end, cue.seconds);
        // "inf" and "nan" parse and are not below 0, so the finite check has to refuse them.
        if (!isCue(cue.what) || seconds.empty() || rc != std::errc() || stop != end || !std::isfinite(cue.seconds) ||
            cue.seconds < 0)
            return std::nullopt;
        cues.push_back(std::move(cue));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return cues;
}

}  // namespace realm
