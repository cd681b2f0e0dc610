/*
 * Pins down the map geometry, the ground casts and the number helpers. Headings are in degrees, 0
 * along +z and rising clockwise, so +x is 90; points are placed by heading and range on the x-z
 * plane. The cast tests fill the static physics world with a ground triangle and boxes on
 * different layers, and the fixture clears it afterwards. Many cases sit right on an edge, because
 * whether a limit counts as inside is part of what callers see.
 */
#include "util/math/MapUtil.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

#include "host/physics/Physics.h"
#include "util/math/MathC.h"
#include "util/math/PhysicsUtil.h"

namespace {

// Compares with a tolerance, since sines and cosines of exact headings are not exact in floating
// point.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST(MapUtilTest, HeadingTable) {
    struct Case {
        float x2, z2, heading;
    };
    // Each point is seen from the origin. The last row has no direction at all, and the answer for
    // it is 90.
    const Case cases[] = {
        {0, 1, 0},     {1, 1, 45},   {1, 0, 90},   {1, -1, 135}, {0, -1, 180},
        {-1, -1, 225}, {-1, 0, 270}, {-1, 1, 315}, {0, 0, 90},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MapUtil::getDegree(0, 0, c.x2, c.z2), c.heading, 1e-4) << c.x2 << "," << c.z2;
    }
    EXPECT_NEAR(MapUtil::getDegree(5, 5, 6, 5), 90, 1e-4);
}

TEST(MapUtilTest, PointsAtHeadingAndRange) {
    ExpectNear(MapUtil::getTargetVectorByAngle({0, 0, 0}, 90, 2), {2, 0, 0});
    // Heading 0 with range 2 moves z from 1 to 3; the height of 3 is carried over.
    ExpectNear(MapUtil::getTargetVectorByAngle({1, 3, 1}, 0, 2), {1, 3, 3});
    ExpectNear(MapUtil::getTargetVectorByAngle({0, 0, 0}, 180, 1), {0, 0, -1});
    // The point lies 3 away from the second argument, on the way to the first. When both are the
    // same, that point comes back with no division by a zero length.
    ExpectNear(MapUtil::getNearVector({10, 0, 0}, {0, 0, 0}, 3), {3, 0, 0});
    ExpectNear(MapUtil::getNearVector({0, 0, 0}, {0, 0, 0}, 3), {0, 0, 0});
    EXPECT_DOUBLE_EQ(MapUtil::getRange(0, 0, 3, 4), 5);
}

TEST(MapUtilTest, FormationSlots) {
    const glm::vec3 target{0, 0, 0};
    const glm::vec3 role{0, 0, 10};  // due north of the target: heading 0
    ExpectNear(MapUtil::getAnglePosByIndex(role, target, 0, 2), {0, 0, 2});
    ExpectNear(MapUtil::getAnglePosByIndex(role, target, 17, 2), {0, 0, -2});  // +180
    // At 20 degrees and range 2 the point is about (0.68, 0, 1.88), and the opposite slot mirrors
    // only x, so both share one z.
    const glm::vec3 right = MapUtil::getAnglePosByIndex(role, target, 1, 2);   // +20
    const glm::vec3 left = MapUtil::getAnglePosByIndex(role, target, 2, 2);    // -20
    EXPECT_GT(right.x, 0);
    EXPECT_LT(left.x, 0);
    EXPECT_NEAR(right.z, left.z, 1e-4);
    // A slot outside the table uses the plain heading to the role.
    ExpectNear(MapUtil::getAnglePosByIndex(role, target, 19, 2), {0, 0, 2});
    ExpectNear(MapUtil::getAnglePosByIndex(role, target, -1, 2), {0, 0, 2});
}

TEST(MapUtilTest, TreasureSpread) {
    EXPECT_FLOAT_EQ(MapUtil::getTreasureDist(1), 1);
    EXPECT_FLOAT_EQ(MapUtil::getTreasureDist(3), 2);
    // A count of zero is accepted and spreads as far as 3 or 4 do.
    EXPECT_FLOAT_EQ(MapUtil::getTreasureDist(0), 2);
    EXPECT_FLOAT_EQ(MapUtil::getTreasureDist(4), 2);
    EXPECT_FLOAT_EQ(MapUtil::getTreasureDist(10), 5);
}

