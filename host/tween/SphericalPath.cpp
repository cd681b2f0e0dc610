#include "host/tween/SphericalPath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace host {

namespace {

constexpr float kTiny = 1e-6f;

// Some unit vector at right angles to the direction.
glm::vec3 Perpendicular(const glm::vec3& direction) {
    const glm::vec3 axis = std::abs(direction.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(direction, axis));
}

}  // namespace

glm::vec3 SlerpVector(const glm::vec3& a, const glm::vec3& b, float t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    if (lengthA < kTiny || lengthB < kTiny) return a + (b - a) * t;
    const glm::vec3 from = a / lengthA;
    const glm::vec3 to = b / lengthB;
    const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float length = lengthA + (lengthB - lengthA) * t;
    if (angle < kTiny) return (from + (to - from) * t) * length;
    // The unit vector in the arc's plane at right angles to `from`, toward `to`.
    glm::vec3 across = to - from * cosine;
    const float acrossLength = glm::length(across);
    across = acrossLength < kTiny ? Perpendicular(from) : across / acrossLength;
    const float turned = angle * t;
    return (from * std::cos(turned) + across * std::sin(turned)) * length;
}

}  // namespace host
