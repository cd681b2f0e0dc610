#include "host/physics/Physics.h"

#include <gtest/gtest.h>

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    void TearDown() override { host::Physics::Clear(); }
};

TEST_F(PhysicsTest, NearestHitFirstWithinTheLength) {
    const int far = host::Physics::AddBox({0, 0, 10}, {2, 2, 2}, 0);
    const int near = host::Physics::AddBox({0, 0, 5}, {2, 2, 2}, 0);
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
    const auto hit = host::Physics::Raycast({0.5f, 0, 0}, {1, 0, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 0);
}

TEST_F(PhysicsTest, LayerMasks) {
    host::Physics::AddTriangle({-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, 31);
    EXPECT_TRUE(host::Physics::Raycast({0, 1, 0}, {0, -1, 0}, 5, host::Physics::LayerMask(31)));
    EXPECT_FALSE(host::Physics::Raycast({0, 1, 0}, {0, -1, 0}, 5, host::Physics::LayerMask(30)));
    EXPECT_TRUE(host::Physics::Raycast({0, 1, 0}, {0, -1, 0}, 5)) << "default layers";
    EXPECT_EQ(host::Physics::LayerMask(32), 0u);
    EXPECT_EQ(host::Physics::LayerMask(-1), 0u);
    EXPECT_TRUE(host::Physics::Raycast({0, -1, 0}, {0, 1, 0}, 5)) << "triangles are hit from both faces";
    EXPECT_FALSE(host::Physics::Raycast({5, 1, 0}, {0, -1, 0}, 5)) << "outside the triangle";
}

}  // namespace
