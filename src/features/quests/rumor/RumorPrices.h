#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The hearsay prices (parameter 478): four "point|amount" entries joined by ","; entries 1 to 3
// are the query prices of slots 1 to 3, entry 4 the refresh price.
struct RumorPrice {
    static constexpr std::int32_t kParam = 478;
    static constexpr std::int32_t kRefreshEntry = 4;

    std::int32_t point = 0;
    std::int32_t amount = 0;
    // The amount exactly as the parameter writes it.
    std::string amountText;

    // Entry 1 to 4; none (logged once per entry) when the parameter lacks it or it is no point and
    // amount, which stops whatever wanted the price.
    static std::optional<RumorPrice> Entry(std::int32_t entry);

    // The player's balance of the price's point.
    std::int32_t Balance() const;
    bool Affordable() const { return Balance() >= amount; }
    // The amount, red while the balance is short.
    std::string Shown() const;
};
