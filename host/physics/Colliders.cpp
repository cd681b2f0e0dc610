/*
 * Answers ray casts, bounds and triangle lists for box, capsule and mesh colliders, and keeps the
 * registry of living ones. Construction, destruction and shape changes are passed on to Physics,
 * and a stamp drawn from one shared counter marks each new shape. A Hit takes a world ray with a
 * unit direction and gives the distance to the first surface met, with a normal turned against the
 * ray. The box test works in the box's local frame, while the capsule and mesh tests work in world
 * space.
 */
#include "host/physics/Colliders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "host/physics/Physics.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

namespace host {
namespace {

// Never destroyed: a collider of a static engine outlives the statics destroyed before it at exit.
std::vector<Collider*>& ColliderRegistry() {
    static auto* colliders = new std::vector<Collider*>;
    return *colliders;
}

// Handed out as a reference so that the constructor can take the value and advance it in one step;
// numbers follow the order of construction and are not given back on destruction.
std::uint64_t& NextSerial() {
    static std::uint64_t serial = 0;
    return serial;
}

// Solves t*t + 2bt + c = 0, which holds for a unit direction only, and returns the nearer root. A
// centre 5 ahead with radius 1 gives b = -5, c = 24, h = 1 and t = 4. A start inside the sphere
// has a negative nearer root and counts as a miss, so the caller must deal with that case first.
std::optional<float> HitSphere(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& center,
                               float radius) {
    const glm::vec3 oc = origin - center;
    const float b = glm::dot(direction, oc);
    const float c = glm::dot(oc, oc) - radius * radius;
    const float h = b * b - c;
    if (h < 0) return std::nullopt;
    const float t = -b - std::sqrt(h);
    if (t < 0) return std::nullopt;
    return t;
}

glm::vec3 ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // Both ends coincide when a capsule has no straight part; this also avoids dividing by zero.
    if (length2 <= 0) return a;
    const float t = std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f);
    return a + ab * t;
}

// Both faces; the normal faces the ray.
std::optional<float> HitTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                 const glm::vec3& origin, const glm::vec3& direction, glm::vec3& normal) {
    const glm::vec3 edge1 = b - a;
    const glm::vec3 edge2 = c - a;
    const glm::vec3 p = glm::cross(direction, edge2);
    const float determinant = glm::dot(edge1, p);
    // Near zero the ray runs along the triangle's plane or the triangle has no area. Leaving here
    // also keeps the normalize below from getting a zero vector. The sign is not looked at, which
    // is what lets both faces be hit.
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const float inverse = 1.0f / determinant;
    const glm::vec3 s = origin - a;
    const float u = glm::dot(s, p) * inverse;
    // u and v are the weights of b and c at the point where the ray meets the plane; the point is
    // inside when neither is negative and their sum is at most 1.
    if (u < 0 || u > 1) return std::nullopt;
    const glm::vec3 q = glm::cross(s, edge1);
    const float v = glm::dot(direction, q) * inverse;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float t = glm::dot(edge2, q) * inverse;
    if (t < 0) return std::nullopt;
    normal = glm::normalize(glm::cross(edge1, edge2));
    if (glm::dot(normal, direction) > 0) normal = -normal;
    return t;
}

std::array<glm::vec3, 8> BoxCorners(const Transform& transform, const glm::vec3& center,
                                    const glm::vec3& size) {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Bit 0 of the index picks the side in x, bit 1 in y and bit 2 in z, so corner 5 is (+, -,
        // +). The face table in AppendBoxTriangles relies on this numbering.
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        corners[static_cast<std::size_t>(i)] = transform.TransformPoint(center + sign * half);
    }
    return corners;
}

}  // namespace

