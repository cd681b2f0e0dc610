/*
 * Formats numbers and fills placeholders for the tip texts. The number functions write into a
 * local buffer with std::to_chars, so the result does not depend on the locale.
 */
#include "features/items/widgets/TipText.h"

#include <array>
#include <charconv>
#include <cmath>

#include "base/text/TextFormat.h"

namespace TipText {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty search text matches at each position, and the loop would not end for a non-empty
    // replacement.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string Fill(std::string_view format, const std::vector<std::string>& values) {
    return TextFormat::FormatPositional(format, values);
}

std::string General(double value) {
    std::array<char, 64> buffer{};
    // From eight integer digits on the exponent form appears: 12345678 gives "1.234568e+07".
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 7);
    if (error != std::errc{}) return "0";
    return std::string(buffer.data(), end);
}

std::string TwoDecimals(double value) {
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    // Reached when the digits do not fit the buffer, as for 1e70.
    if (error != std::errc{}) return "0.00";
    return std::string(buffer.data(), end);
}

}  // namespace TipText
