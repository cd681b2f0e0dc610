// The spherical arc between two offsets: the direction turns evenly while the length goes
// linearly, with the ends exact and the cases that have no single arc kept finite.

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "host/tween/SphericalPath.h"

namespace {

TEST(SphericalPathTest, TheDirectionTurnsEvenlyWhileTheLengthMovesLinearly) {
    const glm::vec3 a(1, 0, 0), b(0, 3, 0);
    const struct {
        float t;
        float angle;  // degrees from a toward b
        float length;
    } cases[] = {{0.25f, 22.5f, 1.5f}, {0.5f, 45, 2}, {0.75f, 67.5f, 2.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        const glm::vec3 at = host::SlerpVector(a, b, c.t);
        EXPECT_NEAR(glm::length(at), c.length, 1e-5f);
        EXPECT_NEAR(std::atan2(at.y, at.x) * 180 / 3.14159265f, c.angle, 1e-3f);
        EXPECT_NEAR(at.z, 0, 1e-6f);
    }
}

TEST(SphericalPathTest, TheEndsAreExactAndTIsHeldToTheArc) {
    const glm::vec3 a(-90, 1940, -10), b(-10, 2000, -10);
    EXPECT_EQ(host::SlerpVector(a, b, 0), a);
    EXPECT_EQ(host::SlerpVector(a, b, 1), b);
    EXPECT_EQ(host::SlerpVector(a, b, -2), a);
    EXPECT_EQ(host::SlerpVector(a, b, 7), b);
}

TEST(SphericalPathTest, ArcsWithoutOnePlaneStayFinite) {
    // A zero offset moves in a straight line.
    EXPECT_EQ(host::SlerpVector(glm::vec3(0), glm::vec3(4, 0, 0), 0.5f), glm::vec3(2, 0, 0));
    // Same direction: the length only.
    const glm::vec3 along = host::SlerpVector(glm::vec3(0, 0, 1), glm::vec3(0, 0, 3), 0.5f);
    EXPECT_NEAR(along.z, 2, 1e-5f);
    EXPECT_NEAR(glm::length(glm::vec2(along.x, along.y)), 0, 1e-5f);
    // Opposite directions turn through some plane holding both, half way at a right angle.
    const glm::vec3 half = host::SlerpVector(glm::vec3(2, 0, 0), glm::vec3(-2, 0, 0), 0.5f);
    EXPECT_NEAR(glm::length(half), 2, 1e-4f);
    EXPECT_NEAR(half.x, 0, 1e-4f);
}

}  // namespace
