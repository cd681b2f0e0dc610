#pragma once

#include <optional>
#include <string>
#include <string_view>

// The coordinates of the IP-location answer ({"point": {"x": "...", "y": "..."}}), read by the
// mentorship feature.
struct Point {
    std::string x;
    std::string y;

    // The point of an answer body. A malformed answer (not JSON, no "point" object, coordinates
    // that are neither text nor numbers) gives none and one log line: it never throws, so an HTTP
    // callback can call it as it is.
    static std::optional<Point> FromAnswer(std::string_view body);
};
