#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// What the video player knows of a clip: its length. No picture or sound is decoded.
//
// A clip is found by its name or resource path: first in the table filled in memory (tests, or
// whoever knows the package's clips), then as a clip file of the built-in resources,
// "<root>/<path>.clip", a JSON object {"length": seconds}. A missing clip, or a file that does not
// hold a length of zero or more seconds, reads as absent, with the reason in `error`.
class VideoClips {
public:
    VideoClips() = delete;

    // Adds or replaces a clip of the table.
    static void Set(std::string name, double lengthSeconds);
    static void Remove(const std::string& name);
    static std::optional<double> Length(std::string_view name, std::string* error = nullptr);
    // Reads a clip file's text; nullopt (reason in `error`) when it is not a clip.
    static std::optional<double> ParseClip(std::string_view text, std::string* error = nullptr);

    static void ResetForTests();
};

}  // namespace host
