#include "host/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "host/scene/Layers.h"

namespace host {

namespace {

struct StaticShape {
    int id;
    int layer;
    bool box;
    glm::vec3 a, b, c;  // box: min and max corners; triangle: its corners
};

struct World {
    std::vector<StaticShape> colliders;
    int nextId = 1;
};

std::uint64_t& Casts() {
    static std::uint64_t casts = 0;
    return casts;
}

World& TheWorld() {
    static World world;
    return world;
}

// Slab test; the distance of entry (0 when the origin is inside).
std::optional<float> HitBox(const StaticShape& box, const glm::vec3& origin, const glm::vec3& direction) {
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
std::optional<float> HitTriangle(const StaticShape& triangle, const glm::vec3& origin,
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

glm::vec3 TriangleNormal(const StaticShape& triangle, const glm::vec3& direction) {
    const glm::vec3 n = glm::cross(triangle.b - triangle.a, triangle.c - triangle.a);
    if (!(glm::length(n) > 0)) return -direction;
    const glm::vec3 unit = glm::normalize(n);
    return glm::dot(unit, direction) > 0 ? -unit : unit;
}

// The face the point lies on; the ray's reverse for a ray that starts inside.
glm::vec3 BoxNormal(const StaticShape& box, const glm::vec3& point, const glm::vec3& direction) {
    float best = std::numeric_limits<float>::infinity();
    glm::vec3 normal = -direction;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            const float face = sign < 0 ? box.a[axis] : box.b[axis];
            const float gap = std::abs(point[axis] - face);
            if (gap < best && gap < 1e-4f) {
                best = gap;
                normal = glm::vec3(0, 0, 0);
                normal[axis] = sign;
            }
        }
    }
    return normal;
}

}  // namespace

std::vector<glm::vec3> Physics::CollectTriangles(std::uint32_t layerMask) {
    std::vector<glm::vec3> corners;
    for (const StaticShape& collider : TheWorld().colliders) {
        if ((LayerMask(collider.layer) & layerMask) == 0) continue;
        if (!collider.box) {
            corners.insert(corners.end(), {collider.a, collider.b, collider.c});
            continue;
        }
        std::array<glm::vec3, 8> box;
        for (int i = 0; i < 8; ++i) {
            box[static_cast<std::size_t>(i)] =
                glm::vec3((i & 1) ? collider.b.x : collider.a.x, (i & 2) ? collider.b.y : collider.a.y,
                          (i & 4) ? collider.b.z : collider.a.z);
        }
        AppendBoxTriangles(box, corners);
    }
    for (host::Collider* component : host::Collider::All()) {
        if (!component->IsActiveAndEnabled()) continue;
        if ((LayerMask(component->GetGameObject().Layer()) & layerMask) == 0) continue;
        component->AppendTriangles(corners);
    }
    return corners;
}

int Physics::AddBox(const glm::vec3& center, const glm::vec3& size, int layer) {
    World& world = TheWorld();
    const glm::vec3 half = glm::abs(size) * 0.5f;
    world.colliders.push_back(StaticShape{world.nextId, layer, true, center - half, center + half, {}});
    return world.nextId++;
}

int Physics::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, int layer) {
    World& world = TheWorld();
    world.colliders.push_back(StaticShape{world.nextId, layer, false, a, b, c});
    return world.nextId++;
}

void Physics::Remove(int collider) {
    auto& colliders = TheWorld().colliders;
    std::erase_if(colliders, [collider](const StaticShape& c) { return c.id == collider; });
}

void Physics::Clear() { TheWorld().colliders.clear(); }

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, std::uint32_t layerMask) {
    ++Casts();
    std::vector<RaycastHit> hits;
    const float length = glm::length(direction);
    if (!(length > 0) || !(maxDistance >= 0)) return hits;
    const glm::vec3 unit = direction / length;
    for (const StaticShape& collider : TheWorld().colliders) {
        if ((LayerMask(collider.layer) & layerMask) == 0) continue;
        const auto t = collider.box ? HitBox(collider, origin, unit) : HitTriangle(collider, origin, unit);
        if (t && *t <= maxDistance) {
            RaycastHit hit{origin + unit * *t, *t, collider.id, {0, 0, 0}, {}, {}};
            hit.normal = collider.box ? BoxNormal(collider, hit.point, unit) : TriangleNormal(collider, unit);
            hits.push_back(std::move(hit));
        }
    }
    for (host::Collider* component : host::Collider::All()) {
        if (!component->IsActiveAndEnabled()) continue;
        GameObject& object = component->GetGameObject();
        if ((LayerMask(object.Layer()) & layerMask) == 0) continue;
        glm::vec3 normal(0, 0, 0);
        const auto t = component->Hit(origin, unit, normal);
        if (t && *t <= maxDistance)
            hits.push_back(RaycastHit{origin + unit * *t, *t, 0, normal, Handle<Collider>(component),
                                      Handle<GameObject>(object)});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

std::uint64_t Physics::RaycastCount() { return Casts(); }

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, std::uint32_t layerMask) {
    auto hits = RaycastAll(origin, direction, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::optional<Physics::LayerHit> Physics::RaycastLayersInOrder(const glm::vec3& origin,
                                                               const glm::vec3& direction, float maxDistance,
                                                               const std::vector<std::string>& layerNames) {
    for (std::size_t index = 0; index < layerNames.size(); ++index) {
        const int layer = Layers::NameToLayer(layerNames[index]);
        if (layer < 0) continue;
        if (auto hit = Raycast(origin, direction, maxDistance, LayerMask(layer)))
            return LayerHit{*hit, layer, index};
    }
    return std::nullopt;
}

}  // namespace host
