// The ground-plane shapes bullets hit with and the cover search skill targeting aims with.

#include "combat/GeometryCheckHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "host/scene/DebugDraw.h"

namespace {

// Headings are in radians and measured from +z toward +x, so a quarter turn faces +x. Only a fan's
// opening and DrawFan's angles are in degrees.
constexpr float kQuarter = std::numbers::pi_v<float> / 2;
constexpr float kEighth = std::numbers::pi_v<float> / 4;

enum class Shape { Rectangle, Cylinder, Ring, Fan };

// One row of the edge table. All four shapes share it, so what `size` means depends on `shape`,
// and Check does the unpacking.
struct ShapeCase {
    const char* name;
    Shape shape;
    glm::vec3 selfPos;
    float selfOri;
    // Rectangle: width, height, length. Cylinder: radius, height, -. Ring: inner radius, height,
    // outer radius. Fan: radius, height, opening in degrees.
    glm::vec3 size;
    glm::vec3 targetPos;
    float targetOri;
    // Full extents, not halves. Rectangles use them as a box turned by targetOri; the round shapes
    // reduce them to a radius from the smaller of the two ground sides.
    glm::vec3 targetBound;
    bool hit;
};

// Hands each shape only the parts of `size` it takes. A cylinder's third number is ignored, while
// the ring's is its outer radius and the fan's its opening.
bool Check(const ShapeCase& c) {
    using G = GeometryCheckHelper;
    switch (c.shape) {
        case Shape::Rectangle:
            return G::CheckRectangleCollision(c.selfPos, c.selfOri, c.size, c.targetPos, c.targetOri,
                                              c.targetBound);
        case Shape::Cylinder:
            return G::CheckCylinderCollision(c.selfPos, c.selfOri, c.size.x, c.size.y, c.targetPos,
                                             c.targetOri, c.targetBound);
        case Shape::Ring:
            return G::CheckRingCollision(c.selfPos, c.selfOri, c.size.x, c.size.y, c.size.z, c.targetPos,
                                         c.targetOri, c.targetBound);
        case Shape::Fan:
            return G::CheckFanCollision(c.selfPos, c.selfOri, c.size.x, c.size.y, c.size.z, c.targetPos,
                                        c.targetOri, c.targetBound);
    }
    // Reached only by a value outside the enum; every listed shape returns inside the switch.
    return false;
}

// Most rows come in pairs just inside and just outside a limit, so a changed comparison or radius
// rule flips one of them. Each row's name is printed when it fails.
TEST(GeometryCheckHelperTest, ShapesHitAndMissAtTheirEdges) {
    const glm::vec3 o(0, 0, 0);
    // The half width is 1, so two such boxes meet at a distance of 2. Side by side that is a miss
    // and 1.9 a hit, but vertically the touch at 2 still hits and 2.01 misses. Positions are the
    // bottom of a box, not its middle.
    const glm::vec3 box(2, 2, 4);
    // With a fan of radius 5 the reach is 5.2, which puts the target at 5.1 inside and the one at
    // 5.3 outside.
    const glm::vec3 small(0.2f, 2, 0.2f);  // a fan or ring radius of 0.2
    // This target counts as radius 0.5 for a cylinder and 1 for a ring. The cylinder of radius 1
    // therefore reaches up to but not including 1.5. The ring from 2 to 5 includes both 1 and 6,
    // and a target 3 up and 5.5 away misses at about 6.27.
    const glm::vec3 unit(1, 2, 1);
    // The point (2.298, 1.928) lies 3 away at 50 degrees, 5 past the fan's edge, which makes it
    // about 0.26 from that edge. A radius of 0.5 covers the gap and 0.2 does not.
    const glm::vec3 half(0.5f, 2, 0.5f);  // a fan or ring radius of 0.5
    // Turned by an eighth, its middle line is x - z = 2.5. It passes the square's corner (1, -1)
    // at about 0.35, more than its half width of 0.1, yet its extent along the square's own axes
    // overlaps.
    const glm::vec3 thin(0.2f, 2, 10);
    // clang-format off
    const ShapeCase cases[] = {
        // Rectangles.
        {"equal boxes in one place", Shape::Rectangle, o, 0, box, o, 0, box, true},
        {"boxes touching side by side", Shape::Rectangle, o, 0, box, {2, 0, 0}, 0, box, false},
        {"boxes just overlapping", Shape::Rectangle, o, 0, box, {1.9f, 0, 0}, 0, box, true},
        {"zero self box never hits", Shape::Rectangle, o, 0, {0, 0, 0}, o, 0, box, false},
        {"long box turned toward +x reaches", Shape::Rectangle, o, kQuarter, {1, 2, 10}, {4, 0, 0}, 0, unit, true},
        {"long box ahead does not reach +x", Shape::Rectangle, o, 0, {1, 2, 10}, {4, 0, 0}, 0, unit, false},
        {"turned target box overlaps a corner", Shape::Rectangle, o, 0, box, {1.3f, 0, 2.3f}, kEighth, unit, true},
        {"target standing on the box's top", Shape::Rectangle, o, 0, box, {0, 2, 0}, 0, box, true},
        {"target above the box", Shape::Rectangle, o, 0, box, {0, 2.01f, 0}, 0, box, false},
        {"box above the target", Shape::Rectangle, {0, 2.01f, 0}, 0, box, o, 0, box, false},
        // Only the self box's edges separate: a thin diagonal target that passes the square by is
        // still a hit.
        {"target's own edges never separate", Shape::Rectangle, o, 0, {2, 2, 2}, {2.75f, 0, 0.25f}, kEighth, thin, true},
        // Cylinders: the target's radius is half its smaller side.
        {"cylinder just within reach", Shape::Cylinder, o, 0, {1, 2, 0}, {1.49f, 0, 0}, 0, unit, true},
        {"cylinder exactly at reach", Shape::Cylinder, o, 0, {1, 2, 0}, {0, 0, 1.5f}, 0, unit, false},
        {"cylinder uses the smaller side", Shape::Cylinder, o, 0, {1, 2, 0}, {1.6f, 0, 0}, 0, {4, 2, 1}, false},
        {"cylinder ignores height within span", Shape::Cylinder, o, 0, {1, 2, 0}, {1, 1.5f, 0}, 0, unit, true},
        {"cylinder misses above its height", Shape::Cylinder, o, 0, {1, 2, 0}, {0, 2.5f, 0}, 0, unit, false},
        // Rings: the target's radius is its whole smaller side.
        {"ring at outer radius plus target", Shape::Ring, o, 0, {2, 10, 5}, {6, 0, 0}, 0, unit, true},
        {"ring beyond outer radius", Shape::Ring, o, 0, {2, 10, 5}, {6.05f, 0, 0}, 0, unit, false},
        {"ring at inner radius minus target", Shape::Ring, o, 0, {2, 10, 5}, {1, 0, 0}, 0, unit, true},
        {"ring inside the hole", Shape::Ring, o, 0, {2, 10, 5}, {0.95f, 0, 0}, 0, unit, false},
        {"ring counts height in its distance", Shape::Ring, o, 0, {2, 10, 5}, {0, 3, 5.5f}, 0, unit, false},
        // Fans: the target's radius is its whole smaller side.
        {"fan straight ahead", Shape::Fan, o, 0, {5, 2, 90}, {0, 0, 4}, 0, small, true},
        {"fan behind", Shape::Fan, o, 0, {5, 2, 90}, {0, 0, -4}, 0, small, false},
        {"fan within the opening", Shape::Fan, o, 0, {5, 2, 90}, {2.7f, 0, 2.9f}, 0, small, true},
        {"fan beside", Shape::Fan, o, 0, {5, 2, 90}, {4, 0, 0}, 0, small, false},
        {"fan just past the arc", Shape::Fan, o, 0, {5, 2, 90}, {0, 0, 5.1f}, 0, small, true},
        {"fan past arc and target", Shape::Fan, o, 0, {5, 2, 90}, {0, 0, 5.3f}, 0, small, false},
        {"fan edge within target radius", Shape::Fan, o, 0, {5, 2, 90}, {2.298f, 0, 1.928f}, 0, half, true},
        {"fan edge beyond small target", Shape::Fan, o, 0, {5, 2, 90}, {2.298f, 0, 1.928f}, 0, small, false},
        {"fan turned toward +x", Shape::Fan, o, kQuarter, {5, 2, 90}, {4, 0, 0}, 0, small, true},
        {"fan turned away from +z", Shape::Fan, o, kQuarter, {5, 2, 90}, {0, 0, 4}, 0, small, false},
        {"zero fan, target covers apex", Shape::Fan, o, 0, {0, 2, 90}, {0.3f, 0, 0}, 0, half, true},
        {"zero fan, target off the apex", Shape::Fan, o, 0, {0, 2, 90}, {0, 0, 1}, 0, half, false},
        {"full circle fan behind", Shape::Fan, o, 0, {5, 2, 360}, {0, 0, -4.9f}, 0, small, true},
        {"full circle fan out of reach", Shape::Fan, o, 0, {5, 2, 360}, {0, 0, -5.3f}, 0, small, false},
        {"fan below the target", Shape::Fan, o, 0, {5, 2, 90}, {0, 2.5f, 4}, 0, small, false},
    };
    // clang-format on
    for (const ShapeCase& c : cases) EXPECT_EQ(Check(c), c.hit) << c.name;
}

// Comparisons with NaN are false, so a check that only rejects targets "farther than" its reach
// would let one through as a hit. The bad value is tried on each axis, including height.
TEST(GeometryCheckHelperTest, NonFiniteTargetsAreMissedByEveryShape) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const glm::vec3 o(0, 0, 0);
    const glm::vec3 box(2, 2, 2);
    for (const glm::vec3 target : {glm::vec3(nan, 0, 0), glm::vec3(0, nan, 0), glm::vec3(0, 0, inf)}) {
        for (const Shape shape : {Shape::Rectangle, Shape::Cylinder, Shape::Ring, Shape::Fan}) {
            // One size serves all shapes: a box of 2 by 2 by 90, a cylinder of radius 2, a ring
            // from 2 to 90 and a fan of radius 2 opened by 90 degrees.
            const ShapeCase c{"", shape, o, 0, {2, 2, 90}, target, 0, box, false};
            EXPECT_FALSE(Check(c)) << static_cast<int>(shape) << " at " << target.x << "," << target.y << ","
                                   << target.z;
        }
    }
}

