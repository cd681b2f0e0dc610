// Random price texts: each is a price in cents or none; a price printed back reads as the same
// cents, and a text that parses is only digits with at most one point and two decimals.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "login/channels/ChannelPrice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto cents = ChannelPrice::Cents(text);
    if (!cents) return 0;
    if (*cents < 0) __builtin_trap();
    const auto again = ChannelPrice::Cents(ChannelPrice::PrintUnits(*cents));
    if (!again || *again != *cents) __builtin_trap();
    const std::size_t point = text.find('.');
    if (point != std::string_view::npos && text.size() - point - 1 > 2) __builtin_trap();
    const auto tenths = ChannelPrice::Tenths(text);
    if (!tenths || *tenths != *cents / 10) __builtin_trap();
    return 0;
}
