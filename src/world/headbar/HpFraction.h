#pragma once

#include <cstdint>

// Hit points against their maximum, safe for what the wire may send: a maximum of 0 or less (a
// record not filled yet) gives 0 instead of a division by zero, and the percentage is computed in
// 64 bits, since hp × 100 leaves the int32 range above 21.4 million hp.
namespace HpFraction {

// hp / max as a fraction (1 is full); 0 when max ≤ 0.
inline float Of(std::int64_t hp, std::int64_t max) {
    if (max <= 0) return 0;
    return static_cast<float>(static_cast<double>(hp) / static_cast<double>(max));
}

// hp × 100 / max, truncated like integer division; 0 when max ≤ 0.
inline std::int64_t Percent(std::int64_t hp, std::int64_t max) {
    if (max <= 0) return 0;
    return hp * 100 / max;
}

}  // namespace HpFraction
