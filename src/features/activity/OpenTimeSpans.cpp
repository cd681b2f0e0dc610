/*
 * Reads and prints an activity's open times, written as "hour|minute" entries joined by commas,
 * where each two entries form a start and an end. Parse turns them into minute spans for
 * calculation, while the text functions work on the raw entries and just swap the bar for a colon.
 * A last entry without a partner is ignored by all of them.
 */
#include "features/activity/OpenTimeSpans.h"

#include <algorithm>

#include "util/string/StringUtil.h"

namespace {

std::string WithColon(std::string_view time) {
    std::string text(time);
    std::replace(text.begin(), text.end(), '|', ':');
    return text;
}

std::vector<std::string> Times(std::string_view text) {
    // Empty text gives no times at all, whatever Split would return for it.
    if (text.empty()) return {};
    return StringUtil::Split(text, ',');
}

}  // namespace

// Gives minutes since midnight: "19|30" becomes 19 * 60 + 30 = 1170. Text without a bar, or with a
// part that is no number or out of range, gives no value.
std::optional<std::int32_t> OpenTimeSpans::ParseTime(std::string_view text) {
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const std::optional<std::int32_t> hour = StringUtil::TryParseInt(text.substr(0, bar));
    const std::optional<std::int32_t> minute = StringUtil::TryParseInt(text.substr(bar + 1));
    // Hour 24 is accepted, so "24|00" can end a span at minute 1440.
    if (!hour || !minute || *hour < 0 || *hour > 24 || *minute < 0 || *minute > 59) return std::nullopt;
    return *hour * 60 + *minute;
}

std::vector<OpenTimeSpans::Span> OpenTimeSpans::Parse(std::string_view text) {
    const std::vector<std::string> times = Times(text);
    std::vector<Span> spans;
    for (std::size_t i = 0; i + 1 < times.size(); i += 2) {
        const std::optional<std::int32_t> start = ParseTime(times[i]);
        const std::optional<std::int32_t> end = ParseTime(times[i + 1]);
        // One unreadable time drops its whole span, so the result can hold fewer spans than the
        // text shows.
        if (start && end) spans.push_back(Span{*start, *end});
    }
    return spans;
}

std::string OpenTimeSpans::SpanText(std::string_view start, std::string_view end) {
    return WithColon(start) + "-" + WithColon(end);
}

// Joins the spans on one line. The times are not checked, so an entry ParseTime refuses is still
// printed.
std::string OpenTimeSpans::buildOpenTimeStr(std::string_view text) {
    const std::vector<std::string> times = Times(text);
    std::string shown;
    for (std::size_t i = 0; i + 1 < times.size(); i += 2) {
        if (!shown.empty()) shown += "，";
        shown += SpanText(times[i], times[i + 1]);
    }
    return shown;
}

// The same walk with a line break between spans: "12|00,13|00,19|00,20|00" gives "12:00-13:00"
// above "19:00-20:00".
std::string OpenTimeSpans::Lines(std::string_view text) {
    const std::vector<std::string> times = Times(text);
    std::string shown;
    for (std::size_t i = 0; i + 1 < times.size(); i += 2) {
        if (!shown.empty()) shown += "\n";
        shown += SpanText(times[i], times[i + 1]);
    }
    return shown;
}
