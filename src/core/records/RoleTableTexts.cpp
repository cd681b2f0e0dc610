/*
 * Turns the delimited texts of role tables into numbers, triples and lists, without keeping any
 * state. Split cuts a text into pieces, ParseInt or ParseFloat checks a piece, and the public
 * parsers put the results together. For placements and core skills one bad piece rejects the whole
 * text, while ParseCareerAtb just drops it.
 */
#include "core/records/RoleTableTexts.h"

#include <charconv>
#include <cmath>

namespace RoleTableTexts {

namespace {

std::optional<float> ParseFloat(std::string_view text) {
    // Leading and trailing blanks are common in hand-edited tables; anything else must be a number.
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // std::from_chars does not accept a leading "+", so it is taken off first.
    if (text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text, as in "1.5x". The finite check is needed because
    // from_chars also reads "inf" and "nan" as numbers.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::array<float, 3>> ParseTriple(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ',');
    // "1,2," passes this check, since Split keeps the empty third piece; ParseFloat then refuses
    // that piece.
    if (parts.size() != 3) return std::nullopt;
    std::array<float, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<float> value = ParseFloat(parts[i]);
        if (!value) return std::nullopt;
        out[i] = *value;
    }
    return out;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        // When the separator is the last character, start equals the text's size. substr still
        // allows that and gives the final empty piece, so "a|" yields "a" and "".
        start = at + 1;
    }
}

// Stricter than ParseFloat: no blanks or "+" are removed, so " 7" and "+7" give nullopt, as does
// 2147483648, which overflows int32.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "0,1.5,2|0,90,0" gives position (0, 1.5, 2) and euler (0, 90, 0).
std::optional<Placement> ParsePlacement(std::string_view text) {
    const std::vector<std::string> groups = Split(text, '|');
    if (groups.size() != 2) return std::nullopt;
    const auto position = ParseTriple(groups[0]);
    const auto euler = ParseTriple(groups[1]);
    if (!position || !euler) return std::nullopt;
    return Placement{*position, *euler};
}

// The ids do not rise with the career (4 gives 447, 5 gives 446), so they are listed and not
// computed.
std::optional<std::int32_t> FacePresetParamId(std::int32_t career) {
    switch (career) {
        case 1:
        case 2:
        case 3:
            return 445;
        case 4:
            return 447;
        case 5:
            return 446;
        case 6:
            return 448;
        default:
            return std::nullopt;
    }
}

std::vector<std::string> ParseFacePresets(std::string_view text) {
    // Without this, Split would return one empty code for an empty text instead of no codes.
    if (text.empty()) return {};
    return Split(text, '|');
}

std::optional<std::array<std::string, 4>> FaceDigits(std::string_view code) {
    if (code.size() < 4) return std::nullopt;
    std::array<std::string, 4> digits;
    // Reads backwards from the end: "12345" gives "5", "4", "3", "2", and the leading "1" is
    // ignored. The length check above keeps the index from wrapping below zero.
    for (std::size_t k = 0; k < 4; ++k) digits[k] = std::string(1, code[code.size() - 1 - k]);
    return digits;
}

std::optional<std::int32_t> CreationDressId(std::string_view dressRow, std::int32_t career) {
    // The upper bound keeps 2 * career within int32, and the lower one keeps the index from going
    // negative.
    if (career < 1 || career > (1 << 29)) return std::nullopt;
    const std::vector<std::string> parts = Split(dressRow, '|');
    // Each career takes two places and the first is read: in "10|11|20|21" career 2 gives index 2,
    // so 20, and career 3 gives index 4, past the end.
    const auto at = static_cast<std::size_t>(2 * career - 2);
    if (at >= parts.size()) return std::nullopt;
    return ParseInt(parts[at]);
}

std::optional<std::array<std::int32_t, 3>> ParseCoreSkills(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '|');
    if (parts.size() != 3) return std::nullopt;
    std::array<std::int32_t, 3> ids{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<std::int32_t> id = ParseInt(parts[i]);
        if (!id) return std::nullopt;
        ids[i] = *id;
    }
    return ids;
}

// "5||x|7" gives 5 and 7, so an id's place in the result can differ from its place in the text.
std::vector<std::int32_t> ParseCareerAtb(std::string_view text) {
    std::vector<std::int32_t> ids;
    for (const std::string& piece : Split(text, '|'))
        if (const auto id = ParseInt(piece)) ids.push_back(*id);
    return ids;
}

}  // namespace RoleTableTexts
