/*
 * Decides whether hit shapes touch a target, finds a centre for a group of positions and draws
 * outlines for debugging. The four shape checks first compare height spans and then work with
 * ground offsets: the rectangle check builds two turned boxes and tests corners against edges,
 * while the cylinder, ring and fan checks treat the target as a circle sized by its smaller side.
 * The drawing methods break their shapes into straight rays. Nothing is kept between calls.
 */
#include "combat/GeometryCheckHelper.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "host/scene/DebugDraw.h"

namespace {

constexpr float kDegToRad = 0.017453292f;

// Touching spans overlap; a non-finite height overlaps nothing.
bool HeightsOverlap(const glm::vec3& selfPos, float selfHeight, const glm::vec3& targetPos,
                    float targetHeight) {
    // Two closed spans meet when neither starts above the other's top: 0 to 2 and 2 to 3 overlap.
    // A NaN makes a comparison false, hence a miss.
    return targetPos.y <= selfPos.y + selfHeight && selfPos.y <= targetPos.y + targetHeight;
}

// A box's footprint, with the half sizes of the axis-aligned rectangle around it for a cheap first
// rejection.
struct GroundBox {
    std::array<glm::vec3, 4> corners;  // in winding order, the inside on the negative side of each edge
    float halfX;
    float halfZ;
};

// Turns two neighbouring corner offsets and mirrors them through the centre for the other two. A
// box 2 wide and 4 long at heading 0 gives (1,2), (1,-2), (-1,-2), (-1,2) around the origin.
// CheckRectangleCollision relies on this order for the sign of its cross products.
GroundBox MakeBox(const glm::vec3& pos, float ori, const glm::vec3& bound) {
    float ax = -bound.x * 0.5f;
    float az = -bound.z * 0.5f;
    float bx = -bound.x * 0.5f;
    float bz = bound.z * 0.5f;
    GeometryCheckHelper::Rotate(ax, az, ori);
    GeometryCheckHelper::Rotate(bx, bz, ori);
    const glm::vec3 a(ax, 0, az);
    const glm::vec3 b(bx, 0, bz);
    const glm::vec3 ground(pos.x, 0, pos.z);
    // The mirrored corners have the same absolute offsets, so two corners are enough. That 2 by 4
    // box turned by 90 degrees has halfX 2 and halfZ 1.
    return GroundBox{{ground - a, ground - b, ground + a, ground + b},
                     std::max(std::abs(ax), std::abs(bx)),
                     std::max(std::abs(az), std::abs(bz))};
}

// Unity-style: a vector too short to have a direction has none, rather than NaN.
glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0);
}

}  // namespace

float GeometryCheckHelper::DistanceSqr(const glm::vec3& v1, const glm::vec3& v2) {
    return DistanceSqr(v1.x, v1.z, v2.x, v2.z);
}

float GeometryCheckHelper::DistanceSqr(float x1, float y1, float x2, float y2) {
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    return dx * dx + dy * dy;
}

float GeometryCheckHelper::Distance(float x1, float y1, float x2, float y2) {
    return std::sqrt(DistanceSqr(x1, y1, x2, y2));
}

// The sign tells on which side of the first vector the second lies; zero means they are parallel
// or one has no length.
float GeometryCheckHelper::CrossProduct(float x0, float y0, float x1, float y1) { return x0 * y1 - y0 * x1; }

void GeometryCheckHelper::Rotate(float& x, float& z, float angle) {
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    // Both results come from the old x and z, so neither may be written back before both are
    // computed. The offset (0,1) turned by 90 degrees becomes (1,0).
    const float rx = s * z + c * x;
    const float rz = c * z - s * x;
    x = rx;
    z = rz;
}

float GeometryCheckHelper::PointToLineSegmentDistance(float x, float y, float x1, float y1, float x2,
                                                      float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float length = dx * dx + dy * dy;
    if (length == 0) return 0;
    // t is how far along the segment the point projects, and the clamp keeps it between the ends.
    // For the segment (0,0) to (10,0), the point (3,4) gives t 0.3 and distance 4, while (13,4)
    // gives 1.3, clamped to 1, and distance 5.
    float t = -((x1 - x) * dx + (y1 - y) * dy) / length;
    t = std::clamp(t, 0.0f, 1.0f);
    return Distance(x1 + t * dx, y1 + t * dy, x, y);
}

