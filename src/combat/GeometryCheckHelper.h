#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Hit shapes and distances on the ground plane (x and z; y is height). Headings are radians in the
// scene's yaw sense: 0 looks along +z, a positive heading turns toward +x. A target is its foot
// point and the size of its world bounds (width x, height y, depth z); a shape stands on its
// position and reaches up by its height.
class GeometryCheckHelper {
public:
    GeometryCheckHelper() = default;

    // Squared ground distance; height is ignored.
    static float DistanceSqr(const glm::vec3& v1, const glm::vec3& v2);
    static float DistanceSqr(float x1, float y1, float x2, float y2);
    static float Distance(float x1, float y1, float x2, float y2);
    static float CrossProduct(float x0, float y0, float x1, float y1);

    // Turns a local offset (x to the right, z ahead) by the heading into scene axes.
    static void Rotate(float& x, float& z, float angle);

    // A segment of no length gives 0, wherever the point is.
    static float PointToLineSegmentDistance(float x, float y, float x1, float y1, float x2, float y2);

    // Box against box; each bound is width (x), height (y) and length (z, along the heading).
    static bool CheckRectangleCollision(const glm::vec3& selfPos, float selfOri, const glm::vec3& selfBound,
                                        const glm::vec3& targetPos, float targetOri,
                                        const glm::vec3& targetBound);
    // Upright cylinder against box.
    static bool CheckCylinderCollision(const glm::vec3& selfPos, float selfOrientation, float selfRadius,
                                       float selfHeight, const glm::vec3& targetPos, float targetOrientation,
                                       const glm::vec3& targetBounding);
    // Ring between the two radii against box.
    static bool CheckRingCollision(const glm::vec3& selfPos, float selfOrientation, float selfInnerRadius,
                                   float selfHeight, float selfOutRadius, const glm::vec3& targetPos,
                                   float targetOrientation, const glm::vec3& targetBounding);
    // Circle sector against box; `angle` is the full opening in degrees.
    static bool CheckFanCollision(const glm::vec3& selfPos, float selfOrientation, float HitRadius,
                                  float HitDefHeight, float angle, const glm::vec3& targetPos,
                                  float targetOrientation, const glm::vec3& targetBounding);

    // A ground point where a circle of `radius` covers as many of the positions as possible: the
    // zero vector for none, the first position when no two can share a circle.
    static glm::vec3 GetCenterOfCoverMuchPoses(const std::vector<glm::vec3>& posList, float radius);

    // Outlines for a developer looking at shapes; the game itself never draws them.
    static void DrawRect(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                         float height, const glm::vec4& color, float duration);
    static void DrawCircle(const glm::vec3& center, float radius, int segments, const glm::vec4& color,
                           float duration);
    // Angles in degrees of heading, from the left edge to the right edge.
    static void DrawFan(const glm::vec3& center, float leftAngle, float rightAngle, float radius,
                        int segments, const glm::vec4& color, float duration);
};
