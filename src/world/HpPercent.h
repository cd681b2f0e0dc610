#pragma once

#include <cstdint>

// Hit points as a share of the maximum. A maximum of 0 or less (it comes from the wire) gives 0,
// and the percentage is worked in 64 bits: hp × 100 overflows 32 bits above 21.4 M hp.
inline double HpFraction(std::int64_t hp, std::int64_t maxHp) {
    return maxHp <= 0 ? 0.0 : static_cast<double>(hp) / static_cast<double>(maxHp);
}
// The whole percentage, rounded down.
inline std::int64_t HpPercent(std::int64_t hp, std::int64_t maxHp) {
    return maxHp <= 0 ? 0 : hp * 100 / maxHp;
}
