#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The readings of the "|"-separated texts that the HUD takes from system parameters and scene
// rows: scene ids at a fixed field, lists of ids. Outside data: a field that is no number matches
// nothing, and no text makes them fail.
class HudParams {
public:
    // The fields between the bars; an empty text is one empty field.
    static std::vector<std::string_view> Split(std::string_view text);
    // The whole field as a decimal int (leading and trailing blanks allowed); nullopt otherwise.
    static std::optional<std::int32_t> Int(std::string_view field);
    // Whether the text has more than `index` fields and that one reads as the value.
    static bool FieldIs(std::string_view text, std::size_t index, std::int32_t value);
    // Whether any field reads as the value.
    static bool ListHolds(std::string_view text, std::int32_t value);
    // The fields that read as ints, in order; the others are skipped.
    static std::vector<std::int32_t> Ints(std::string_view text);
};
