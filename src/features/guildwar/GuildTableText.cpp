/*
 * Reads integers out of delimited table text; IntAt and Ints split the text and pass parts through
 * Int, the one place that parses and logs.
 */
#include "features/guildwar/GuildTableText.h"

#include "base/log/DebugUtil.h"
#include "util/string/StringUtil.h"

namespace GuildTableText {

std::optional<std::int32_t> Int(std::string_view entry, std::string_view column) {
    const std::optional<std::int32_t> value = StringUtil::TryParseInt(entry);
    if (!value)
        DebugUtil::log(std::string(column) + ": not a number: \"" + std::string(entry) + "\"", DebugUtil::ERROR);
    return value;
}

std::optional<std::int32_t> IntAt(std::string_view text, char separator, std::size_t index,
                                  std::string_view column) {
    // With separator '|', "3|5" at index 1 gives 5, while index 2 gives none without a log line.
    const std::vector<std::string> parts = StringUtil::Split(text, separator);
    if (index >= parts.size()) return std::nullopt;
    return Int(parts[index], column);
}

std::vector<std::int32_t> Ints(std::string_view text, char separator, std::string_view column) {
    std::vector<std::int32_t> values;
    if (text.empty()) return values;
    // A bad part still takes a slot: "4|x|6" gives 4, 0, 6.
    for (const std::string& part : StringUtil::Split(text, separator))
        values.push_back(Int(part, column).value_or(0));
    return values;
}

}  // namespace GuildTableText
