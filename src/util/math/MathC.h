#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

// Vector length, decimal digits and sums.
class MathC {
public:
    MathC() = delete;

    static double getVector3Size(const glm::vec3& vector);
    // The n-th decimal digit from the right, n from 1 (1234, 2 gives 3); 0 for n of 0 or below.
    static std::int32_t findNum(std::int32_t number, std::int32_t n);
    static std::int32_t sum(const std::vector<std::int32_t>& values);
    // 26 values from start in steps of (end - start) / 25, the step truncated.
    static std::vector<std::int32_t> divNumbers(std::int32_t start, std::int32_t end);
    // Toward zero and held inside int32, so a server figure scaled past the range shows its
    // bound instead of an undefined cast; 0 for NaN.
    static std::int32_t truncToInt32(double value);
    // The point on the screen through the main camera, y counted from the top; zero without a
    // main camera.
    static glm::vec3 worldToSceen(const glm::vec3& world);
};
