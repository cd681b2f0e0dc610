#include "host/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace host {

namespace {

struct Collider {
    int id;
    int layer;
    bool box;
    glm::vec3 a, b, c;  // box: min and max corners; triangle: its corners
};

struct World {
    std::vector<Collider> colliders;
    int nextId = 1;
};

World& TheWorld() {
    static World world;
    return world;
}

// Slab test; the distance of entry (0 when the origin is inside).
std::optional<float> HitBox(const Collider& box, const glm::vec3& origin, const glm::vec3& direction) {
    float near = 0;
    float far = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < box.a[axis] || origin[axis] > box.b[axis]) return std::nullopt;
            continue;
        }
        float t1 = (box.a[axis] - origin[axis]) / direction[axis];
        float t2 = (box.b[axis] - origin[axis]) / direction[axis];
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) return std::nullopt;
    }
    return near;
}

// Möller-Trumbore, both faces.
std::optional<float> HitTriangle(const Collider& triangle, const glm::vec3& origin,
                                 const glm::vec3& direction) {
    const glm::vec3 edge1 = triangle.b - triangle.a;
    const glm::vec3 edge2 = triangle.c - triangle.a;
    const glm::vec3 p = glm::cross(direction, edge2);
    const float determinant = glm::dot(edge1, p);
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const float inverse = 1.0f / determinant;
    const glm::vec3 s = origin - triangle.a;
    const float u = glm::dot(s, p) * inverse;
    if (u < 0 || u > 1) return std::nullopt;
    const glm::vec3 q = glm::cross(s, edge1);
    const float v = glm::dot(direction, q) * inverse;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float t = glm::dot(edge2, q) * inverse;
    if (t < 0) return std::nullopt;
    return t;
}

}  // namespace

int Physics::AddBox(const glm::vec3& center, const glm::vec3& size, int layer) {
    World& world = TheWorld();
    const glm::vec3 half = glm::abs(size) * 0.5f;
    world.colliders.push_back(Collider{world.nextId, layer, true, center - half, center + half, {}});
    return world.nextId++;
}

int Physics::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, int layer) {
    World& world = TheWorld();
    world.colliders.push_back(Collider{world.nextId, layer, false, a, b, c});
    return world.nextId++;
}

void Physics::Remove(int collider) {
    auto& colliders = TheWorld().colliders;
    std::erase_if(colliders, [collider](const Collider& c) { return c.id == collider; });
}

void Physics::Clear() { TheWorld().colliders.clear(); }

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    const float length = glm::length(direction);
    if (!(length > 0) || !(maxDistance >= 0)) return hits;
    const glm::vec3 unit = direction / length;
    for (const Collider& collider : TheWorld().colliders) {
        if ((LayerMask(collider.layer) & layerMask) == 0) continue;
        const auto t = collider.box ? HitBox(collider, origin, unit) : HitTriangle(collider, origin, unit);
        if (t && *t <= maxDistance) hits.push_back(RaycastHit{origin + unit * *t, *t, collider.id});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, std::uint32_t layerMask) {
    auto hits = RaycastAll(origin, direction, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace host
