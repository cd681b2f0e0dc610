#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

// A table text that reads wholly as a number (the rows' scale texts); none for anything else.
inline std::optional<float> RowNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