bool GeometryCheckHelper::CheckRectangleCollision(const glm::vec3& selfPos, float selfOri,
                                                  const glm::vec3& selfBound, const glm::vec3& targetPos,
                                                  float targetOri, const glm::vec3& targetBound) {
    if (!HeightsOverlap(selfPos, selfBound.y, targetPos, targetBound.y)) return false;
    const GroundBox self = MakeBox(selfPos, selfOri, selfBound);
    const GroundBox target = MakeBox(targetPos, targetOri, targetBound);
    const float reachX = self.halfX + target.halfX;
    const float reachZ = self.halfZ + target.halfZ;
    // Boxes whose surrounding rectangles are apart cannot meet, which spares the edge test;
    // rectangles that just touch go on to it.
    if (selfPos.x > targetPos.x + reachX || selfPos.x < targetPos.x - reachX) return false;
    if (selfPos.z > targetPos.z + reachZ || selfPos.z < targetPos.z - reachZ) return false;
    // Only the self box's edges separate. Written as "every edge has a corner inside" so that a
    // non-finite input misses instead of slipping through every comparison.
    for (std::size_t i = 0; i < self.corners.size(); ++i) {
        const glm::vec3& from = self.corners[i];
        const glm::vec3 edge = self.corners[(i + 1) % self.corners.size()] - from;
        // The comparison is strict, so a corner lying on the edge line is not inside. Boxes that
        // share just a side therefore miss, and so does a self box without width or length, whose
        // edges of no length give 0.
        const bool anyInside = std::any_of(
            target.corners.begin(), target.corners.end(),
            [&](const glm::vec3& q) { return CrossProduct(edge.x, edge.z, q.x - from.x, q.z - from.z) < 0; });
        if (!anyInside) return false;
    }
    return true;
}

bool GeometryCheckHelper::CheckCylinderCollision(const glm::vec3& selfPos, float /*selfOrientation*/,
                                                 float selfRadius, float selfHeight,
                                                 const glm::vec3& targetPos, float /*targetOrientation*/,
                                                 const glm::vec3& targetBounding) {
    if (!HeightsOverlap(selfPos, selfHeight, targetPos, targetBounding.y)) return false;
    // The target counts as the circle that fits its smaller side: 1 by 3 gives r 0.5. With a self
    // radius of 2 it hits below a distance of 2.5, not at it.
    const float r = std::min(targetBounding.x, targetBounding.z) * 0.5f;
    return Distance(selfPos.x, selfPos.z, targetPos.x, targetPos.z) < selfRadius + r;
}

bool GeometryCheckHelper::CheckRingCollision(const glm::vec3& selfPos, float /*selfOrientation*/,
                                             float selfInnerRadius, float selfHeight, float selfOutRadius,
                                             const glm::vec3& targetPos, float /*targetOrientation*/,
                                             const glm::vec3& targetBounding) {
    if (!HeightsOverlap(selfPos, selfHeight, targetPos, targetBounding.y)) return false;
    const float r = std::min(targetBounding.x, targetBounding.z);
    const float m = glm::length(targetPos - selfPos);
    // The target may reach into the ring from either side. On level ground, with radii 3 and 5 and
    // r 1, it hits from m 2 to m 6, both included.
    if (m + r < selfInnerRadius) return false;
    // Written as the hit condition, so a NaN distance, which passes the line above, ends as a
    // miss.
    return m - r <= selfOutRadius;
}

bool GeometryCheckHelper::CheckFanCollision(const glm::vec3& selfPos, float selfOrientation, float HitRadius,
                                            float HitDefHeight, float angle, const glm::vec3& targetPos,
                                            float /*targetOrientation*/, const glm::vec3& targetBounding) {
    if (!HeightsOverlap(selfPos, HitDefHeight, targetPos, targetBounding.y)) return false;
    const float dx = targetPos.x - selfPos.x;
    const float dz = targetPos.z - selfPos.z;
    const float so = std::sin(selfOrientation);
    const float co = std::cos(selfOrientation);
    // The offset in the fan's own frame: `ahead` along the heading, `side` across it. At heading 0
    // these are dz and dx, and turning does not change the length d.
    const float ahead = so * dx + co * dz;
    const float side = co * dx - so * dz;
    const float r = std::min(targetBounding.x, targetBounding.z);
    const float d = Distance(0, 0, ahead, side);
    if (d > HitRadius + r) return false;
    // The target's circle covers the fan's tip, so it hits whatever its direction, even from
    // behind.
    if (d <= r) return true;
    const float half = angle * 0.5f * kDegToRad;
    // ahead / d is the cosine of the angle off the heading, and cosine falls as that angle grows
    // to 180 degrees, so no arc cosine is needed. With a 60 degree opening, ahead 4 and side 2
    // give 0.894, above cos 30 degrees at 0.866: a hit.
    if (d > 0 && ahead / d >= std::cos(half)) return true;
    // A centre outside the opening can still reach over a straight edge. With 90 degrees, radius 5
    // and r 1, ahead 2 and side 2.5 fail the cosine test but lie 0.35 from an edge and hit. A
    // HitRadius of 0 would give edges of no length, but the two distance tests above settle that
    // case.
    const float toRight = PointToLineSegmentDistance(ahead, side, 0, 0, std::cos(-half) * HitRadius,
                                                     std::sin(-half) * HitRadius);
    const float toLeft =
        PointToLineSegmentDistance(ahead, side, 0, 0, std::cos(half) * HitRadius, std::sin(half) * HitRadius);
    return toRight <= r || toLeft <= r;
}

