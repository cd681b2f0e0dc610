/*
 * Answers ray casts and triangle collection over two kinds of collider, which share one
 * process-wide World. Static shapes enter its grid as soon as they are added, while collider
 * components are put in a queue and only filed when the next cast begins. A cast normalises its
 * direction, brings the grid up to date, asks it for candidates along the ray, tests each
 * candidate exactly and turns the surviving entries into hits. The scratch lists in World are
 * reused from cast to cast, so a cast's results must be read before another one starts. The order
 * of hits depends on distance and then on a fixed rank, not on the order in which the grid reports
 * them.
 */
#include "host/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "host/physics/ColliderGrid.h"
#include "host/scene/Layers.h"
#include "host/scene/Transform.h"

namespace host {

namespace {

// A box or triangle held by value in World's map. FileShape sets filedAs, and UnfileShape needs it
// to find the grid entry again.
struct StaticShape {
    int id;
    int layer;
    bool box;
    glm::vec3 a, b, c;  // box: min and max corners; triangle: its corners
    std::uint32_t filedAs = 0;
};

// What an entry of the grid stands for: a static shape or a collider component.
struct Filed {
    // At most one of the two pointers is set; both are null once the entry has been given up.
    const StaticShape* shape = nullptr;
    Collider* component = nullptr;
};

// A hit and its place in the order a scan over every collider would have found it in (static
// shapes by id, then components in creation order), which breaks ties of distance. The normal is a
// component's; a static shape's is worked out from the shape when the hit is made.
struct Found {
    float distance;
    std::uint64_t order;
    glm::vec3 normal;
    const StaticShape* shape;
    Collider* component;
};

// Compares exact distances first, then rank, so hits at equal distance come out the same way on
// every cast. With distances 5 and 5 and orders 2 and 9, the one with order 2 comes first.
bool Before(const Found& x, const Found& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.order < y.order;
}

struct World {
    // By id, which is the order they were added in.
    std::map<int, StaticShape> colliders;
    // Starts at 1 because id 0 marks a component hit in RaycastHit. Clear leaves it alone, so an
    // old id does not come to mean a newer shape.
    int nextId = 1;
    ColliderGrid grid;
    std::vector<Filed> filed;  // by grid entry
    // Components whose box is to be filed again; null where one went before its turn.
    std::vector<Collider*> queued;
    // Kept between casts so that their room is reused.
    std::vector<Transform*> moved;
    // The stack of objects still to visit while FileMoved walks down from a moved transform.
    std::vector<GameObject*> below;
    std::vector<std::uint32_t> found;
    std::vector<Found> hits;
};

std::uint64_t& Casts() {
    static std::uint64_t casts = 0;
    return casts;
}

// Never destroyed: a collider of a static engine outlives the statics destroyed before it at exit.
World& TheWorld() {
    static auto* world = new World;
    return *world;
}

// Slab test; the distance of entry (0 when the origin is inside).
std::optional<float> HitBox(const StaticShape& box, const glm::vec3& origin, const glm::vec3& direction) {
    // Starting at 0 rather than minus infinity gives 0 for an origin inside and makes a box wholly
    // behind the ray fail, since its far distance is negative.
    float near = 0;
    float far = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces would divide by nearly zero. It can only hit if its
        // origin already lies between them, and then this axis puts no limit on the distance.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < box.a[axis] || origin[axis] > box.b[axis]) return std::nullopt;
            continue;
        }
        float t1 = (box.a[axis] - origin[axis]) / direction[axis];
        float t2 = (box.b[axis] - origin[axis]) / direction[axis];
        // A negative direction meets the maximum face first, so the two are put in order before
        // they narrow the interval. For faces at 1 and 3, origin 5 and direction -1, t1 is 4 and
        // t2 is 2; swapped, the ray enters at 2 and leaves at 4.
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) return std::nullopt;
    }
    return near;
}

