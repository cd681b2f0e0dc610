#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

// Draws from one generator shared by the whole client, seeded from the clock when first used.
// Main thread only. Next(n) below is a uniform integer in 0 to n - 1.
class RandomUtil {
public:
    RandomUtil() = delete;

    // start = end gives end; otherwise a uniform integer in start to end, both included. An end
    // below start logs and gives 0.
    static std::int32_t getRandomInt(std::int32_t start, std::int32_t end);
    // True with a chance of percent in 100.
    static bool randomPercentage(std::int32_t percent);
    // True with a chance of `chance` in 10000.
    static bool random1W(std::int32_t chance);
    // The index drawn in proportion to the weights; -1 when they sum to 0 (or the list is empty).
    static std::int32_t randomByWeight(const std::vector<std::int32_t>& weights);

    // A new list of the same items in a random order.
    template <class T>
    static std::vector<T> randomSortList(const std::vector<T>& list);
    // Takes one item at random: the rest, shuffled, go to `rest`. Throws std::logic_error for an
    // empty list.
    template <class T>
    static T randomOutList(const std::vector<T>& list, std::vector<T>& rest);

    static void init() {}
    static void unload() {}

    // Reseeds the shared generator, so that a test can replay its draws.
    static void Seed(std::uint32_t seed);

private:
    // A uniform integer in 0 to n - 1 (n > 0).
    static std::int64_t Next(std::int64_t n);
};

template <class T>
std::vector<T> RandomUtil::randomSortList(const std::vector<T>& list) {
    std::vector<T> shuffled;
    shuffled.reserve(list.size());
    for (const T& item : list) {
        const auto at = Next(static_cast<std::int64_t>(shuffled.size()) + 1);
        shuffled.insert(shuffled.begin() + at, item);
    }
    return shuffled;
}

template <class T>
T RandomUtil::randomOutList(const std::vector<T>& list, std::vector<T>& rest) {
    if (list.empty()) throw std::logic_error("RandomUtil::randomOutList: empty list");
    rest = randomSortList(list);
    T taken = std::move(rest.front());
    rest.erase(rest.begin());
    return taken;
}
