/*
 * Reads bar-separated texts; FieldIs, ListHolds and Ints all build on Split and Int. The fields
 * are views into the caller's text, not copies, so that text must outlive them.
 */
#include "hud/HudParams.h"

#include "util/string/StringUtil.h"

std::vector<std::string_view> HudParams::Split(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) {
            // What follows the last bar is a field even when empty: "7||9" gives "7", "" and "9",
            // and "7|" gives "7" and "".
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

std::optional<std::int32_t> HudParams::Int(std::string_view field) { return StringUtil::TryParseInt(field); }

bool HudParams::FieldIs(std::string_view text, std::size_t index, std::int32_t value) {
    const std::vector<std::string_view> fields = Split(text);
    // An unreadable field is nullopt, which equals no int, so it doesn't match 0 either.
    return index < fields.size() && Int(fields[index]) == value;
}

bool HudParams::ListHolds(std::string_view text, std::int32_t value) {
    for (const std::string_view field : Split(text))
        if (Int(field) == value) return true;
    return false;
}

std::vector<std::int32_t> HudParams::Ints(std::string_view text) {
    std::vector<std::int32_t> values;
    // "3|x|5" gives 3 and 5, so an index here may differ from the field's index in the text.
    for (const std::string_view field : Split(text))
        if (const std::optional<std::int32_t> value = Int(field)) values.push_back(*value);
    return values;
}
