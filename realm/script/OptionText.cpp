/*
 * Parses option values and cuts fixture text into numbered lines of words. Number and Seconds each
 * judge one text and demand that all of it is used up. Numbers passes the pieces from Split
 * through Number, so one bad piece refuses the whole list.
 */
#include "realm/script/OptionText.h"

#include <charconv>
#include <sstream>

namespace realm {

// value can be written even when this returns false: "12" against a high of 10 leaves 12 in it, so
// rely on it only after true.
bool Number(const std::string& text, long long low, long long high, long long& value) {
    const char* end = text.data() + text.size();
    auto [stop, rc] = std::from_chars(text.data(), end, value);
    return !text.empty() && rc == std::errc() && stop == end && value >= low && value <= high;
}

std::optional<double> Seconds(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, rc] = std::from_chars(text.data(), end, value);
    if (text.empty() || rc != std::errc() || stop != end || value < 0) return std::nullopt;
    return value;
}

std::vector<std::string> Split(const std::string& text, char mark, std::size_t parts) {
    std::vector<std::string> out;
    std::size_t at = 0;
    // Stops one piece short to leave room for the rest: "a,b,c" in 2 parts gives "a" and "b,c".
    // Empty pieces are kept, and an empty text gives one empty piece.
    while (out.size() + 1 < parts) {
        const std::size_t next = text.find(mark, at);
        if (next == std::string::npos) break;
        out.push_back(text.substr(at, next - at));
        at = next + 1;
    }
    out.push_back(text.substr(at));
    return out;
}

std::optional<std::vector<long long>> Numbers(const std::string& text, long long low, long long high,
                                              std::size_t parts) {
    std::vector<long long> values;
    for (const std::string& part : Split(text, ',', parts)) {
        long long value = 0;
        // A comma left in the last piece fails here, so "1,2,3" with 2 parts gives none.
        if (!Number(part, low, high, value)) return std::nullopt;
        values.push_back(value);
    }
    return values;
}

bool TakeFlag(const std::string& arg, std::initializer_list<std::pair<std::string_view, bool*>> flags) {
    for (const auto& [name, flag] : flags) {
        if (arg != name) continue;
        *flag = true;
        return true;
    }
    return false;
}

std::vector<FixtureLine> FixtureLines(const std::string& text) {
    std::vector<FixtureLine> kept;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before the skip, so that the number is the line's place in the text.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;) words.push_back(word);
        // A line of blanks alone passes the test above and is dropped here.
        if (!words.empty()) kept.push_back({number, line, std::move(words)});
    }
    return kept;
}

}  // namespace realm
