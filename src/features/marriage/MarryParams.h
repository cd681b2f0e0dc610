#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "features/marriage/MarryRecords.h"

// The marriage tuning texts of the system parameters and the one splitter they all share: "|"
// between values, "；" between vow lines, "," between route points. Malformed data answers none
// (a diagnostic is logged by the caller that needed the value).
class MarryParams {
public:
    static constexpr const char* kBar = "|";
    static constexpr const char* kVowLine = "；";
    static constexpr const char* kComma = ",";
    static constexpr std::int32_t kMarriage = 190;
    static constexpr std::int32_t kDresses = 204;
    static constexpr std::int32_t kMatchmakerNpc = 221;
    static constexpr std::int32_t kLineBand = 343;
    static constexpr std::int32_t kCoupleTaskNpc = 363;
    static constexpr std::int32_t kRoute = 385;
    // The vow options are the record at this list position of the table (a position, not an id).
    static constexpr std::size_t kVowsPosition = 202;

    // Character by character: a separator (one character) ends the current piece, which is kept
    // even when empty; the last character always belongs to the last piece, a separator included.
    // An empty text gives no piece.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
    // A whole decimal int32; none for an empty piece, a sign alone or anything after the digits.
    static std::optional<std::int32_t> Int(std::string_view piece);

    // The first `count` values of a 190 text (20 or 21); none with fewer or a non-number among them.
    static std::optional<MarryParamVO> ParamVO(std::string_view text, std::size_t count);
    // Option number (from 1) to its lines.
    static std::map<std::int32_t, std::vector<std::string>> Vows(std::string_view text);
    // The piece of a 204 text at clan - 1.
    static std::optional<std::int32_t> Dress(std::string_view text, std::int32_t clan);
    // Minimum and maximum of a 343 text.
    static std::optional<std::pair<std::int32_t, std::int32_t>> LineBand(std::string_view text);

    // The first point of a 385 route (x, y, z times 100; points end in ",", values split by "|").
    static std::optional<std::array<std::int32_t, 3>> RouteStart(std::string_view text);

    // The param text of the row with this id; none without the row.
    static std::optional<std::string> Text(std::int32_t id);
    // The param text of the row at this position of the table's load order.
    static std::optional<std::string> TextAt(std::size_t position);
    // 190 read now; none when the row is missing or malformed.
    static std::optional<MarryParamVO> Current(std::size_t count);
};
