#pragma once

// A run's output taken apart into lines.

#include <sstream>
#include <string>
#include <vector>

namespace test {

// The text's lines without their "\n"; a last line with no "\n" counts, an empty text has none.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace test
