#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace host {

// Headings: degrees clockwise from +z seen from above, 90 along +x, on the x-z ground plane.
// glm is right-handed; these are the only conversions between the two, so nothing else needs to
// know which way glm turns.

// The unit ground direction of a heading: 0 -> (0, 0, 1), 90 -> (1, 0, 0).
glm::vec3 HeadingToDirection(float degrees);
// The heading of a direction's ground part, in [0, 360); 0 for a vertical or zero direction.
float DirectionToHeading(const glm::vec3& direction);
// The rotation that turns +z to the heading's direction (a turn about +y).
glm::quat HeadingToRotation(float degrees);
// The heading the rotation turns +z to.
float RotationToHeading(const glm::quat& rotation);
// Maps any angle to [0, 360).
float NormalizeHeading(float degrees);

}  // namespace host
