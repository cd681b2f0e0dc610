#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Prices of the recharge table as the channels' payment calls want them. A price is a text of
// digits with an optional point and at most two decimals ("6", "2.10", "0.01"); it is read exactly,
// never through a float, so "2.10" is 210 cents and not 209. Any other text (empty, a sign, blanks,
// a third decimal, an amount past the 32-bit range) does not parse.
class ChannelPrice {
public:
    ChannelPrice() = delete;

    // The price in cents.
    static std::optional<std::int32_t> Cents(std::string_view price);
    // The price in tenths of the unit (Tencent's units), the rest of a cent cut off: "0.5" is 5,
    // "0.55" is 5.
    static std::optional<std::int32_t> Tenths(std::string_view price);
    // The price printed back without trailing zeros: 600 cents as "6", 210 as "2.1", 1 as "0.01".
    static std::string PrintUnits(std::int32_t cents);
};
