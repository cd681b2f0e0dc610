#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The open spans of an activity's "openTime" text: times "hour|minute" joined by ",", taken in
// pairs as the start and end of one span ("12|00,13|00,19|00,20|00" is two spans). A time that is
// no hour and minute, and a start left without its end, make no span.
struct OpenTimeSpans {
    struct Span {
        // Minutes from midnight.
        std::int32_t start = 0;
        std::int32_t end = 0;
    };

    static std::vector<Span> Parse(std::string_view text);
    // "hour|minute" as minutes from midnight; none for anything else.
    static std::optional<std::int32_t> ParseTime(std::string_view text);

    // The spans for the details: "12:00-13:00，19:00-20:00"; empty without an open time.
    static std::string buildOpenTimeStr(std::string_view text);
    // The spans for a row: one "start-end" a line, no trailing line break.
    static std::string Lines(std::string_view text);
    // One span as "start-end".
    static std::string SpanText(std::string_view start, std::string_view end);
};
