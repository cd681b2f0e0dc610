#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The daily open spans of a battle, from the activity row's "12|00,14|00,19|00,21|00" (start, end,
// start, end): the text the tab shows and where an hour stands. Only hours decide, and at most two
// spans count; an entry whose hour is no decimal number counts as absent.
struct BattleDaySpans {
    enum class State { Inside, Before, Over };

    std::string text;
    State state = State::Before;
    // The next start hour while before a span.
    std::int32_t nextHour = 0;

    static BattleDaySpans Read(std::string_view openTime, std::int32_t hour);
};

// A whole decimal number, or none (an empty text, a sign alone, trailing characters, out of range).
std::optional<std::int32_t> BattleDecimal(std::string_view text);
