#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace realm {

// The pieces of the realm's command-line values, read locale-free.

// A whole number from low to high, the whole text.
bool Number(const std::string& text, long long low, long long high, long long& value);
// Seconds from 0, whole or fractional, the whole text.
std::optional<double> Seconds(const std::string& text);
// The text cut at each mark into at most `parts` pieces, the last one holding the rest.
std::vector<std::string> Split(const std::string& text, char mark, std::size_t parts);
// The whole numbers from low to high of the text cut at each comma into at most `parts` pieces;
// none when one is not.
std::optional<std::vector<long long>> Numbers(const std::string& text, long long low, long long high,
                                              std::size_t parts);
// Sets the flag that the option names, of those given; false when it names none of them.
bool TakeFlag(const std::string& arg, std::initializer_list<std::pair<std::string_view, bool*>> flags);

// A line of a fixture file that holds words: its number from 1, its text and its words.
struct FixtureLine {
    int number = 0;
    std::string text;
    std::vector<std::string> words;
};
// The lines of a fixture file's text that hold words, blank lines and those starting with "#" left
// out, so that each reader of the realm's files skips them alike and names lines by one count.
std::vector<FixtureLine> FixtureLines(const std::string& text);

}  // namespace realm
