/*
 * Computes headings, positions and area tests on the x-z plane, mostly without any state.
 * Formation slots are built from two of the other helpers: getDegree finds the heading and
 * getTargetVectorByAngle turns it into a point. Only SampleHeight asks the physics world.
 */
#include "util/math/MapUtil.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "host/physics/Physics.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"

double MapUtil::getRange(double x1, double z1, double x2, double z2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (z1 - z2) * (z1 - z2));
}

float MapUtil::getDegree(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // The angle is first found from +z within one quarter, then mirrored by the signs. For dx = -1
    // and dy = -1 it is 45, then 180 - 45 = 135, then 360 - 135 = 225.
    float angle = 90.0f - glm::degrees(std::atan2(std::abs(dy), std::abs(dx)));
    if (dy < 0) angle = 180.0f - angle;
    if (dx < 0) angle = 360.0f - angle;
    return angle;
}

glm::vec3 MapUtil::getTargetVectorByAngle(const glm::vec3& from, float heading, float range) {
    return from + host::HeadingToDirection(heading) * range;
}

glm::vec3 MapUtil::getNearVector(const glm::vec3& from, const glm::vec3& target, float distance) {
    const glm::vec3 back = from - target;
    const float length = glm::length(back);
    // Dividing by a length near zero would give a useless direction. Otherwise, from (0,0,0) to
    // target (10,0,0) with distance 3 gives (7,0,0); a distance beyond the gap lands behind from.
    if (length < 1e-5f) return target;  // no direction to step back along
    return target + back / length * distance;
}

glm::vec3 MapUtil::getAnglePosByIndex(const glm::vec3& rolePosition, const glm::vec3& targetPosition,
                                      std::int32_t slot, float range) {
    float heading = getDegree(targetPosition.x, targetPosition.z, rolePosition.x, rolePosition.z);
    // Slot 0 stays on the role's side of the target, slot 1 turns 20 degrees clockwise and slot 2
    // 20 degrees the other way.
    if (slot >= 0 && slot < static_cast<std::int32_t>(angleList.size())) heading += angleList[slot];
    return getTargetVectorByAngle(targetPosition, heading, range);
}

float MapUtil::getTreasureDist(std::int32_t count) {
    if (count == 1) return 1;
    // Covers 2 and 3, and also 0 and below. From 4 on the radius grows by half a unit per item, so
    // 5 gives 2.5.
    if (count < 4) return 2;
    return count * 0.5f;
}

std::vector<glm::vec3> MapUtil::getItemPosList(std::int32_t distance, const glm::vec3& point) {
    std::vector<glm::vec3> positions;
    if (distance <= 0) return positions;
    const auto xs = static_cast<std::int32_t>(point.x - static_cast<float>(distance - 1));
    const auto z0 = static_cast<std::int32_t>(point.z);
    for (std::int32_t i = 0; i <= 2 * distance - 2; ++i) {
        const float x = static_cast<float>(xs + i);
        // Rows widen up to the middle one and then narrow. Distance 2 around x 10, z 5 has half
        // widths 0, 1, 0 and gives (9,5), (10,5), (10,4), (10,6), (11,5).
        const std::int32_t halfWidth = i < distance ? i : 2 * distance - i - 2;
        positions.emplace_back(x, point.y, static_cast<float>(z0));
        for (std::int32_t step = 1; step <= halfWidth; ++step) {
            positions.emplace_back(x, point.y, static_cast<float>(z0 - step));
            positions.emplace_back(x, point.y, static_cast<float>(z0 + step));
        }
    }
    return positions;
}

bool MapUtil::isPositionOutRadius(const glm::vec2& anchor, const glm::vec2& position, float radius) {
    return glm::distance(anchor, position) > radius;
}

float MapUtil::getAngle(const host::Transform& transform, const glm::vec3& targetPosition) {
    const glm::vec3 forward = transform.Forward();
    const glm::vec3 toTarget = targetPosition - transform.Position();
    const float lengths = glm::length(forward) * glm::length(toTarget);
    // A target at the transform's own position has no direction and counts as straight ahead.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1, where acos would return NaN, hence the clamp.
    return glm::degrees(std::acos(glm::clamp(glm::dot(forward, toTarget) / lengths, -1.0f, 1.0f)));
}

bool MapUtil::isInAngel(std::int32_t width, float heading, float targetHeading) {
    const std::int32_t half = width / 2;
    auto wrap = [](float angle) {
        if (angle < 0) angle += 360;
        if (angle > 359) angle -= 360;
        return angle;
    };
    const float low = wrap(heading - static_cast<float>(half));
    const float high = wrap(heading + static_cast<float>(half));
    const float target = wrap(targetHeading);
    // When the sector crosses north, low ends up above high and either side is enough. Width 60 at
    // heading 10 gives low 340 and high 40, so a target of 350 is inside.
    if (low < high) return low <= target && target <= high;
    return target >= low || target <= high;
}

float MapUtil::Multiply(const glm::vec2& p1, const glm::vec2& p2, const glm::vec2& p0) {
    return (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
}

bool MapUtil::isInRect(const glm::vec3& point, const glm::vec3& k, const glm::vec3& l, const glm::vec3& m,
                       const glm::vec3& n) {
    auto ground = [](const glm::vec3& v) { return glm::vec2(v.x, v.z); };
    const glm::vec2 p = ground(point);
    // Between two opposite edges the cross products differ in sign, so each product is zero or
    // negative. For K(0,0), L(0,2), M(2,2), N(2,0), point (1,1) gives -4 twice, while (3,1) gives
    // 12 at the first pair and is outside. The corners must be passed in order around the shape.
    return Multiply(p, ground(k), ground(l)) * Multiply(p, ground(n), ground(m)) <= 0 &&
           Multiply(p, ground(m), ground(l)) * Multiply(p, ground(n), ground(k)) <= 0;
}

float MapUtil::SampleHeight(const glm::vec3& point) {
    // Starting above the point still finds ground that lies a little higher than it, but a roof
    // within those 20 units is hit first.
    const auto hit = host::Physics::Raycast(point + glm::vec3(0, 20, 0), glm::vec3(0, -1, 0),
                                            std::numeric_limits<float>::infinity());
    return hit ? hit->point.y : -1.0f;
}
