#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small text pieces of the tip contents.
namespace TipText {
// Every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// {0}, {1}, ... replaced by the values in order; a placeholder without a value stays as written.
std::string Fill(std::string_view format, const std::vector<std::string>& values);
// A number in its shortest general form, at most seven significant digits: 25, 37.5, 1200, 1.5.
std::string General(double value);
// value / 100 with exactly two decimals, rounded: 13.57.
std::string TwoDecimals(double value);
}  // namespace TipText