TEST(MapUtilTest, ItemPositionsFormADiamond) {
    // The centre is first cut to whole x and z, here 3 and 5, with y kept. Size n gives n² +
    // (n-1)² cells: 1, 5 and 25 for sizes 1, 2 and 4. The order is part of the expectation: by
    // column, and the centre cell first within its column.
    const auto positions = MapUtil::getItemPosList(2, {3.7f, 1, 5.2f});
    const std::vector<glm::vec3> expected{{2, 1, 5}, {3, 1, 5}, {3, 1, 4}, {3, 1, 6}, {4, 1, 5}};
    EXPECT_EQ(positions, expected);
    EXPECT_EQ(MapUtil::getItemPosList(1, {0, 0, 0}).size(), 1u);
    EXPECT_EQ(MapUtil::getItemPosList(4, {0, 0, 0}).size(), 25u);
    EXPECT_TRUE(MapUtil::getItemPosList(0, {0, 0, 0}).empty());
    // Whole parts go toward zero.
    EXPECT_EQ(MapUtil::getItemPosList(1, {-1.5f, 0, -2.5f}).front(), glm::vec3(-1, 0, -2));
}

TEST(MapUtilTest, Sectors) {
    // The arguments are the full width, the facing and the target. Width 60 around 350 reaches
    // from 320 to 20 across north, so 10 and the edge 320 are inside, while 300 is 50 degrees off.
    EXPECT_TRUE(MapUtil::isInAngel(60, 350, 10));
    EXPECT_TRUE(MapUtil::isInAngel(60, 350, 320));
    EXPECT_FALSE(MapUtil::isInAngel(60, 350, 300));
    EXPECT_TRUE(MapUtil::isInAngel(90, 90, 45));
    EXPECT_FALSE(MapUtil::isInAngel(90, 90, 136));
    EXPECT_TRUE(MapUtil::isInAngel(61, 90, 120));  // half of 61 is 30
    EXPECT_FALSE(MapUtil::isInAngel(61, 90, 121));
    // -5 becomes 355, which is 5 degrees from 0 and within the half width of 10.
    EXPECT_TRUE(MapUtil::isInAngel(20, 0, -5));  // the target is brought into range too
}

TEST(MapUtilTest, AreaTests) {
    const glm::vec3 k{0, 0, 0}, l{4, 0, 0}, m{4, 0, 4}, n{0, 0, 4};
    // The height of 7 plays no part: the test is on x and z, with the corners given in order
    // around the rectangle.
    EXPECT_TRUE(MapUtil::isInRect({2, 7, 2}, k, l, m, n));
    EXPECT_TRUE(MapUtil::isInRect({4, 0, 2}, k, l, m, n)) << "an edge counts as inside";
    EXPECT_FALSE(MapUtil::isInRect({5, 0, 2}, k, l, m, n));
    EXPECT_FALSE(MapUtil::isInRect({2, 0, -1}, k, l, m, n));
    // The cross product of the two points as seen from the third: 1 * 1 - 0 * 0.
    EXPECT_FLOAT_EQ(MapUtil::Multiply({1, 0}, {0, 1}, {0, 0}), 1);
    // The distance is exactly 5. It must be greater than the radius to count as out, so a radius
    // of 5 still holds it.
    EXPECT_TRUE(MapUtil::isPositionOutRadius({0, 0}, {3, 4}, 4.9f));
    EXPECT_FALSE(MapUtil::isPositionOutRadius({0, 0}, {3, 4}, 5));
}

// The physics world is static; without the clearing, these shapes would stay for later tests.
class GroundTest : public ::testing::Test {
protected:
    void TearDown() override { host::Physics::Clear(); }
};