// Appends 12 triangles, 36 points, wound so that their cross product points out of the box. The
// winding is measured, not assumed, so a mirroring transform comes out right too. For an unrotated
// box the first face, 0 1 3 2, lies at low z, but its cross product points to high z, so it takes
// the flipped branch.
void AppendBoxTriangles(const std::array<glm::vec3, 8>& c, std::vector<glm::vec3>& out) {
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    glm::vec3 middle(0, 0, 0);
    for (const auto& corner : c) middle += corner * 0.125f;
    for (const auto& face : kFaces) {
        const glm::vec3 &q0 = c[face[0]], &q1 = c[face[1]], &q2 = c[face[2]], &q3 = c[face[3]];
        const glm::vec3 faceMiddle = (q0 + q1 + q2 + q3) * 0.25f;
        if (glm::dot(glm::cross(q1 - q0, q2 - q0), faceMiddle - middle) >= 0) {
            out.insert(out.end(), {q0, q1, q2, q0, q2, q3});
        } else {
            out.insert(out.end(), {q0, q2, q1, q0, q3, q2});
        }
    }
}

namespace {

// Raised before use, so the first stamp is 1 and no collider ever holds 0.
std::uint64_t shapeStampsDrawn = 0;

std::uint64_t NextShapeStamp() { return ++shapeStampsDrawn; }

}  // namespace

// While this value stays the same, no collider has been constructed or reshaped; moving or
// destroying one does not change it.
std::uint64_t Collider::LatestShapeStamp() { return shapeStampsDrawn; }

Collider::Collider() : serial_(NextSerial()++), shapeStamp_(NextShapeStamp()) {
    ColliderRegistry().push_back(this);
    // The derived part is not constructed yet, so a virtual call made on the collider from here
    // does not reach the derived shape.
    Physics::Refile(*this);
}

Collider::~Collider() {
    // The derived part is already gone here, so unfiling cannot rely on the shape's own overrides
    // either.
    Physics::Unfile(*this);
    std::erase(ColliderRegistry(), this);
}

// The stamp comes first, so that a capsule asked for its bounds during the refiling sees that its
// kept core is out of date.
void Collider::ShapeChanged() {
    shapeStamp_ = NextShapeStamp();
    Physics::Refile(*this);
}

const std::vector<Collider*>& Collider::All() { return ColliderRegistry(); }

Bounds BoxCollider::GetBounds() const {
    const auto corners = BoxCorners(GetTransform(), center.Get(), size.Get());
    // Starts from a real corner; starting from an empty box at the origin would draw the origin
    // into the bounds.
    Bounds bounds{corners[0], {0, 0, 0}};
    for (const auto& corner : corners) bounds.Encapsulate(corner);
    return bounds;
}

std::optional<float> BoxCollider::Hit(const glm::vec3& origin, const glm::vec3& direction,
                                      glm::vec3& normal) const {
    // In the box's own frame the box is axis-aligned; an affine map keeps the ray's parameter, so
    // the local entry parameter is the world distance along the unit world ray.
    const glm::mat4 toLocal = GetTransform().WorldToLocalMatrix();
    const glm::vec3 localOrigin = glm::vec3(toLocal * glm::vec4(origin, 1));
    // Must not be normalized. With a scale of 2 and size 1, a start 10 from the centre becomes 5
    // and the unit direction becomes 0.5 long; (5 - 0.5) / 0.5 gives 9, the true world distance.
    const glm::vec3 localDirection = glm::vec3(toLocal * glm::vec4(direction, 0));
    const glm::vec3 half = glm::abs(size.Get()) * 0.5f;
    const glm::vec3 min = center.Get() - half;
    const glm::vec3 max = center.Get() + half;
    float near = 0;
    float far = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    float entrySign = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs along this pair of faces, so it either stays between them all the way or
        // never gets there.
        if (std::abs(localDirection[axis]) < 1e-12f) {
            if (localOrigin[axis] < min[axis] || localOrigin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        float t1 = (min[axis] - localOrigin[axis]) / localDirection[axis];
        float t2 = (max[axis] - localOrigin[axis]) / localDirection[axis];
        // Entering through the low face means a normal towards minus; when the ray runs the other
        // way the two distances swap and the high face is the entry.
        float sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > near) {
            near = t1;
            entryAxis = axis;
            entrySign = sign;
        }
        far = std::min(far, t2);
        if (near > far) return std::nullopt;
    }
    // No face was entered at a distance above 0, so the ray starts in the box or on its surface: a
    // hit at 0, facing back along the ray.
    if (entryAxis < 0) {
        normal = -direction;
        return 0.0f;
    }
    glm::vec3 localNormal(0, 0, 0);
    localNormal[entryAxis] = entrySign;
    // Normals go to world space by the transposed inverse of the local-to-world matrix, and
    // toLocal is that inverse. Under uneven scale the plain matrix would tilt them off the face.
    normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * localNormal);
    return near;
}

