#include <gtest/gtest.h>

#include <cmath>

#include "host/physics/Physics.h"
#include "host/scene/Heading.h"
#include "tests/host/nav/TestMapFixture.h"
#include "tests/host/scene/SceneFixture.h"

namespace {

const glm::vec3 kDown(0, -1, 0);

class ColliderTest : public SceneTest {
protected:
    ~ColliderTest() override { host::Physics::Clear(); }
};

TEST_F(ColliderTest, HitNamesItsObjectAndFollowsTheTransformAndActiveFlag) {
    auto& body = host::GameObject::Create("body");
    body.SetLayer(10);
    auto& capsule = body.AddComponent<host::CapsuleCollider>();
    capsule.center = {0, 1, 0};
    capsule.radius = 0.5f;
    capsule.height = 2;

    auto hit = host::Physics::Raycast({0, 10, 0}, kDown, 20, host::Physics::LayerMask(10));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 2, 1e-4);
    EXPECT_NEAR(hit->normal.y, 1, 1e-4);
    EXPECT_EQ(hit->gameObject.Get(), &body);
    EXPECT_EQ(hit->component.Get(), &capsule);
    // Not on the layers asked for.
    EXPECT_FALSE(host::Physics::Raycast({0, 10, 0}, kDown, 20, host::Physics::LayerMask(13)));

    body.GetTransform().SetPosition({5, 0, 0});
    EXPECT_FALSE(host::Physics::Raycast({0, 10, 0}, kDown, 20));
    hit = host::Physics::Raycast({0, 1, 0}, {1, 0, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 4.5, 1e-4);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4);

    body.SetActive(false);
    EXPECT_FALSE(host::Physics::Raycast({0, 1, 0}, {1, 0, 0}, 20));
    body.SetActive(true);
    capsule.SetEnabled(false);
    EXPECT_FALSE(host::Physics::Raycast({0, 1, 0}, {1, 0, 0}, 20));
    capsule.SetEnabled(true);

    hit = host::Physics::Raycast({0, 1, 0}, {1, 0, 0}, 20);
    ASSERT_TRUE(hit);
    host::Engine::DestroyImmediate(body);
    EXPECT_EQ(hit->gameObject.Get(), nullptr);
    EXPECT_FALSE(host::Physics::Raycast({0, 1, 0}, {1, 0, 0}, 20));
}

TEST_F(ColliderTest, TurnedAndScaledBoxesAndTheirBounds) {
    auto& crate = host::GameObject::Create("crate");
    auto& box = crate.AddComponent<host::BoxCollider>();
    box.size = {2, 2, 4};
    crate.GetTransform().SetRotation(host::HeadingToRotation(90));  // long side along x now
    auto hit = host::Physics::Raycast({-10, 0, 0}, {1, 0, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, -2, 1e-4);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4);
    const host::Bounds bounds = box.GetBounds();
    EXPECT_NEAR(bounds.size.x, 4, 1e-4);
    EXPECT_NEAR(bounds.size.z, 2, 1e-4);

    crate.GetTransform().SetLocalScale({1, 3, 1});
    hit = host::Physics::Raycast({0, 10, 0}, kDown, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 3, 1e-4);
    EXPECT_NEAR(hit->distance, 7, 1e-4);
    // From inside: at the origin of the ray.
    hit = host::Physics::Raycast({0, 0, 0}, kDown, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->distance, 0);

    auto& capsuleObject = host::GameObject::Create("capsule");
    capsuleObject.GetTransform().SetPosition({0, 0, 10});
    auto& capsule = capsuleObject.AddComponent<host::CapsuleCollider>();
    capsule.center = {0, 1, 0};
    const host::Bounds round = capsule.GetBounds();
    EXPECT_NEAR(round.Min().y, 0, 1e-4);
    EXPECT_NEAR(round.Max().y, 2, 1e-4);
    EXPECT_NEAR(round.size.x, 1, 1e-4);
}

TEST_F(ColliderTest, MeshTrianglesHitFromBothSidesAndGiveTheirCorners) {
    auto& plane = host::GameObject::Create("plane");
    plane.SetLayer(8);
    auto& mesh = plane.AddComponent<host::MeshCollider>();
    mesh.vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    mesh.triangles = {0, 1, 2, 0, 2, 3, 0, 1, 9};  // the last one points past the vertices
    plane.GetTransform().SetPosition({0, 2, 0});
    auto below = host::Physics::Raycast({0.5f, 0, 0.5f}, {0, 1, 0}, 10);
    ASSERT_TRUE(below);
    EXPECT_NEAR(below->point.y, 2, 1e-4);
    EXPECT_NEAR(below->normal.y, -1, 1e-4);
    const auto corners = host::Physics::CollectTriangles(host::Physics::LayerMask(8));
    ASSERT_EQ(corners.size(), 6u);
    EXPECT_EQ(corners[0], glm::vec3(-1, 2, -1));
}

// The ground probe as the world uses it: down from 150 m, then again from 0.5 m under each hit.
std::vector<float> StackedHits(const glm::vec3& at) {
    std::vector<float> heights;
    glm::vec3 from(at.x, 150, at.z);
    for (int i = 0; i < 11; ++i) {
        auto hit = host::Physics::Raycast(from, kDown, 300, host::Physics::LayerMask(8));
        if (!hit) break;
        heights.push_back(hit->point.y);
        from = hit->point - glm::vec3(0, 0.5f, 0);
    }
    return heights;
}

TEST_F(ColliderTest, TestMapLayersFloorsAndHole) {
    LoadTestMap(CLIENT_FIXTURE_DIR);
    const auto twelve = StackedHits({20, 0, 0});
    ASSERT_EQ(twelve.size(), 11u);
    EXPECT_NEAR(twelve.back(), 1, 1e-4);
    const auto two = StackedHits({-20, 0, 0});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NEAR(two.back(), 0, 1e-4);
    EXPECT_TRUE(StackedHits({0, 0, 0}).empty());             // the hole
    EXPECT_NEAR(StackedHits({6, 0, 6}).front(), 0.3, 1e-4);  // the step
    auto roof = host::Physics::Raycast({-6, 150, 6}, kDown, 300, host::Physics::LayerMask(9));
    ASSERT_TRUE(roof);
    EXPECT_EQ(roof->gameObject->Name(), "Roof");
    EXPECT_FALSE(host::Physics::Raycast({6, 150, 6}, kDown, 300, host::Physics::LayerMask(9)));
}

}  // namespace