TEST(GeometryCheckHelperTest, DistancesAndTurnsOnTheGround) {
    using G = GeometryCheckHelper;
    // Height is left out: 3 squared plus 4 squared is 25, whereas the 8 between the heights would
    // make it 89.
    EXPECT_FLOAT_EQ(G::DistanceSqr(glm::vec3(1, 5, 2), glm::vec3(4, -3, 6)), 25);
    EXPECT_FLOAT_EQ(G::Distance(1, 2, 4, 6), 5);
    // The sign tells the side: from the first axis to the second is positive, the other way round
    // negative.
    EXPECT_FLOAT_EQ(G::CrossProduct(1, 0, 0, 1), 1);
    EXPECT_FLOAT_EQ(G::CrossProduct(0, 1, 1, 0), -1);

    struct Turn {
        float x, z, angle, wantX, wantZ;
    };
    // The wanted values follow x' = x cos + z sin and z' = z cos - x sin. For (0, 2) and an eighth
    // turn both come to the square root of 2.
    const Turn turns[] = {
        {0, 1, kQuarter, 1, 0},       // ahead, facing +x, lies along +x
        {1, 0, kQuarter, 0, -1},      // to the right of +x lies -z
        {0, 1, 2 * kQuarter, 0, -1},  // facing back
        {2, 3, 0, 2, 3},              // heading 0 keeps the offset
        {0, 2, kEighth, std::sqrt(2.0f), std::sqrt(2.0f)},
    };
    for (const Turn& t : turns) {
        // Rotate writes its result into its arguments, so it gets copies and the row stays intact
        // for the failure text.
        float x = t.x;
        float z = t.z;
        G::Rotate(x, z, t.angle);
        // The tolerance is needed because the cosine of a float quarter turn is tiny but not zero.
        EXPECT_NEAR(x, t.wantX, 1e-5f) << t.x << "," << t.z << " by " << t.angle;
        EXPECT_NEAR(z, t.wantZ, 1e-5f) << t.x << "," << t.z << " by " << t.angle;
    }

    struct Segment {
        const char* name;
        float x, y, x1, y1, x2, y2, want;
    };
    // Beyond an end the distance is to that end: (5, 4) is 3 and 4 away from (2, 0), hence 5,
    // where the endless line would give 4. A segment without length gives 0 wherever the point is,
    // here even for (5, 5) against (1, 1).
    const Segment segments[] = {
        {"no length", 5, 5, 1, 1, 1, 1, 0},      {"over the middle", 1, 1, 0, 0, 2, 0, 1},
        {"past the end", 5, 4, 0, 0, 2, 0, 5},   {"before the start", -3, 4, 0, 0, 2, 0, 5},
        {"on the segment", 1, 1, 0, 0, 2, 2, 0},
    };
    for (const Segment& s : segments) {
        EXPECT_NEAR(G::PointToLineSegmentDistance(s.x, s.y, s.x1, s.y1, s.x2, s.y2), s.want, 1e-5f) << s.name;
    }
}