// Möller-Trumbore, both faces.
std::optional<float> HitStaticTriangle(const StaticShape& triangle, const glm::vec3& origin,
                                       const glm::vec3& direction) {
    const glm::vec3 edge1 = triangle.b - triangle.a;
    const glm::vec3 edge2 = triangle.c - triangle.a;
    const glm::vec3 p = glm::cross(direction, edge2);
    const float determinant = glm::dot(edge1, p);
    // Nearly zero when the ray runs parallel to the triangle's plane or the triangle has no area.
    // The sign is ignored, which is what lets both faces hit.
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const float inverse = 1.0f / determinant;
    const glm::vec3 s = origin - triangle.a;
    const float u = glm::dot(s, p) * inverse;
    // u and v are the weights of corners b and c at the crossing point. It lies in the triangle
    // when neither is negative and their sum is at most 1.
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
    // A triangle without area has no direction of its own, so the ray's reverse stands in and
    // normalize never divides by zero.
    if (!(glm::length(n) > 0)) return -direction;
    const glm::vec3 unit = glm::normalize(n);
    // Turned against the ray, so the normal faces the side the ray came from whatever the winding.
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
            // The nearest face within the tolerance wins. On an edge with equal gaps the strict
            // comparison keeps the face tried first: x before y before z, minimum before maximum.
            if (gap < best && gap < 1e-4f) {
                best = gap;
                normal = glm::vec3(0, 0, 0);
                normal[axis] = sign;
            }
        }
    }
    return normal;
}

RaycastHit MakeHit(const Found& found, const glm::vec3& origin, const glm::vec3& unit) {
    // The distance measures true length only because the direction has been made unit length by
    // the caller.
    const glm::vec3 point = origin + unit * found.distance;
    if (const StaticShape* shape = found.shape) {
        const glm::vec3 normal = shape->box ? BoxNormal(*shape, point, unit) : TriangleNormal(*shape, unit);
        return RaycastHit{point, found.distance, shape->id, normal, {}, {}};
    }
    return RaycastHit{point,        found.distance,  0,
                      found.normal, found.component, Handle<GameObject>(found.component->GetGameObject())};
}

// Added to a component's serial to rank it behind the static shapes, whose rank is their id. At
// equal distance, static shape 7 (rank 7) comes before the component with serial 3 (rank 2^62 +
// 3).
constexpr std::uint64_t kComponentsAfter = std::uint64_t{1} << 62;

// Keeps a pointer to the shape, so it must be given the element inside the map and not a
// temporary. std::map leaves its elements in place as others come and go, which keeps that pointer
// good until the shape is erased.
void FileShape(World& world, StaticShape& shape) {
    const glm::vec3 low = shape.box ? shape.a : glm::min(glm::min(shape.a, shape.b), shape.c);
    const glm::vec3 high = shape.box ? shape.b : glm::max(glm::max(shape.a, shape.b), shape.c);
    shape.filedAs = world.grid.Insert(low, high, Physics::LayerMask(shape.layer));
    if (world.filed.size() <= shape.filedAs) world.filed.resize(shape.filedAs + 1);
    world.filed[shape.filedAs] = Filed{&shape, nullptr};
}

// Must run while the shape still exists, as it reads filedAs; clearing the slot drops the pointer
// before it could dangle.
void UnfileShape(World& world, const StaticShape& shape) {
    world.grid.Erase(shape.filedAs);
    world.filed[shape.filedAs] = Filed{};
}

}  // namespace

