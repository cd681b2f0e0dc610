#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace host {

// One hit of a ray: where, how far along the ray, and which collider.
struct RaycastHit {
    glm::vec3 point{0, 0, 0};
    float distance = 0;
    int collider = 0;
};

// Static colliders and ray casts against layers. Colliders are axis-aligned boxes or triangles
// (ground meshes), each on one layer 0 to 31; a cast takes a mask of the layers it sees. World
// frame: metres, y up. Main thread only.
class Physics {
public:
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;
    // Every layer except "Ignore Raycast" (layer 2), what a cast without a mask sees.
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);

    static std::uint32_t LayerMask(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

    // Adds a collider and returns its id (never 0).
    static int AddBox(const glm::vec3& center, const glm::vec3& size, int layer);
    static int AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, int layer);
    static void Remove(int collider);
    // Drops every collider (scene changes, tests).
    static void Clear();

    // The nearest hit within maxDistance along the direction (normalised here; a zero direction
    // hits nothing). A ray that starts inside a box hits it at the origin.
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance,
                                             std::uint32_t layerMask = kDefaultRaycastLayers);
    // Every hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance,
                                              std::uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace host
