#include "login/channels/ChannelPrice.h"

#include <limits>

std::optional<std::int32_t> ChannelPrice::Cents(std::string_view price) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::size_t i = 0;
    std::int64_t units = 0;
    while (i < price.size() && price[i] >= '0' && price[i] <= '9') {
        units = units * 10 + (price[i] - '0');
        if (units > kMax) return std::nullopt;
        ++i;
    }
    if (i == 0) return std::nullopt;
    std::int64_t fraction = 0;
    if (i < price.size()) {
        if (price[i] != '.') return std::nullopt;
        ++i;
        int decimals = 0;
        while (i < price.size() && price[i] >= '0' && price[i] <= '9') {
            if (++decimals > 2) return std::nullopt;
            fraction = fraction * 10 + (price[i] - '0');
            ++i;
        }
        if (i != price.size()) return std::nullopt;
        if (decimals == 1) fraction *= 10;
    }
    const std::int64_t cents = units * 100 + fraction;
    if (cents > kMax) return std::nullopt;
    return static_cast<std::int32_t>(cents);
}

std::optional<std::int32_t> ChannelPrice::Tenths(std::string_view price) {
    const std::optional<std::int32_t> cents = Cents(price);
    if (!cents) return std::nullopt;
    return *cents / 10;
}

std::string ChannelPrice::PrintUnits(std::int32_t cents) {
    std::string text = std::to_string(cents / 100);
    const int fraction = cents % 100;
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}
