/*
 * Thin wrappers over the host's ray casts that turn a layer number into a mask and reduce the
 * result to a yes or no, or to a point.
 */
#include "util/math/PhysicsUtil.h"

#include "host/physics/Physics.h"

bool PhysicsUtil::rastToGround(const glm::vec3& position, float length, std::int32_t layer) {
    return host::Physics::Raycast(position, glm::vec3(0, -1, 0), length, host::Physics::LayerMask(layer))
        .has_value();
}

glm::vec3 PhysicsUtil::getPointByRayToGround(const glm::vec3& position, const glm::vec3& direction,
                                             std::int32_t length, std::int32_t layer) {
    const auto hit = host::Physics::Raycast(position, direction, static_cast<float>(length),
                                            host::Physics::LayerMask(layer));
    // A miss looks the same as a hit at the world origin, so a caller that must tell them apart
    // needs rayToCollide.
    return hit ? hit->point : glm::vec3(0, 0, 0);
}

bool PhysicsUtil::rayToCollide(const glm::vec3& position, const glm::vec3& direction, float length,
                               std::int32_t layer) {
    return host::Physics::Raycast(position, direction, length, host::Physics::LayerMask(layer)).has_value();
}

bool PhysicsUtil::rayToCollideByLine(const glm::vec3& position, const glm::vec3& direction, float length,
                                     std::int32_t layer) {
    // Collects every hit just to test for none, which is more work than a single cast.
    return !host::Physics::RaycastAll(position, direction, length, host::Physics::LayerMask(layer)).empty();
}
