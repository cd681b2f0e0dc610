/*
 * Casts rays through host::Physics against boxes, a triangle and a loaded map, and compares the
 * hits with positions worked out by hand. The colliders, the ray counter and the layer names sit
 * behind static calls, so what one test leaves there is visible to the next. Both fixtures
 * therefore clear the colliders when a test ends, and the tests that define layer names reset
 * those before and after use.
 */
#include "host/physics/Physics.h"

#include <gtest/gtest.h>

#include "host/scene/Layers.h"
#include "tests/host/nav/TestMapFixture.h"
#include "tests/host/scene/SceneFixture.h"

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    void TearDown() override { host::Physics::Clear(); }
};

TEST_F(PhysicsTest, NearestHitFirstWithinTheLength) {
    // The far box goes in first, so an answer in order of insertion would fail. The near box spans
    // z 4 to 6, the far one 9 to 11.
    const int far = host::Physics::AddBox({0, 0, 10}, {2, 2, 2}, 0);
    const int near = host::Physics::AddBox({0, 0, 5}, {2, 2, 2}, 0);
    // The direction has length 2, yet the near face must be reported at 4 and not at 2: distance
    // is measured in world units along the normalized direction.
    const auto all = host::Physics::RaycastAll({0, 0, 0}, {0, 0, 2}, 100);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, near);
    EXPECT_FLOAT_EQ(all[0].distance, 4);
    EXPECT_EQ(all[0].point, glm::vec3(0, 0, 4));
    EXPECT_EQ(all[1].collider, far);
    EXPECT_EQ(host::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100)->collider, near);
    EXPECT_FALSE(host::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3.9f));
    EXPECT_FALSE(host::Physics::Raycast({0, 0, 0}, {0, 0, -1}, 100)) << "behind the origin";
    EXPECT_FALSE(host::Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100)) << "no direction";
    host::Physics::Remove(near);
    EXPECT_EQ(host::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100)->collider, far);
}

