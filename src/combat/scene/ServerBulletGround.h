#pragma once

#include <glm/vec3.hpp>

// Where a server bullet's flight meets the ground, and which way it looks.
namespace ServerBulletGround {

// The target of a floor-hugging flight: the floor under it when the way there is clear (for a
// carried caster: a straight navigation path; otherwise a clear navigation line to the floor).
glm::vec3 SnapTarget(const glm::vec3& source, const glm::vec3& target, bool driveCaster);
// Where a carried caster is put down at the end: the floor under the end when it is reachable from
// the caster's server position.
glm::vec3 SnapEnd(const glm::vec3& casterSrvPos, const glm::vec3& end);
// Euler angles (degrees) of a rotation that looks along the direction; zero for no direction.
glm::vec3 LookEuler(const glm::vec3& direction);

}  // namespace ServerBulletGround