TEST_F(GroundTest, SampleHeightAndGroundCasts) {
    EXPECT_FLOAT_EQ(MapUtil::SampleHeight({0, 0, 0}), -1) << "empty space";
    host::Physics::AddTriangle({-100, 2, -100}, {100, 2, -100}, {0, 2, 100}, 8);
    // The box spans y -1 to 1, entirely below the ground at 2.
    host::Physics::AddBox({10, 0, 10}, {2, 2, 2}, 9);
    host::Physics::AddBox({0, 50, 0}, {2, 2, 2}, 2);  // "Ignore Raycast": default casts do not see it
    EXPECT_FLOAT_EQ(MapUtil::SampleHeight({0, 0, 0}), 2);
    EXPECT_FLOAT_EQ(MapUtil::SampleHeight({10, 0, 10}), 2)
        << "the first surface from 20 above: the ground at 2";
    // From y -10 the cast starts at 10, still above the ground, so a point beneath the surface
    // finds it too.
    EXPECT_FLOAT_EQ(MapUtil::SampleHeight({10, -10, 10}), 2);

    // The ground is exactly 3 below the start: a length of 3 reaches it and 2.9 does not.
    EXPECT_TRUE(PhysicsUtil::rastToGround({0, 5, 0}, 3, 8));
    EXPECT_FALSE(PhysicsUtil::rastToGround({0, 5, 0}, 2.9f, 8));
    EXPECT_FALSE(PhysicsUtil::rastToGround({0, 5, 0}, 10, 9)) << "another layer";
    EXPECT_EQ(PhysicsUtil::getPointByRayToGround({0, 5, 10}, {1, 0, 0}, 20, 9), glm::vec3(0, 0, 0))
        << "passes over the box, which spans y -1 to 1";
    // The near face of the box is at x 9. A cast of length 5 stops short of it, and a miss returns
    // the zero vector.
    EXPECT_EQ(PhysicsUtil::getPointByRayToGround({0, 0, 10}, {1, 0, 0}, 20, 9), glm::vec3(9, 0, 10));
    EXPECT_EQ(PhysicsUtil::getPointByRayToGround({0, 0, 10}, {1, 0, 0}, 5, 9), glm::vec3(0, 0, 0));
    EXPECT_TRUE(PhysicsUtil::rayToCollide({0, 0, 10}, {1, 0, 0}, 20, 9));
    EXPECT_TRUE(PhysicsUtil::rayToCollideByLine({0, 0, 10}, {1, 0, 0}, 20, 9));
    EXPECT_FALSE(PhysicsUtil::rayToCollideByLine({0, 0, 10}, {-1, 0, 0}, 20, 9));
    EXPECT_TRUE(PhysicsUtil::rayToCollide({0, 49, 0}, {0, 1, 0}, 5, 2)) << "a cast on layer 2 itself sees it";
}

TEST(MathCTest, DigitsSumsAndSteps) {
    // Digits are counted from the right, starting at 1. Positions past the number, zero and
    // negative ones give 0.
    EXPECT_EQ(MathC::findNum(1234, 1), 4);
    EXPECT_EQ(MathC::findNum(1234, 2), 3);
    EXPECT_EQ(MathC::findNum(1234, 4), 1);
    EXPECT_EQ(MathC::findNum(1234, 5), 0);
    EXPECT_EQ(MathC::findNum(1234, 0), 0);
    EXPECT_EQ(MathC::findNum(1234, -1), 0);
    EXPECT_EQ(MathC::findNum(2147483647, 10), 2);
    EXPECT_EQ(MathC::sum({}), 0);
    EXPECT_EQ(MathC::sum({1, 2, -4}), -1);
    // Returns 26 values, the start plus 25 equal whole steps; 100 / 25 makes the step 4.
    const auto steps = MathC::divNumbers(0, 100);
    ASSERT_EQ(steps.size(), 26u);
    EXPECT_EQ(steps[1], 4);
    EXPECT_EQ(steps[25], 100);
    EXPECT_EQ(MathC::divNumbers(0, 30)[25], 25) << "the step of 30 / 25 is truncated to 1";
    EXPECT_DOUBLE_EQ(MathC::getVector3Size({3, 4, 12}), 13);
}

TEST(MathCTest, TruncationToInt32HoldsServerFiguresInsideTheRange) {
    // Out-of-range values stop at the nearest end of the 32-bit range, since converting them
    // directly is undefined in C++, and NaN becomes 0. The lowest value is written as -2147483647
    // - 1 because 2147483648 does not fit in an int.
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        std::int32_t whole;
    } cases[] = {
        {203.6, 203},
        {-203.6, -203},
        {2147483647.9, 2147483647},
        {2147483648.0, 2147483647},
        {-2.56439e12, -2147483647 - 1},
        {inf, 2147483647},
        {-inf, -2147483647 - 1},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(MathC::truncToInt32(c.value), c.whole) << c.value;
}

}  // namespace

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

namespace {

// A new object faces +z, so from (1, 1) a target ahead gives 0, one on the right 90 and one behind
// 180. A target at the object's own place gives 0, unlike getDegree, which answers 90 there.
TEST(MapUtilTest, AngleFromAnObjectsForward) {
    host::ManualClock clock;
    host::Engine engine(clock);
    host::GameObject& object = host::GameObject::Create("Hero");
    object.GetTransform().SetPosition({1, 0, 1});
    EXPECT_NEAR(MapUtil::getAngle(object.GetTransform(), {1, 0, 5}), 0, 1e-3);
    EXPECT_NEAR(MapUtil::getAngle(object.GetTransform(), {3, 0, 1}), 90, 1e-3);
    EXPECT_NEAR(MapUtil::getAngle(object.GetTransform(), {1, 0, -3}), 180, 1e-3);
    EXPECT_FLOAT_EQ(MapUtil::getAngle(object.GetTransform(), {1, 0, 1}), 0) << "no direction to the target";
}

}  // namespace
