#include "host/scene/Heading.h"

#include <cmath>

namespace host {

float NormalizeHeading(float degrees) {
    float normalized = std::fmod(degrees, 360.0f);
    if (normalized < 0) normalized += 360.0f;
    // fmod of a tiny negative angle plus 360 can round up to 360 itself.
    return normalized >= 360.0f ? 0.0f : normalized;
}

glm::vec3 HeadingToDirection(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

float DirectionToHeading(const glm::vec3& direction) {
    if (std::abs(direction.x) < 1e-6f && std::abs(direction.z) < 1e-6f) return 0.0f;
    return NormalizeHeading(glm::degrees(std::atan2(direction.x, direction.z)));
}

glm::quat HeadingToRotation(float degrees) {
    // A right-handed turn about +y by the heading takes +z to (sin h, 0, cos h): clockwise seen from
    // above in the world's frame.
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

float RotationToHeading(const glm::quat& rotation) {
    return DirectionToHeading(rotation * glm::vec3(0, 0, 1));
}

}  // namespace host