void BoxCollider::AppendTriangles(std::vector<glm::vec3>& out) const {
    AppendBoxTriangles(BoxCorners(GetTransform(), center.Get(), size.Get()), out);
}

const CapsuleCollider::KeptCore& CapsuleCollider::Core() const {
    // Every input below is the transform chain's local values or a shape value: while neither
    // stamp moved, the same sums give the same answer.
    const std::uint64_t placed = GetTransform().WorldChangeStamp();
    if (kept_.known && kept_.placed == placed && kept_.shaped == ShapeStamp()) return kept_;
    const int axis = std::clamp(direction.Get(), 0, 2);
    glm::vec3 unit(0, 0, 0);
    unit[axis] = 1;
    const glm::vec3 scale = glm::abs(GetTransform().LossyScale());
    // The two axes across the capsule; the larger scale wins, so the cross-section stays round
    // under uneven scale.
    const float radialScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float worldRadius = std::abs(radius.Get()) * radialScale;
    // The height includes both caps: height 2 and radius 0.5 at scale 1 leave 0.5 to each side of
    // the centre. A height below the diameter gives 0, and the capsule becomes a sphere.
    const float half = std::max(0.0f, std::abs(height.Get()) * 0.5f * scale[axis] - worldRadius);
    const glm::vec3 worldCenter = GetTransform().TransformPoint(center.Get());
    const glm::vec3 worldAxis = glm::normalize(GetTransform().TransformDirection(unit));
    const glm::vec3 a = worldCenter - worldAxis * half;
    const glm::vec3 b = worldCenter + worldAxis * half;
    kept_ = KeptCore{placed, ShapeStamp(), a, b, worldRadius, glm::length(b - a) * 0.5f + worldRadius, true};
    return kept_;
}

Bounds CapsuleCollider::GetBounds() const {
    const KeptCore& core = Core();
    const glm::vec3 r(core.radius);
    // The rounded ends reach exactly one radius past the segment's ends on each axis, so this box
    // is tight.
    return Bounds::FromMinMax(glm::min(core.a, core.b) - r, glm::max(core.a, core.b) + r);
}

