#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "host/physics/Colliders.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"

namespace host {

// One hit of a ray: where, how far along the ray, the surface normal there, and what was hit: a
// static collider by id, or a collider component (id 0) and its object by checked handle.
struct RaycastHit {
    glm::vec3 point{0, 0, 0};
    float distance = 0;
    int collider = 0;
    glm::vec3 normal{0, 0, 0};
    Handle<Collider> component;
    Handle<GameObject> gameObject;
};

// Ray casts against layers. Two kinds of collider take part: static ones added here (axis-aligned
// boxes or triangles, each on one layer 0 to 31), and the collider components of active objects
// (Colliders.h), on their object's layer. A cast takes a mask of the layers it sees. World frame:
// metres, y up. Main thread only.
//
// A cast tests only the colliders a grid of world boxes (ColliderGrid.h) finds along the ray, so
// its cost follows what stands in its way rather than the size of the scene. The boxes of collider
// components follow their transforms (Transform::TakeMoved) and shape values before each cast.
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

    // A ray tested against named layers one after the other, as a tap tests "Character", then
    // "Monster", then the ground: the nearest hit on the first layer, in list order, that the ray
    // hits at all, with that layer's number and its place in the list. A nearer hit on a later
    // layer does not win over an earlier layer. Names no layer has (Layers::NameToLayer) are
    // skipped. None when no listed layer is hit.
    struct LayerHit {
        RaycastHit hit;
        int layer = -1;
        std::size_t index = 0;
    };
    static std::optional<LayerHit> RaycastLayersInOrder(const glm::vec3& origin, const glm::vec3& direction,
                                                        float maxDistance,
                                                        const std::vector<std::string>& layerNames);

    // Ray casts made so far (every Raycast, RaycastAll and each layer of RaycastLayersInOrder
    // counts one); the difference between two readings is what the code between them cast.
    static std::uint64_t RaycastCount();

    // The world triangles (three corners each) of every collider on the layers: static ones, then
    // the components of active objects. A navigation mesh is built from these.
    static std::vector<glm::vec3> CollectTriangles(std::uint32_t layerMask);

private:
    friend class Collider;

    // A collider component came or set its shape: its box is filed again before the next cast.
    static void Refile(Collider& collider);
    // A collider component goes.
    static void Unfile(Collider& collider);
    // Files again the boxes of the components that moved or changed since the last cast.
    static void FileMoved();
    // An object's layer changed: its filed colliders are filed again with their new layer bits.
    static void LayerChanged(GameObject& object);
    // The hits of a unit ray, unordered, or only the one a cast names first.
    static void Gather(const glm::vec3& origin, const glm::vec3& unit, float maxDistance,
                       std::uint32_t layerMask, bool nearestOnly);
};

}  // namespace host
