#pragma once

// Looking for a part in what a run printed or logged.

#include <algorithm>
#include <string>
#include <vector>

namespace test {

// Whether the part stands anywhere in the text.
inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// How often the part stands in the text, counting from the end of each match, so "aa" is in
// "aaaa" twice.
inline int Occurrences(const std::string& text, const std::string& part) {
    if (part.empty()) return 0;
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// Whether one of the lines is this line, whole.
inline bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace test
