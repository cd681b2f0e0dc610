#pragma once

#include <string>

// Texts the soul-stone screens share.
namespace soulstone_text {

// A number with up to seven significant digits, no trailing zeros, locale-free.
std::string Decimal(float value);
// "<color=#...>value</color>": the short colour when below the need, else the met one.
std::string Counted(long long held, long long need, const std::string& shown);

}  // namespace soulstone_text