glm::vec3 GeometryCheckHelper::GetCenterOfCoverMuchPoses(const std::vector<glm::vec3>& posList,
                                                         float radius) {
    if (posList.empty()) return glm::vec3(0);
    // A lone position counts as 1, so the first close pair wins with 2, and bestGroup is filled
    // whenever best passes 1.
    std::size_t best = 1;
    std::vector<std::size_t> bestGroup;
    std::vector<std::size_t> group;
    for (std::size_t i = 0; i < posList.size(); ++i) {
        for (std::size_t j = i + 1; j < posList.size(); ++j) {
            if (!(glm::distance(posList[i], posList[j]) < 2 * radius)) continue;
            const glm::vec3 mid = (posList[i] + posList[j]) * 0.5f;
            // Positions that coincide give a zero direction, which puts both candidates on the
            // midpoint.
            const glm::vec3 u = Normalized(posList[j] - mid);
            // A quarter turn each way about the vertical axis, +90 degrees first.
            for (const glm::vec3 turned : {glm::vec3(u.z, u.y, -u.x), glm::vec3(-u.z, u.y, u.x)}) {
                const glm::vec3 candidate = mid + turned * radius;
                group.assign({i, j});
                for (std::size_t k = 0; k < posList.size(); ++k) {
                    if (k == i || k == j) continue;
                    if (glm::distance(posList[k], candidate) < radius) group.push_back(k);
                }
                // Strictly more is needed to replace the best, so ties keep the earliest pair and
                // turn.
                if (group.size() > best) {
                    best = group.size();
                    bestGroup = group;
                }
            }
        }
    }
    // No pair was close enough. The first position is returned with its own height, unlike the
    // computed centre, whose y is 0.
    if (best < 2) return posList.front();
    float minX = posList[bestGroup.front()].x;
    float maxX = minX;
    float minZ = posList[bestGroup.front()].z;
    float maxZ = minZ;
    for (const std::size_t k : bestGroup) {
        minX = std::min(minX, posList[k].x);
        maxX = std::max(maxX, posList[k].x);
        minZ = std::min(minZ, posList[k].z);
        maxZ = std::max(maxZ, posList[k].z);
    }
    // The result is the middle of the group's extent on x and z, not the candidate or an average:
    // x values 0, 1 and 8 give 4.
    return glm::vec3((minX + maxX) * 0.5f, 0, (minZ + maxZ) * 0.5f);
}

namespace {

void Line(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color, float duration) {
    host::DebugDraw::DrawRay(from, to - from, color, duration);
}

// The ground point at `degrees` of heading and `radius` from the centre.
glm::vec3 OnHeading(const glm::vec3& center, float degrees, float radius) {
    // Sine goes to x and cosine to z because heading 0 looks along +z; 90 degrees at radius 2 is 2
    // along +x.
    const float a = degrees * kDegToRad;
    return center + glm::vec3(std::sin(a), 0, std::cos(a)) * radius;
}

}  // namespace

void GeometryCheckHelper::DrawRect(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                   const glm::vec3& p3, float height, const glm::vec4& color,
                                   float duration) {
    const std::array<glm::vec3, 4> bottom{p0, p1, p2, p3};
    const glm::vec3 up(0, height, 0);
    // Each corner draws its bottom side, its top side and its upright, 12 lines in total. The
    // corners must be given in order around the outline, or the sides cross.
    for (std::size_t i = 0; i < bottom.size(); ++i) {
        const glm::vec3& next = bottom[(i + 1) % bottom.size()];
        Line(bottom[i], next, color, duration);
        Line(bottom[i] + up, next + up, color, duration);
        Line(bottom[i], bottom[i] + up, color, duration);
    }
}

void GeometryCheckHelper::DrawCircle(const glm::vec3& center, float radius, int segments,
                                     const glm::vec4& color, float duration) {
    // Also keeps the division below from a zero count.
    if (segments < 1) return;
    const float step = 360.0f / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        Line(OnHeading(center, step * static_cast<float>(i), radius),
             OnHeading(center, step * static_cast<float>(i + 1), radius), color, duration);
    }
}

void GeometryCheckHelper::DrawFan(const glm::vec3& center, float leftAngle, float rightAngle, float radius,
                                  int segments, const glm::vec4& color, float duration) {
    if (segments < 1) return;
    Line(center, OnHeading(center, leftAngle, radius), color, duration);
    Line(center, OnHeading(center, rightAngle, radius), color, duration);
    // Headings that pass 360 must be given unwrapped: 350 to 370 spans 20 degrees, while 350 to 10
    // is drawn backwards over 340.
    const float step = (rightAngle - leftAngle) / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        Line(OnHeading(center, leftAngle + step * static_cast<float>(i), radius),
             OnHeading(center, leftAngle + step * static_cast<float>(i + 1), radius), color, duration);
    }
}
