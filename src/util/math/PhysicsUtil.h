#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

// Ray casts against one layer (0 to 31).
class PhysicsUtil {
public:
    PhysicsUtil() = delete;

    // Whether a ray straight down from the position hits the layer within the length.
    static bool rastToGround(const glm::vec3& position, float length, std::int32_t layer);
    // The hit point along the direction within the length, or the zero vector.
    static glm::vec3 getPointByRayToGround(const glm::vec3& position, const glm::vec3& direction,
                                           std::int32_t length, std::int32_t layer);
    static bool rayToCollide(const glm::vec3& position, const glm::vec3& direction, float length,
                             std::int32_t layer);
    // The same answer, from all hits along the ray.
    static bool rayToCollideByLine(const glm::vec3& position, const glm::vec3& direction, float length,
                                   std::int32_t layer);
};
