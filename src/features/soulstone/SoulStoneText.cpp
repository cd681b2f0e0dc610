/*
 * Formats numbers and coloured counts for the soul-stone screens.
 */
#include "features/soulstone/SoulStoneText.h"

#include <charconv>

namespace soulstone_text {

// 12.5 gives "12.5", but 12345678 needs more than seven digits and turns to exponent form,
// "1.234568e+07".
std::string Decimal(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
}

// Holding exactly the need counts as met.
std::string Counted(long long held, long long need, const std::string& shown) {
    return std::string("<color=") + (held < need ? "#ca0f31" : "#17334b") + ">" + shown + "</color>";
}

}  // namespace soulstone_text
