#pragma once

#include <glm/vec3.hpp>

namespace host {

// The point at t (clamped to 0..1) on the spherical arc from a to b around the origin: the
// direction turns through the angle between them at an even rate while the length goes linearly
// from |a| to |b|, so that a flight between two offsets from a centre bows around that centre.
// Zero vectors and a straight angle have no one arc: a zero vector lerps, and opposite vectors
// turn through a plane that holds them both.
glm::vec3 SlerpVector(const glm::vec3& a, const glm::vec3& b, float t);

}  // namespace host
