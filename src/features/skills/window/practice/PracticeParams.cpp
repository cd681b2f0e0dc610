/*
 * Turns delimited parameter strings into numbers or text pairs, and percent figures into text and
 * back. The numeric list readers go through IntAt, so a short or malformed parameter yields zeros
 * instead of an error, while ReadLevelTexts drops incomplete items. No function here keeps state,
 * so they may be called in any order.
 */
#include "features/skills/window/practice/PracticeParams.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "util/string/StringUtil.h"

namespace PracticeParams {

namespace {

std::int32_t IntAt(const std::vector<std::string>& parts, std::size_t index) {
    return index < parts.size() ? StringUtil::TryParseInt(parts[index]).value_or(0) : 0;
}

}  // namespace

Fruits ReadFruits(std::string_view param) {
    const std::vector<std::string> parts = StringUtil::Split(param, '|');
    return {IntAt(parts, 0), IntAt(parts, 1), IntAt(parts, 2)};
}

// "5|20,6|300" reads as item 5 at 20 and item 6 at 300. The amounts are parsed as 32-bit numbers
// and then widened, so a caller can multiply them by ten without overflow.
ResourcePrice ReadResourcePrice(std::string_view param) {
    const std::vector<std::string> pairs = StringUtil::Split(param, ',');
    auto pair = [&pairs](std::size_t index) {
        return index < pairs.size() ? StringUtil::Split(pairs[index], '|') : std::vector<std::string>{};
    };
    const std::vector<std::string> contribution = pair(0);
    const std::vector<std::string> copper = pair(1);
    return {IntAt(contribution, 0), IntAt(contribution, 1), IntAt(copper, 0), IntAt(copper, 1)};
}

std::vector<LevelText> ReadLevelTexts(std::string_view param) {
    std::vector<LevelText> rows;
    if (param.empty()) return rows;
    for (const std::string& item : StringUtil::Split(param, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(item, '|');
        // Of "10|5,x,20|8" two rows remain, since "x" has no second part.
        if (parts.size() < 2) continue;
        rows.push_back({parts[0], parts[1]});
    }
    return rows;
}

std::int32_t At(const std::vector<std::int32_t>& list, std::int64_t index) {
    // The signed test comes first, as -1 cast to an unsigned size would become a huge index.
    if (index < 0 || index >= static_cast<std::int64_t>(list.size())) return 0;
    return list[static_cast<std::size_t>(index)];
}

double NumberBeforePercent(std::string_view text) {
    const std::size_t percent = text.find('%');
    // Without a "%" find returns npos, and substr then takes the whole text.
    const std::string_view number = text.substr(0, percent);
    const std::optional<float> value = StringUtil::TryParseFloat(number);
    return value && std::isfinite(*value) ? static_cast<double>(*value) : 0.0;
}

std::string PercentText(double value) {
    if (!std::isfinite(value)) value = 0;
    // Room for the widest double in fixed notation.
    char text[400];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    // to_chars adds no terminating zero, so the end it returns bounds the string.
    std::string out(text, written.ec == std::errc() ? written.ptr : text);
    // Rounding a tiny negative value gives "-0.0".
    if (out == "-0.0") out = "0.0";
    return out + "%";
}

}  // namespace PracticeParams

namespace PracticeParams {

std::int64_t Amount(std::string_view text) {
    std::int64_t value = 0;
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a", " 12", an empty text and a value past 64 bits give 0.
    return read.ec == std::errc() && read.ptr == text.data() + text.size() ? value : 0;
}

}  // namespace PracticeParams
