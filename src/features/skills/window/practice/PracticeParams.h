#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The practice pages' readings of their system parameters. A part missing from a parameter, or
// one that is no number, reads 0; an index past a list's end reads 0, so that no server-side
// table typo reads past a list.
namespace PracticeParams {

// Setting 22: the small, middle and high experience fruit, "|"-separated.
struct Fruits {
    std::int32_t small = 0;
    std::int32_t middle = 0;
    std::int32_t high = 0;
};
Fruits ReadFruits(std::string_view param);

// Setting 23: "contribution item|amount,copper item|amount", the price of one resource use.
struct ResourcePrice {
    std::int32_t contributionItem = 0;
    std::int64_t contributionAmount = 0;
    std::int32_t copperItem = 0;
    std::int64_t copperAmount = 0;
};
ResourcePrice ReadResourcePrice(std::string_view param);

// Setting 11 (and 8 to 10): "level|value" pairs separated by ","; the texts as written, for the
// max-level tip's rows. Items without a "|" are left out.
struct LevelText {
    std::string level;
    std::string value;
};
std::vector<LevelText> ReadLevelTexts(std::string_view param);

// The list's element at the index; 0 past either end.
std::int32_t At(const std::vector<std::int32_t>& list, std::int64_t index);

// A number written into a text and read back: the decimal text of the part before the first
// "%", 0 when that is no number.
double NumberBeforePercent(std::string_view text);
// One decimal and "%": "12.5%"; an exact zero (or -0) is "0.0%".
std::string PercentText(double value);

}  // namespace PracticeParams

namespace PracticeParams {
// A whole amount written as decimal digits (an optional "-"); 0 when the text is none.
std::int64_t Amount(std::string_view text);
}  // namespace PracticeParams
