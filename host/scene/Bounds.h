#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace host {

// An axis-aligned box in the world: what a renderer culls by and what callers measure heights with.
struct Bounds {
    glm::vec3 center{0, 0, 0};
    glm::vec3 size{0, 0, 0};

    glm::vec3 Min() const { return center - size * 0.5f; }
    glm::vec3 Max() const { return center + size * 0.5f; }
    glm::vec3 Extents() const { return size * 0.5f; }

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return Bounds{(min + max) * 0.5f, max - min};
    }
    // Grows to hold the point.
    void Encapsulate(const glm::vec3& point) {
        *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
    }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.Min());
        Encapsulate(other.Max());
    }
};

}  // namespace host
