/*
 * Turns a buff's table texts and live numbers into its line of description. Text chooses by the
 * parameter text whether to return the description untouched, fill in the buff's param or compute
 * values; computed values come in through Number and go out through General, and Fill places them.
 * Nothing is kept between calls, but a negative param is corrected in the caller's BufferVO.
 */
#include "role/screens/buffs/BuffDescription.h"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "base/text/TextFormat.h"
#include "role/BufferVO.h"
#include "util/string/StringUtil.h"

namespace {

// A decimal number of the table; 0 for a text that is none.
float Number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text has to be read, so "12x" gives 0 and not 12.
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace

std::string BuffDescription::General(float value) {
    char buffer[32];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    if (error != std::errc{}) return "0";
    return std::string(buffer, end);
}

std::string BuffDescription::Fill(std::string format, const std::vector<std::string>& values) {
    return TextFormat::FormatPositional(format, values);
}

std::string BuffDescription::Text(const std::string& description, const std::string& descriptionParam,
                                  BufferVO& vo) {
    if (descriptionParam.empty()) return description;
    // Tested before the entry loop, which would compute 0 for this text and never show param.
    if (descriptionParam == "0|0") {
        if (vo.param < 0) vo.param = 0;
        return Fill(description, {std::to_string(vo.param)});
    }
    std::vector<std::string> values;
    for (const std::string& entry : StringUtil::Split(descriptionParam, ',')) {
        const std::size_t bar = entry.find('|');
        const float a = Number(std::string_view(entry).substr(0, bar));
        const float b = bar == std::string::npos ? 0.0f : Number(std::string_view(entry).substr(bar + 1));
        // For the entry "10|5" with skillLv 3 and overlayCount 2 this is 2 * (10 + 5 * 3) = 50.
        const float result = static_cast<float>(vo.overlayCount) * (a + b * static_cast<float>(vo.skillLv));
        values.push_back(General(result));
    }
    return Fill(description, values);
}