TEST_F(PhysicsTest, InsideABoxHitsAtTheOrigin) {
    host::Physics::AddBox({0, 0, 0}, {2, 2, 2}, 0);
    // The box spans x -1 to 1, so the ray starts inside. Distance 0 is expected, not the 0.5 to
    // the face it leaves by.
    const auto hit = host::Physics::Raycast({0.5f, 0, 0}, {1, 0, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 0);
}

TEST_F(PhysicsTest, LayerMasks) {
    host::Physics::AddTriangle({-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, 31);
    EXPECT_TRUE(host::Physics::Raycast({0, 1, 0}, {0, -1, 0}, 5, host::Physics::LayerMask(31)));
    EXPECT_FALSE(host::Physics::Raycast({0, 1, 0}, {0, -1, 0}, 5, host::Physics::LayerMask(30)));
    EXPECT_TRUE(host::Physics::Raycast({0, 1, 0}, {0, -1, 0}, 5)) << "default layers";
    // An index past the last bit gives an empty mask; shifting a 32-bit value by 32 or by a
    // negative count would be undefined in C++.
    EXPECT_EQ(host::Physics::LayerMask(32), 0u);
    EXPECT_EQ(host::Physics::LayerMask(-1), 0u);
    EXPECT_TRUE(host::Physics::Raycast({0, -1, 0}, {0, 1, 0}, 5)) << "triangles are hit from both faces";
    EXPECT_FALSE(host::Physics::Raycast({5, 1, 0}, {0, -1, 0}, 5)) << "outside the triangle";
}

// Every cast counts once, hit or miss, whatever the mask; a layer list counts each layer it tries.
TEST_F(PhysicsTest, TheRayCounterCountsEveryCast) {
    host::Layers::ResetForTests();
    host::Layers::Define(8, "Nav");
    host::Layers::Define(10, "Character");
    host::Physics::AddBox({0, 0, 0}, {2, 1, 2}, 8);
    // The counter may already stand above zero from earlier tests, so only the difference from
    // here is compared.
    const std::uint64_t start = host::Physics::RaycastCount();
    EXPECT_TRUE(host::Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, 256));
    EXPECT_FALSE(host::Physics::Raycast({9, 5, 0}, {0, -1, 0}, 10, 256));
    EXPECT_FALSE(host::Physics::Raycast({0, 5, 0}, {0, 0, 0}, 10, 256)) << "no direction still counts";
    host::Physics::RaycastAll({0, 5, 0}, {0, -1, 0}, 10, 1u << 10);
    EXPECT_EQ(host::Physics::RaycastCount() - start, 4u);
    // Character is tried first and misses, then Nav hits: two casts, which takes the difference
    // from 4 to 6.
    EXPECT_TRUE(host::Physics::RaycastLayersInOrder({0, 5, 0}, {0, -1, 0}, 10, {"Character", "Nav"}));
    EXPECT_EQ(host::Physics::RaycastCount() - start, 6u);
    host::Layers::ResetForTests();
}

TEST_F(PhysicsTest, LayersAreTriedInListOrderNotByDistance) {
    host::Layers::ResetForTests();
    host::Layers::Define(10, "Character");
    host::Layers::Define(11, "Monster");
    host::Layers::Define(12, "Nav");
    // Looking down from 20 m: a monster at x 0 stands above a character, a character alone at
    // x 4, a monster alone at x 8, bare ground everywhere.
    host::Physics::AddBox({0, 4, 0}, {1, 2, 1}, 11);
    // Spans y 0 to 2, so its top is the hitY of 2 below, while the monster above it spans 3 to 5
    // and is met first by the ray.
    host::Physics::AddBox({0, 1, 0}, {1, 2, 1}, 10);
    host::Physics::AddBox({4, 1, 0}, {1, 2, 1}, 10);
    host::Physics::AddBox({8, 1, 0}, {1, 2, 1}, 11);
    // The top face is at -0.5 + 0.5 = 0 and reaches x 20 either way, which is why the ray at x 30
    // finds nothing.
    host::Physics::AddBox({0, -0.5f, 0}, {40, 1, 40}, 12);
    const std::vector<std::string> order{"Character", "Monster", "Nav"};
    const struct {
        float x;
        int layer;  // -1: nothing
        std::size_t index;
        float hitY;
    } cases[] = {
        {0, 10, 0, 2},   // the nearer monster does not win over the character below it
        {4, 10, 0, 2},   // a character alone
        {8, 11, 1, 2},   // a monster alone
        {12, 12, 2, 0},  // bare ground
        {30, -1, 0, 0},  // off the ground
    };
    for (const auto& c : cases) {
        const auto hit = host::Physics::RaycastLayersInOrder({c.x, 20, 0}, {0, -1, 0}, 1000, order);
        if (c.layer < 0) {
            EXPECT_FALSE(hit) << c.x;
            continue;
        }
        ASSERT_TRUE(hit) << c.x;
        EXPECT_EQ(hit->layer, c.layer) << c.x;
        EXPECT_EQ(hit->index, c.index) << c.x;
        EXPECT_NEAR(hit->hit.point.y, c.hitY, 1e-4) << c.x;
    }
    // A name no layer has is passed over; the length still bounds every layer.
    const auto skipped = host::Physics::RaycastLayersInOrder({0, 20, 0}, {0, -1, 0}, 1000, {"Nobody", "Nav"});
    ASSERT_TRUE(skipped);
    // The unknown name keeps its place in the list, so Nav is index 1 and not 0.
    EXPECT_EQ(skipped->index, 1u);
    // From y 20 a length of 10 ends at y 10, short of the highest box top at 5.
    EXPECT_FALSE(host::Physics::RaycastLayersInOrder({0, 20, 0}, {0, -1, 0}, 10, order));
    EXPECT_FALSE(host::Physics::RaycastLayersInOrder({0, 20, 0}, {0, -1, 0}, 1000, {}));
    host::Layers::ResetForTests();
}

class PhysicsMapTest : public SceneTest {
protected:
    PhysicsMapTest() { LoadTestMap(CLIENT_FIXTURE_DIR); }
    ~PhysicsMapTest() override { host::Physics::Clear(); }
};

TEST_F(PhysicsMapTest, RoofRaysSeeOnlyTheRoofLayer) {
    constexpr std::uint32_t kRoof = 1u << 9;
    const struct {
        glm::vec3 from;
        float length;
        bool hit;
    } cases[] = {
        {{-6, 150, 6}, 300, true},   // from high above, down through the roof
        {{-6, 0, 6}, 150, false},    // under the roof looking down
        {{-6, 5.5f, 6}, 150, true},  // standing on the roof
        {{6, 150, -6}, 300, false},  // open sky over ground
    };
    for (const auto& c : cases) {
        EXPECT_EQ(host::Physics::Raycast(c.from, {0, -1, 0}, c.length, kRoof).has_value(), c.hit)
            << c.from.x << " " << c.from.y << " " << c.from.z;
        // The full list must be empty exactly when the single cast finds nothing.
        EXPECT_EQ(!host::Physics::RaycastAll(c.from, {0, -1, 0}, c.length, kRoof).empty(), c.hit);
    }
}

}  // namespace
