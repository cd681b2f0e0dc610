#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Sums and differences of values the server sent. Each value fits an int, their sum need not: it
// is taken in 64 bits and held to an int's ends, so that a score at its largest stays there
// instead of wrapping to a negative one.
namespace bounded {

constexpr std::int32_t Clamp(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

constexpr std::int32_t Add(std::int32_t a, std::int32_t b) { return Clamp(std::int64_t{a} + b); }

constexpr std::int32_t Sub(std::int32_t a, std::int32_t b) { return Clamp(std::int64_t{a} - b); }

}  // namespace bounded
