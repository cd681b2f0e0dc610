/*
 * Turns a row's open-time text into the line to display and a state for the given hour. Read
 * splits the text at commas, parses the hour of each entry and then compares the hour with the
 * first two start and end pairs.
 */
#include "features/battle/tab/BattleDaySpans.h"

#include "util/string/StringUtil.h"

#include <vector>

std::optional<std::int32_t> BattleDecimal(std::string_view text) { return StringUtil::TryParseInt(text); }

BattleDaySpans BattleDaySpans::Read(std::string_view openTime, std::int32_t hour) {
    BattleDaySpans spans;
    std::string times(openTime);
    // Replaced before splitting, because the entries are views into this string.
    for (char& c : times)
        if (c == '|') c = ':';
    std::vector<std::string_view> entries;
    for (std::string_view rest = times;;) {
        const std::size_t comma = rest.find(',');
        entries.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    std::vector<std::int32_t> hours;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view entry = entries[i];
        if (entry.empty()) continue;
        // Without a colon the whole entry is taken as the hour, so "12" counts like "12:00".
        const std::optional<std::int32_t> h = BattleDecimal(entry.substr(0, entry.find(':')));
        if (!h) continue;
        hours.push_back(*h);
        spans.text += entry;
        // Even positions are starts and odd ones ends: four entries give "12:00-14:00
        // 19:00-21:00".
        if (i % 2 == 0)
            spans.text += "-";
        else if (i + 1 < entries.size())
            spans.text += "    ";
    }
    const std::size_t n = hours.size();
    // The end hour is exclusive. With 12, 14, 19 and 21, hour 13 is Inside, 15 is Before with
    // nextHour 19, and 21 is Over; no readable hour at all also gives Over.
    if ((n >= 2 && hours[0] <= hour && hour < hours[1]) || (n >= 4 && hours[2] <= hour && hour < hours[3])) {
        spans.state = State::Inside;
    } else if (n >= 1 && hour < hours[0]) {
        spans.nextHour = hours[0];
    } else if (n >= 3 && hour < hours[2]) {
        spans.nextHour = hours[2];
    } else {
        spans.state = State::Over;
    }
    return spans;
}
