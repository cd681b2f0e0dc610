#pragma once

#include <optional>
#include <string>
#include <vector>

namespace realm {

// One scripted message of a desk: what it plays and when, in seconds after the desk's start.
struct TimedCue {
    std::string what;
    double seconds = 0;
};

// "WHAT@S" entries joined by ","; none when any entry's WHAT is no cue of the desk or its S is no
// number from 0.
std::optional<std::vector<TimedCue>> ParseTimedCues(const std::string& text, bool (*isCue)(const std::string&));

}  // namespace realm