// When no two positions can share a circle, the first position comes back with its own height. A
// group instead returns the centre of its ground rectangle at height 0, and among equal groups the
// first wins.
TEST(GeometryCheckHelperTest, CoverSearchFindsTheLargestGroup) {
    struct Cover {
        const char* name;
        std::vector<glm::vec3> positions;
        float radius;
        glm::vec3 want;
    };
    // The cluster spans x from 0 to 1 and z from 0 to 0.5, giving (0.5, 0.25); an average would
    // have z near 0.17. Likewise the doubled point and its neighbour give 2.25, not 2.17. The pair
    // 0.5 apart on the ground fails to group because its heights differ by 3.
    const Cover cases[] = {
        {"nothing", {}, 1, {0, 0, 0}},
        {"one position", {{3, 1, 4}}, 1, {3, 1, 4}},
        {"all too far apart", {{0, 0, 0}, {5, 0, 0}, {0, 0, 5}}, 1, {0, 0, 0}},
        // The far one comes first; the cluster of three wins and its ground rectangle's centre is
        // returned on the ground.
        {"cluster of three", {{10, 0, 10}, {0, 1, 0}, {1, 1, 0}, {0.5f, 1, 0.5f}}, 1, {0.5f, 0, 0.25f}},
        {"first of equal groups", {{0, 0, 0}, {1, 0, 0}, {20, 0, 0}, {21, 0, 0}}, 1, {0.5f, 0, 0}},
        {"height keeps a pair apart", {{1, 0, 1}, {1, 3, 1.5f}}, 1, {1, 0, 1}},
        // A pair in one place has no direction to turn: its circle centres on it and takes in the third.
        {"two in one place", {{2, 0, 2}, {2, 0, 2}, {2.5f, 0, 2}}, 1, {2.25f, 0, 2}},
    };
    for (const Cover& c : cases) {
        const glm::vec3 got = GeometryCheckHelper::GetCenterOfCoverMuchPoses(c.positions, c.radius);
        EXPECT_NEAR(got.x, c.want.x, 1e-5f) << c.name;
        EXPECT_NEAR(got.y, c.want.y, 1e-5f) << c.name;
        EXPECT_NEAR(got.z, c.want.z, 1e-5f) << c.name;
    }
}

