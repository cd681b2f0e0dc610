#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// A fuzz input read as `count` texts: split at its first count − 1 newlines, the last text taking
// the rest (newlines included), and missing texts empty.
inline std::vector<std::string> InputLines(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n' && lines.size() < count)
            lines.emplace_back();
        else
            lines.back().push_back(static_cast<char>(data[i]));
    }
    lines.resize(count);
    return lines;
}

// The next T of the bytes at `at` as it lies in memory, 0 past their end; `at` moves on either way.
template <class T>
T ReadRaw(const std::string& bytes, std::size_t& at) {
    T value{};
    if (at + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof(T));
    at += sizeof(T);
    return value;
}
