/*
 * Small numeric helpers that widen to 64 bits or double where 32 bits could overflow, plus one
 * conversion from world to screen.
 */
#include "util/math/MathC.h"

#include "host/scene/Screen.h"
#include "host/widgets/RenderTexture.h"

#include <algorithm>
#include <cmath>

double MathC::getVector3Size(const glm::vec3& vector) {
    const double x = vector.x, y = vector.y, z = vector.z;
    return std::sqrt(x * x + y * y + z * z);
}

std::int32_t MathC::findNum(std::int32_t number, std::int32_t n) {
    // A 32-bit number has no digit beyond the tenth; a place of 0 or below has none either (and
    // would divide by zero).
    if (n <= 0 || n > 11) return 0;
    // Ten to the eleventh does not fit in 32 bits.
    std::int64_t power = 1;
    for (std::int32_t i = 0; i < n; ++i) power *= 10;
    // The remainder keeps the last n digits and the division leaves the first of them: 1234 with n
    // = 2 gives 34 * 10 / 100 = 3.
    return static_cast<std::int32_t>((number % power) * 10 / power);
}

std::int32_t MathC::sum(const std::vector<std::int32_t>& values) {
    std::uint32_t total = 0;  // wraps like the 32-bit sum callers expect
    for (std::int32_t value : values) total += static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>(total);
}

std::vector<std::int32_t> MathC::divNumbers(std::int32_t start, std::int32_t end) {
    // The truncated step can stop the list short of end: 0 to 60 steps by 2 and finishes at 50.
    const std::int64_t step = (static_cast<std::int64_t>(end) - start) / 25;
    std::vector<std::int32_t> values;
    values.reserve(26);
    for (std::int64_t k = 0; k <= 25; ++k) values.push_back(static_cast<std::int32_t>(start + k * step));
    return values;
}

std::int32_t MathC::truncToInt32(double value) {
    // Tested first because clamping does not remove a NaN.
    if (std::isnan(value)) return 0;
    return static_cast<std::int32_t>(std::trunc(std::clamp(value, -2147483648.0, 2147483647.0)));
}

glm::vec3 MathC::worldToSceen(const glm::vec3& world) {
    const host::Camera* camera = host::Camera::main();
    if (!camera) return {0, 0, 0};
    const glm::vec3 point = camera->WorldToScreenPoint(world);
    // Flips y, so 200 on a screen 1080 high becomes 880.
    return {point.x, static_cast<float>(host::Screen::height()) - point.y, point.z};
}