// Reads the shapes and components directly instead of the grid, so nothing has to be filed first.
std::vector<glm::vec3> Physics::CollectTriangles(std::uint32_t layerMask) {
    std::vector<glm::vec3> corners;
    for (const auto& [id, collider] : TheWorld().colliders) {
        if ((LayerMask(collider.layer) & layerMask) == 0) continue;
        if (!collider.box) {
            corners.insert(corners.end(), {collider.a, collider.b, collider.c});
            continue;
        }
        std::array<glm::vec3, 8> box;
        for (int i = 0; i < 8; ++i) {
            // Picks the corner by the bits of i, in the numbering AppendBoxTriangles expects: i =
            // 5 takes maximum x, minimum y and maximum z.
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
    // The absolute value keeps the minimum corner below the maximum for negative sizes. Center (0,
    // 1, 0) with size (2, -4, 2) gives half (1, 2, 1) and corners (-1, -1, -1) and (1, 3, 1).
    const glm::vec3 half = glm::abs(size) * 0.5f;
    const int id = world.nextId++;
    FileShape(world, world.colliders[id] = StaticShape{id, layer, true, center - half, center + half, {}});
    return id;
}

// A layer outside 0 to 31 gets an empty mask here as in AddBox: the shape is stored, but no cast
// or collection selects it.
int Physics::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, int layer) {
    World& world = TheWorld();
    const int id = world.nextId++;
    FileShape(world, world.colliders[id] = StaticShape{id, layer, false, a, b, c});
    return id;
}

void Physics::Remove(int collider) {
    World& world = TheWorld();
    const auto found = world.colliders.find(collider);
    // An id that is unknown or already removed is ignored.
    if (found == world.colliders.end()) return;
    UnfileShape(world, found->second);
    world.colliders.erase(found);
}

// Takes out the static shapes only; collider components stay filed.
void Physics::Clear() {
    World& world = TheWorld();
    for (const auto& [id, shape] : world.colliders) UnfileShape(world, shape);
    world.colliders.clear();
}

void Physics::Refile(Collider& collider) {
    // Already queued, so its box will be read anyway when the queue is worked through. Many
    // changes between two casts thus cost one filing.
    if (collider.queuedAt_ != Collider::kUnqueued) return;
    World& world = TheWorld();
    collider.queuedAt_ = world.queued.size();
    world.queued.push_back(&collider);
}

void Physics::Unfile(Collider& collider) {
    World& world = TheWorld();
    // The place is nulled rather than erased, because the other queued colliders remember their
    // positions by index.
    if (collider.queuedAt_ != Collider::kUnqueued) world.queued[collider.queuedAt_] = nullptr;
    if (collider.filedAs_ != Collider::kUnfiled) {
        world.grid.Erase(collider.filedAs_);
        world.filed[collider.filedAs_] = Filed{};
    }
}

void Physics::LayerChanged(GameObject& object) {
    for (const auto& component : object.Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        // A collider not filed yet needs nothing here, since its layer is read when it is first
        // filed.
        if (collider && collider->filedAs_ != Collider::kUnfiled) Refile(*collider);
    }
}

void Physics::FileMoved() {
    // Before the first collider is filed: from then on the grid hears of every layer change.
    static const bool hearsLayers = (GameObject::OnLayerChanged(&Physics::LayerChanged), true);
    (void)hearsLayers;
    World& world = TheWorld();
    // Whatever lies at or below a moved transform moved with it.
    Transform::TakeMoved(world.moved);
    if (!Collider::All().empty()) {
        for (Transform* transform : world.moved) {
            // A moved object below another moved one is walked twice, but Refile queues its
            // colliders only once.
            world.below.assign(1, &transform->GetGameObject());
            while (!world.below.empty()) {
                GameObject& object = *world.below.back();
                world.below.pop_back();
                for (const auto& component : object.Components()) {
                    if (auto* collider = dynamic_cast<Collider*>(component.get())) Refile(*collider);
                }
                for (std::size_t i = 0; i < object.ChildCount(); ++i)
                    world.below.push_back(&object.GetChild(i));
            }
        }
    }
    // A collider still being made has no object to place it by yet: it waits for the next cast.
    std::size_t waiting = 0;
    // Files what can be filed and packs the waiting ones at the front. For a queue of A (no
    // object), null, B, C (no object), B is filed, A and C move to places 0 and 1, and the queue
    // shrinks to 2. The write place never passes i, so no unread entry is overwritten.
    for (std::size_t i = 0; i < world.queued.size(); ++i) {
        Collider* collider = world.queued[i];
        if (!collider) continue;
        if (!collider->HasGameObject()) {
            collider->queuedAt_ = waiting;
            world.queued[waiting++] = collider;
            continue;
        }
        collider->queuedAt_ = Collider::kUnqueued;
        const Bounds bounds = collider->GetBounds();
        const std::uint32_t layers = LayerMask(collider->GetGameObject().Layer());
        if (collider->filedAs_ == Collider::kUnfiled) {
            collider->filedAs_ = world.grid.Insert(bounds.Min(), bounds.Max(), layers);
            if (world.filed.size() <= collider->filedAs_) world.filed.resize(collider->filedAs_ + 1);
            world.filed[collider->filedAs_] = Filed{nullptr, collider};
        } else {
            // The entry number stays the same, so its slot in filed still names this collider.
            world.grid.Move(collider->filedAs_, bounds.Min(), bounds.Max(), layers);
        }
    }
    world.queued.resize(waiting);
}

// Leaves its result in World's hits, where Raycast and RaycastAll pick it up. The unit direction
// is what makes the distances comparable with maxDistance.
void Physics::Gather(const glm::vec3& origin, const glm::vec3& unit, float maxDistance,
                     std::uint32_t layerMask, bool nearestOnly) {
    World& world = TheWorld();
    FileMoved();
    world.grid.Cast(origin, unit, maxDistance, world.found, layerMask);
    std::vector<Found>& found = world.hits;
    found.clear();
    const auto take = [&](const Found& hit) {
        if (!nearestOnly) {
            found.push_back(hit);
        } else if (found.empty()) {
            found.push_back(hit);
        } else if (Before(hit, found.front())) {
            found.front() = hit;
        }
    };
    for (const std::uint32_t entry : world.found) {
        const Filed& filed = world.filed[entry];
        if (const StaticShape* shape = filed.shape) {
            if ((LayerMask(shape->layer) & layerMask) == 0) continue;
            const auto t =
                shape->box ? HitBox(*shape, origin, unit) : HitStaticTriangle(*shape, origin, unit);
            // Written as a negated comparison so that a distance that is not a number is dropped
            // too.
            if (!t || !(*t <= maxDistance)) continue;
            // Its normal is worked out once it is known to be among the hits given back.
            take(Found{*t, static_cast<std::uint64_t>(shape->id), {}, shape, nullptr});
            continue;
        }
        Collider* component = filed.component;
        if (!component) continue;
        // Disabled components and those of inactive objects stay in the grid, so they are sifted
        // out here on each cast.
        if ((LayerMask(component->GetGameObject().Layer()) & layerMask) == 0 ||
            !component->IsActiveAndEnabled())
            continue;
        glm::vec3 normal(0, 0, 0);
        const auto t = component->Hit(origin, unit, normal);
        if (!t || !(*t <= maxDistance)) continue;
        take(Found{*t, kComponentsAfter + component->serial_, normal, nullptr, component});
    }
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, std::uint32_t layerMask) {
    ++Casts();
    std::vector<RaycastHit> hits;
    const float length = glm::length(direction);
    // Refuses a zero or not-a-number length before the division, and a negative or not-a-number
    // maxDistance. The cast has been counted by then all the same.
    if (!(length > 0) || !(maxDistance >= 0)) return hits;
    const glm::vec3 unit = direction / length;
    Gather(origin, unit, maxDistance, layerMask, false);
    std::vector<Found>& found = TheWorld().hits;
    std::sort(found.begin(), found.end(), Before);
    hits.reserve(found.size());
    for (const Found& each : found) hits.push_back(MakeHit(each, origin, unit));
    return hits;
}

std::uint64_t Physics::RaycastCount() { return Casts(); }

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, std::uint32_t layerMask) {
    ++Casts();
    const float length = glm::length(direction);
    if (!(length > 0) || !(maxDistance >= 0)) return std::nullopt;
    const glm::vec3 unit = direction / length;
    // Keeps a single best hit while gathering, so there is nothing to sort. It is the same hit
    // RaycastAll would put first.
    Gather(origin, unit, maxDistance, layerMask, true);
    const std::vector<Found>& found = TheWorld().hits;
    if (found.empty()) return std::nullopt;
    return MakeHit(found.front(), origin, unit);
}

std::optional<Physics::LayerHit> Physics::RaycastLayersInOrder(const glm::vec3& origin,
                                                               const glm::vec3& direction, float maxDistance,
                                                               const std::vector<std::string>& layerNames) {
    // Casts once per known layer and stops at the first hit. If the first of three names is
    // unknown, the second layer is missed and the third is hit, two casts are counted and index is
    // 2, the place in the full list.
    for (std::size_t index = 0; index < layerNames.size(); ++index) {
        const int layer = Layers::NameToLayer(layerNames[index]);
        if (layer < 0) continue;
        if (auto hit = Raycast(origin, direction, maxDistance, LayerMask(layer)))
            return LayerHit{*hit, layer, index};
    }
    return std::nullopt;
}

}  // namespace host