std::optional<float> CapsuleCollider::Hit(const glm::vec3& origin, const glm::vec3& ray,
                                          glm::vec3& normal) const {
    const KeptCore& core = Core();
    const glm::vec3 a = core.a;
    const glm::vec3 b = core.b;
    const float r = core.radius;
    const float reach = core.reach;
    const glm::vec3 middle = (a + b) * 0.5f;
    // A start further from the middle than the reach is outside, as a tap's always is; the
    // exact test below is left for starts within the reach and a margin far wider than its
    // rounding, so that it answers as before wherever it is asked.
    const glm::vec3 fromMiddle = origin - middle;
    const float scale = std::max({std::abs(origin.x), std::abs(origin.y), std::abs(origin.z), std::abs(middle.x),
                                  std::abs(middle.y), std::abs(middle.z), reach});
    const float bound = reach + 1e-4f * scale + 1e-6f;
    // Written as a negated comparison so that a NaN falls through to the exact test.
    if (!(glm::dot(fromMiddle, fromMiddle) > bound * bound) &&
        glm::length(origin - ClosestOnSegment(origin, a, b)) <= r) {
        normal = -ray;
        return 0.0f;
    }
    // Solved from a point of the ray just short of the sphere round the capsule: from further out
    // the terms below grow with the square of the distance and their differences drown in rounding
    // (a ray from a kilometre away hit a capsule it passed 20 cm wide of).
    const float skipped = std::max(0.0f, 0.999f * (glm::dot(middle - origin, ray) - reach));
    const glm::vec3 from = origin + ray * skipped;
    std::optional<float> best;
    const glm::vec3 ba = b - a;
    const glm::vec3 oa = from - a;
    const float baba = glm::dot(ba, ba);
    const float bard = glm::dot(ba, ray);
    const float baoa = glm::dot(ba, oa);
    const float qa = baba - bard * bard;
    // qa falls to 0 when the ray runs along the axis, and baba is 0 for a sphere; the side cannot
    // be the entry then and the caps alone decide.
    if (baba > 0 && qa > 1e-9f) {
        const float qb = baba * glm::dot(ray, oa) - baoa * bard;
        const float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
        const float h = qb * qb - qa * qc;
        if (h >= 0) {
            const float t = (-qb - std::sqrt(h)) / qa;
            // Where the hit lies along the axis, scaled so that the straight part runs from 0 to
            // baba. Outside that range the point is on the endless cylinder but not on the
            // capsule.
            const float y = baoa + t * bard;
            if (t >= 0 && y > 0 && y < baba) best = t;
        }
    }
    // Whole spheres are tested, though half of each lies within the capsule: a ray reaching that
    // inner half has already crossed the outside, and the nearest hit wins.
    for (const glm::vec3& cap : {a, b}) {
        if (auto t = HitSphere(from, ray, cap, r); t && (!best || *t < *best)) best = t;
    }
    if (!best) return std::nullopt;
    const glm::vec3 point = from + ray * *best;
    const glm::vec3 out = point - ClosestOnSegment(point, a, b);
    // The square is above 0 exactly when its root is.
    normal = glm::dot(out, out) > 0 ? glm::normalize(out) : -ray;
    // The hit was measured from the advanced start, so the skipped stretch is added back.
    return skipped + *best;
}

Bounds MeshCollider::GetBounds() const {
    const Transform& transform = GetTransform();
    const std::vector<glm::vec3>& points = vertices;
    // A mesh without vertices still gets a place, a box of no size at its object's position.
    if (points.empty()) return Bounds{transform.Position(), {0, 0, 0}};
    Bounds bounds{transform.TransformPoint(points.front()), {0, 0, 0}};
    for (const auto& vertex : points) bounds.Encapsulate(transform.TransformPoint(vertex));
    return bounds;
}

std::optional<float> MeshCollider::Hit(const glm::vec3& origin, const glm::vec3& direction,
                                       glm::vec3& normal) const {
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    const std::vector<glm::vec3>& points = vertices;
    const std::vector<std::uint32_t>& corners = triangles;
    const auto world = [&](std::uint32_t index) { return glm::vec3(toWorld * glm::vec4(points[index], 1)); };
    std::optional<float> best;
    // One or two indices left over at the end are ignored: 7 indices make two triangles.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const std::uint32_t i0 = corners[i], i1 = corners[i + 1], i2 = corners[i + 2];
        if (i0 >= points.size() || i1 >= points.size() || i2 >= points.size()) continue;
        glm::vec3 n;
        // Tests each triangle in world space, so distances need no conversion. On equal distances
        // the earlier triangle keeps the hit, and the caller's normal is written only when there
        // is one.
        if (auto t = HitTriangle(world(i0), world(i1), world(i2), origin, direction, n);
            t && (!best || *t < *best)) {
            best = t;
            normal = n;
        }
    }
    return best;
}

// Passes over the same incomplete and out-of-range triangles as Hit. The stored winding is kept as
// it is, unlike the box's, which is turned outwards.
void MeshCollider::AppendTriangles(std::vector<glm::vec3>& out) const {
    const Transform& transform = GetTransform();
    const std::vector<glm::vec3>& points = vertices;
    const std::vector<std::uint32_t>& corners = triangles;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const std::uint32_t i0 = corners[i], i1 = corners[i + 1], i2 = corners[i + 2];
        if (i0 >= points.size() || i1 >= points.size() || i2 >= points.size()) continue;
        out.insert(out.end(), {transform.TransformPoint(points[i0]), transform.TransformPoint(points[i1]),
                               transform.TransformPoint(points[i2])});
    }
}

}  // namespace host
