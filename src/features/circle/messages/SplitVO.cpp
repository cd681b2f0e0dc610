/*
 * Parses the "a|b,c|d" texts of the gift and medal messages into pairs of numbers. ParseList cuts
 * at the commas, Parse cuts each piece at its bar, and bad input ends in an exception instead of a
 * partial list.
 */
#include "features/circle/messages/SplitVO.h"

#include "util/string/StringUtil.h"

#include <stdexcept>
#include <string>

namespace {

// The result is a view into the caller's text, valid only as long as that text is.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Takes the whole piece as well, so the error quotes the full pair and not just the bad half.
std::int32_t Number(std::string_view text, std::string_view piece) {
    if (const std::optional<std::int32_t> value = StringUtil::TryParseInt(text)) return *value;
    throw std::invalid_argument("not a pair of numbers: \"" + std::string(piece) + "\"");
}

}  // namespace

bool SplitVO::IsBlank(std::string_view text) { return Trimmed(text).empty(); }

SplitVO SplitVO::Parse(std::string_view piece) {
    const auto bar = piece.find('|');
    // Exactly one bar is required: "3|120" gives 3 and 120, while "3" and "1|2|3" throw.
    if (bar == std::string_view::npos || piece.find('|', bar + 1) != std::string_view::npos)
        throw std::invalid_argument("not a pair of numbers: \"" + std::string(piece) + "\"");
    return SplitVO{Number(piece.substr(0, bar), piece), Number(piece.substr(bar + 1), piece)};
}

std::vector<SplitVO> SplitVO::ParseList(std::string_view text) {
    std::vector<SplitVO> pairs;
    if (IsBlank(text)) return pairs;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // For "1|10,2|20" the first comma is at 4, giving "1|10"; the next search starts at 5,
        // finds none and takes the rest. A trailing comma leaves an empty last piece, which
        // throws.
        pairs.push_back(Parse(text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return pairs;
}