TEST(GeometryCheckHelperTest, OutlinesAreDrawnAsDebugLines) {
    // The recorded rays are shared by the whole program, so each drawing starts from an empty list
    // to make its count exact.
    host::DebugDraw::ResetForTests();
    const glm::vec4 red(1, 0, 0, 1);
    GeometryCheckHelper::DrawCircle({0, 0, 0}, 2, 4, red, 1);
    std::vector<host::DebugDraw::Ray> rays = host::DebugDraw::Rays();
    ASSERT_EQ(rays.size(), 4u);
    EXPECT_NEAR(rays[0].start.z, 2, 1e-5f);  // heading 0 first
    // A ray holds a start and an offset, not an end. With four pieces and radius 2 the first runs
    // from (0, 0, 2) to (2, 0, 0), so the offset is (2, 0, -2).
    EXPECT_NEAR(rays[0].direction.x, 2, 1e-5f);
    EXPECT_NEAR(rays[0].direction.z, -2, 1e-5f);
    EXPECT_NEAR(rays[3].start.x + rays[3].direction.x, 0, 1e-5f);  // closes the loop
    EXPECT_NEAR(rays[3].start.z + rays[3].direction.z, 2, 1e-5f);

    host::DebugDraw::ResetForTests();
    GeometryCheckHelper::DrawRect({1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}, 2, red, 1);
    // Twelve is the number of edges of a box: the four corners are drawn with a height of 2, not
    // as a flat outline.
    EXPECT_EQ(host::DebugDraw::Rays().size(), 12u);

    host::DebugDraw::ResetForTests();
    GeometryCheckHelper::DrawFan({0, 0, 0}, -45, 45, 3, 3, red, 1);
    EXPECT_EQ(host::DebugDraw::Rays().size(), 5u);  // two sides and three arc pieces

    host::DebugDraw::ResetForTests();
    // With zero pieces there is no angle step to divide out, and nothing is drawn, not even the
    // fan's two sides.
    GeometryCheckHelper::DrawCircle({0, 0, 0}, 2, 0, red, 1);
    GeometryCheckHelper::DrawFan({0, 0, 0}, -45, 45, 3, 0, red, 1);
    EXPECT_TRUE(host::DebugDraw::Rays().empty());
}

}  // namespace
