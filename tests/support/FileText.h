#pragma once

// A file's whole text read or written at once, byte for byte (no line-ending translation), for the
// tests that read what a run wrote or a fixture the package carries.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test {

// The file's bytes; empty when it is missing or cannot be read, so a test states what it expected
// of the text rather than failing on the read.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the file with the text; the folder must exist.
inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace test
