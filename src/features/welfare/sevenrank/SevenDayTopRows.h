#pragma once

#include <cstdint>
#include <string>

// What the seven-day ranking reads of its table for one day: the day's ranking type, how a ranked
// value reads under that type, and the rank range (with its reward button's sprite) that holds a
// place. Rows are taken in table order.
namespace SevenDayTopRows {

struct Range {
    // The first place alone when the range is one place, else "first-last"; empty without a range.
    std::string text;
    std::string icon;
};

// The type of the first row of the day; 0 when the day has no row.
std::int32_t RankTypeOfDay(std::int32_t day);
// "sevenrankvalue" + type, then the value: the server's text escaped, with "Gang_ci" for type 2,
// the PvP grade's name (its "|" as blanks) for type 3, with "Stall_GoldIngot1" for type 6.
std::string ValueText(std::int32_t day, const std::string& value);
// The first row of the day whose "first|last" range holds the rank.
Range RangeOf(std::int32_t day, std::int32_t rank);

}  // namespace SevenDayTopRows
