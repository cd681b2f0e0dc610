/*
 * Parses strictly: a malformed number throws with the table's name and the offending text.
 */
#include "core/records/AttributePairText.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace {

int decimal(std::string_view text, std::string_view table) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end check is what refuses
    // "12a"; ec catches a value too large for int.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(std::string(table) + ": '" + std::string(text) + "' is not a number");
    return value;
}

}  // namespace

IdValueVO<int, int> ParseAttributePair(std::string_view text, std::string_view table) {
    if (text.empty()) return {0, 0};
    const auto bar = text.find('|');
    if (bar == std::string_view::npos)
        throw std::invalid_argument(std::string(table) + ": '" + std::string(text) + "' is not id|value");
    // Text after a second bar is ignored: "3|50|7" gives (3, 50).
    const auto next = text.find('|', bar + 1);
    const std::string_view value =
        text.substr(bar + 1, next == std::string_view::npos ? next : next - bar - 1);
    return {decimal(text.substr(0, bar), table), decimal(value, table)};
}
