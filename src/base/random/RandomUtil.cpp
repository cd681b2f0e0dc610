/*
 * Draws numbers from one lazily seeded generator. The range, percentage and weight draws go
 * through Next, so Seed makes all their results repeatable.
 */
#include "base/random/RandomUtil.h"

#include <chrono>

#include "base/log/DebugUtil.h"

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace

void RandomUtil::Seed(std::uint32_t seed) { Generator().seed(seed); }

std::int64_t RandomUtil::Next(std::int64_t n) {
    return std::uniform_int_distribution<std::int64_t>(0, n - 1)(Generator());
}

std::int32_t RandomUtil::getRandomInt(std::int32_t start, std::int32_t end) {
    if (start == end) return end;
    if (end < start) {
        DebugUtil::log("RandomUtil.getRandomInt: 中参数，end 小于 start", DebugUtil::INFO);
        return 0;
    }
    // Widened to 64 bits because the full int range holds 4294967296 values, more than an int can
    // count.
    return static_cast<std::int32_t>(start + Next(static_cast<std::int64_t>(end) - start + 1));
}

// The draw is 1 to 100: 30 passes on 1 to 30, 0 never passes and 100 always does.
bool RandomUtil::randomPercentage(std::int32_t percent) { return percent >= Next(100) + 1; }

bool RandomUtil::random1W(std::int32_t chance) { return chance >= Next(10000) + 1; }

std::int32_t RandomUtil::randomByWeight(const std::vector<std::int32_t>& weights) {
    std::int64_t total = 0;
    for (std::int32_t weight : weights) total += weight;
    if (total <= 0) return -1;
    const std::int64_t drawn = Next(total);
    std::int64_t below = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Weights 2, 0, 3 total 5: draws 0 and 1 give index 0, draws 2 to 4 give index 2, and the
        // zero weight is never picked.
        if (drawn >= below && drawn < below + weights[i]) return static_cast<std::int32_t>(i);
        below += weights[i];
    }
    return -1;
}
