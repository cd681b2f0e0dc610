#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace host {
class Transform;
}

// Ground geometry of the world: distances, headings, points at a heading and a range, drop
// positions, formation slots and area tests. Headings are degrees clockwise seen from above, 0 along
// +z and 90 along +x; the ground is the x-z plane.
class MapUtil {
public:
    MapUtil() = delete;

    // Heading offsets of the formation slots, in slot order.
    static constexpr std::array<float, 19> angleList = {0,    20,  -20,  40,  -40,  60,  -60,  80,  -80, 100,
                                                        -100, 120, -120, 140, -140, 160, -160, 180, -180};

    // The planar distance of two ground points.
    static double getRange(double x1, double z1, double x2, double z2);
    // The heading from the first point to the second, 0 to 360 (callers pass x and z). Two equal
    // points give 90.
    static float getDegree(float x1, float y1, float x2, float y2);
    // from + range along the heading, on the ground.
    static glm::vec3 getTargetVectorByAngle(const glm::vec3& from, float heading, float range);
    // The point `distance` away from target towards from.
    static glm::vec3 getNearVector(const glm::vec3& from, const glm::vec3& target, float distance);
    // A follower's slot around the target: at range from the target, on the heading from the
    // target to the role turned by the slot's offset (slots outside 0 to 18 add none).
    static glm::vec3 getAnglePosByIndex(const glm::vec3& rolePosition, const glm::vec3& targetPosition,
                                        std::int32_t slot, float range);
    // The spread radius of `count` dropped items.
    static float getTreasureDist(std::int32_t count);
    // The whole-number positions of a diamond around the point, row by row (2d² - 2d + 1 of them).
    static std::vector<glm::vec3> getItemPosList(std::int32_t distance, const glm::vec3& point);
    static bool isPositionOutRadius(const glm::vec2& anchor, const glm::vec2& position, float radius);
    // Degrees (0 to 180) between the transform's forward direction and the direction to the target.
    static float getAngle(const host::Transform& transform, const glm::vec3& targetPosition);
    // Whether the target heading lies in the sector of `width` degrees centred on heading.
    static bool isInAngel(std::int32_t width, float heading, float targetHeading);
    // (p1 - p0) × (p2 - p0).
    static float Multiply(const glm::vec2& p1, const glm::vec2& p2, const glm::vec2& p0);
    // Whether the point lies in the quadrilateral K-L-M-N on the ground; edges count as inside.
    static bool isInRect(const glm::vec3& point, const glm::vec3& k, const glm::vec3& l, const glm::vec3& m,
                         const glm::vec3& n);
    // The height of the first surface under the point (cast from 20 above it), or -1.
    static float SampleHeight(const glm::vec3& point);
};
