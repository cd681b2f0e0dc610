#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The line string that carries chat lines from the intake to the store: "3||" followed by one
// line of thirteen fields joined by '^' (channel, 0, body, sender id, sender name, level, 1, voice
// key, clan, gender, show type, voice seconds, faction); several lines are joined by '|'.
//
// The text fields (body, sender name, voice key) are escaped, so that a '^' or '|' a player types
// or a server sends travels inside its field instead of splitting the line: '%' becomes "%25",
// '^' "%5E" and '|' "%7C". Escape and Unescape are inverse for every text.
class ChatLineString {
public:
    struct Fields {
        std::int32_t channel = 0;
        std::string body;
        std::int64_t sender = 0;
        std::string senderName;
        std::int32_t senderLv = 0;
        std::string voiceKey = "0";
        std::int32_t senderClan = 0;
        std::int32_t senderGender = 0;
        std::int32_t showType = 0;
        std::int32_t voiceSec = 0;
        std::int32_t faction = 0;
    };

    static std::string Build(const Fields& fields);
    // The lines of a line string: fewer than two '|' parts give none; the first two are skipped.
    static std::vector<std::string_view> Lines(std::string_view commands);

    static std::string Escape(std::string_view text);
    // A '%' not followed by one of the three codes stays as it is.
    static std::string Unescape(std::string_view text);

    // '%' and each of the marks as "%XX" (upper-case hex), and back: other records that join
    // their fields by marks escape them the same way.
    static std::string PercentEscape(std::string_view text, std::string_view marks);
    static std::string PercentUnescape(std::string_view text, std::string_view marks);
};
