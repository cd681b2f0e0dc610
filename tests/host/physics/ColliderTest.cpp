#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <utility>
#include <vector>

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

// The grid files each collider with its object's layer and passes over those a cast does not ask
// for: a layer changed after the collider was filed, or while it waits to be filed, reaches the
// next cast, and so does the same object moved on a new layer.
// The latest shape stamp moves with every collider made and every shape value set, and with
// nothing else: what holds while it stays may trust every collider's shape.
TEST_F(ColliderTest, TheLatestShapeStampMovesWithEachColliderMadeOrReshapedAlone) {
    auto& body = host::GameObject::Create("body");
    auto& capsule = body.AddComponent<host::CapsuleCollider>();
    EXPECT_EQ(host::Collider::LatestShapeStamp(), capsule.ShapeStamp());
    const std::uint64_t made = host::Collider::LatestShapeStamp();
    body.GetTransform().SetPosition(glm::vec3(3, 0, 1));
    body.GetTransform().SetEulerAngles(glm::vec3(0, 40, 0));
    body.SetActive(false);
    body.SetActive(true);
    EXPECT_EQ(host::Collider::LatestShapeStamp(), made) << "moved, turned and switched, not reshaped";
    capsule.radius = 2;
    EXPECT_GT(host::Collider::LatestShapeStamp(), made);
    EXPECT_EQ(host::Collider::LatestShapeStamp(), capsule.ShapeStamp());
    const std::uint64_t reshaped = host::Collider::LatestShapeStamp();
    auto& box = host::GameObject::Create("box").AddComponent<host::BoxCollider>();
    EXPECT_EQ(host::Collider::LatestShapeStamp(), box.ShapeStamp());
    EXPECT_GT(box.ShapeStamp(), reshaped);
}

TEST_F(ColliderTest, ALayerChangedAfterFilingReachesTheNextCast) {
    auto& body = host::GameObject::Create("body");
    body.SetLayer(10);
    auto& capsule = body.AddComponent<host::CapsuleCollider>();
    capsule.center = {0, 1, 0};
    capsule.radius = 0.5f;
    capsule.height = 2;
    auto& crowd = host::GameObject::Create("crowd");
    crowd.SetLayer(11);
    crowd.AddComponent<host::BoxCollider>();
    const std::uint32_t kTen = host::Physics::LayerMask(10);
    const std::uint32_t kTwelve = host::Physics::LayerMask(12);
    ASSERT_TRUE(host::Physics::Raycast({0, 10, 0}, kDown, 20, kTen));
    EXPECT_FALSE(host::Physics::Raycast({0, 10, 0}, kDown, 20, kTwelve));

    body.SetLayer(12);
    EXPECT_FALSE(host::Physics::Raycast({0, 10, 0}, kDown, 20, kTen));
    auto hit = host::Physics::Raycast({0, 10, 0}, kDown, 20, kTwelve);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject.Get(), &body);
    // Both sets of layers: the nearer of the two, whichever layer it is on.
    hit = host::Physics::Raycast({0, 10, 0}, kDown, 20, kTen | kTwelve | host::Physics::LayerMask(11));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject.Get(), &body);

    // Moved and put on another layer between two casts.
    body.GetTransform().SetPosition({3, 0, 0});
    body.SetLayer(10);
    EXPECT_FALSE(host::Physics::Raycast({3, 10, 0}, kDown, 20, kTwelve));
    ASSERT_TRUE(host::Physics::Raycast({3, 10, 0}, kDown, 20, kTen));

    // A layer set before the first cast of a new collider.
    auto& late = host::GameObject::Create("late");
    late.GetTransform().SetPosition({-3, 0, 0});
    late.AddComponent<host::BoxCollider>();
    late.SetLayer(12);
    EXPECT_FALSE(host::Physics::Raycast({-3, 10, 0}, kDown, 20, host::Physics::LayerMask(0)));
    hit = host::Physics::Raycast({-3, 10, 0}, kDown, 20, kTwelve);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject.Get(), &late);
}

// A capsule keeps the core it last worked out: each thing the core is made of, changed after a cast,
// must reach the next one, whether it is the capsule's own transform, an ancestor's, or a shape value.
TEST_F(ColliderTest, ACapsuleCastAgainFollowsEachChangeOfItsPlaceAndShape) {
    auto& root = host::GameObject::Create("root");
    auto& body = host::GameObject::Create("body", &root);
    auto& capsule = body.AddComponent<host::CapsuleCollider>();
    capsule.center = {0, 1, 0};
    // Along x from x = 10 at the height of the centre: the capsule's side, 10 - (x + r) away.
    const auto distance = [&capsule]() -> std::optional<float> {
        glm::vec3 normal(0);
        return capsule.Hit({10, 1, 0}, {-1, 0, 0}, normal);
    };
    const auto expectAt = [&distance](float expected, const char* after) {
        const auto hit = distance();
        ASSERT_TRUE(hit) << after;
        EXPECT_NEAR(*hit, expected, 1e-4) << after;
    };
    expectAt(9.5f, "first cast");
    expectAt(9.5f, "again, nothing changed");
    body.GetTransform().SetLocalPosition({2, 0, 0});
    expectAt(7.5f, "its own transform moved");
    root.GetTransform().SetPosition({1, 0, 0});
    expectAt(6.5f, "its parent moved");
    capsule.radius = 1.0f;
    expectAt(6.0f, "a larger radius");
    capsule.center = {0, 1, 3};
    EXPECT_FALSE(distance()) << "its centre moved off the ray";
    capsule.center = {0, 1, 0};
    capsule.direction = 2;  // along z now, through the ray's height
    expectAt(6.0f, "turned along z");
    root.GetTransform().SetLocalScale({2, 2, 2});
    // The centre at x = 1 + 2 · 2 = 5 and height 2 · 1 = 2, 1 off the ray; radius 2, no core left.
    expectAt(10 - (5 + std::sqrt(3.0f)), "its parent scaled");
    auto& other = host::GameObject::Create("other");
    other.GetTransform().SetPosition({-4, 0, 0});
    body.SetParent(&other, false);
    // Under the new parent: x = -4 + 2, at the height of the centre, radius 1.
    expectAt(10 - (-2 + 1), "under another parent");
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

// From a kilometre away a capsule is hit where it is, to the millimetre, and a ray passing a few
// centimetres wide of it misses, whichever way the ray comes.
TEST_F(ColliderTest, ACapsuleSeenFromAfar) {
    auto& body = host::GameObject::Create("body");
    body.GetTransform().SetPosition({310, 0, -270});
    auto& capsule = body.AddComponent<host::CapsuleCollider>();
    capsule.center = {0, 1, 0};
    capsule.radius = 0.3f;
    for (int degrees = 0; degrees < 360; degrees += 3) {
        const float angle = glm::radians(static_cast<float>(degrees));
        const glm::vec3 along(std::cos(angle), 0.02f, std::sin(angle));
        const glm::vec3 side = glm::normalize(glm::cross(along, glm::vec3(0, 1, 0)));
        const glm::vec3 centre(310, 1, -270);
        for (const auto& [offset, hits] : {std::pair{0.0f, true}, std::pair{0.25f, true},
                                           std::pair{0.34f, false}, std::pair{-0.34f, false}}) {
            const glm::vec3 from = centre + side * offset - glm::normalize(along) * 1000.0f;
            glm::vec3 normal;
            const auto t = capsule.Hit(from, glm::normalize(along), normal);
            ASSERT_EQ(t.has_value(), hits) << degrees << " " << offset;
            if (t) {
                EXPECT_NEAR(*t, 1000 - std::sqrt(0.09f - offset * offset), 2e-3) << degrees << " " << offset;
            }
        }
    }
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

bool HitsAt(const glm::vec3& spot, const host::Collider& collider) {
    const auto hit =
        host::Physics::Raycast(spot + glm::vec3(0, 50, 0), kDown, 100, host::Physics::kAllLayers);
    return hit && hit->component.Get() == &collider;
}

// However a collider comes to stand elsewhere, a cast finds it there and no longer where it was.
TEST_F(ColliderTest, AMovedColliderIsFoundWhereItIsNowAndNotWhereItWas) {
    using Move =
        std::function<void(host::GameObject & parent, host::GameObject & body, host::BoxCollider & box)>;
    const struct {
        const char* how;
        Move move;
    } cases[] = {
        {"its own position",
         [](auto&, auto& body, auto&) {
             body.GetTransform().SetPosition({30, 0, 0});
         }},
        {"a short step",
         [](auto&, auto& body, auto&) {
             body.GetTransform().Translate({1.5f, 0, 0});
         }},
        {"its local position",
         [](auto&, auto& body, auto&) {
             body.GetTransform().SetLocalPosition({0, 0, 30});
         }},
        {"its parent's position",
         [](auto& parent, auto&, auto&) {
             parent.GetTransform().SetPosition({20, 0, 7});
         }},
        {"its parent's scale",
         [](auto& parent, auto&, auto&) {
             parent.GetTransform().SetLocalScale({3, 1, 1});
         }},
        {"its parent's turn",
         [](auto& parent, auto&, auto&) {
             parent.GetTransform().SetEulerAngles({0, 90, 0});
         }},
        {"another parent",
         [](auto&, auto& body, auto&) {
             auto& other = host::GameObject::Create("other");
             other.GetTransform().SetPosition({0, 0, 40});
             body.SetParent(&other, false);
         }},
        {"no parent", [](auto&, auto& body, auto&) { body.SetParent(nullptr, false); }},
        {"its box's centre",
         [](auto&, auto&, auto& box) {
             box.center = {20, 0, 0};
         }},
        {"far out of every collider so far",
         [](auto&, auto& body, auto&) {
             body.GetTransform().SetPosition({5000, 0, -5000});
         }},
    };
    for (const auto& c : cases) {
        auto& parent = host::GameObject::Create("parent");
        parent.GetTransform().SetPosition({0, 0, 20});
        auto& body = host::GameObject::Create("body", &parent);
        body.GetTransform().SetLocalPosition({10, 0, 0});
        auto& box = body.AddComponent<host::BoxCollider>();
        const glm::vec3 was = body.GetTransform().TransformPoint(box.center);
        ASSERT_TRUE(HitsAt(was, box)) << c.how;
        c.move(parent, body, box);
        const glm::vec3 now = body.GetTransform().TransformPoint(box.center);
        ASSERT_GT(glm::length(now - was), 1.2f) << c.how;
        EXPECT_TRUE(HitsAt(now, box)) << c.how;
        EXPECT_FALSE(HitsAt(was, box)) << c.how;
        host::Engine::DestroyImmediate(body);
        host::Engine::DestroyImmediate(parent);
        EXPECT_FALSE(HitsAt(now, box)) << c.how << ": destroyed";
    }

    // The other shapes follow their values too.
    auto& round = host::GameObject::Create("round");
    auto& capsule = round.AddComponent<host::CapsuleCollider>();
    ASSERT_TRUE(HitsAt({0, 0, 0}, capsule));
    capsule.center = {0, 0, 12};
    EXPECT_FALSE(HitsAt({0, 0, 0}, capsule));
    EXPECT_TRUE(HitsAt({0, 0, 12}, capsule));
    capsule.direction = 0;
    capsule.height = 30;
    EXPECT_TRUE(HitsAt({14, 0, 12}, capsule)) << "lying along x now, and longer";
    auto& sheet = host::GameObject::Create("sheet");
    auto& mesh = sheet.AddComponent<host::MeshCollider>();
    mesh.vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}};
    mesh.triangles = {0, 1, 2};
    ASSERT_TRUE(HitsAt({-0.5f, 0, 0.5f}, mesh));
    mesh.vertices = {{39, 0, -1}, {39, 0, 1}, {41, 0, 1}};
    EXPECT_FALSE(HitsAt({-0.5f, 0, 0.5f}, mesh));
    EXPECT_TRUE(HitsAt({39.5f, 0, 0.5f}, mesh));
}

TEST_F(ColliderTest, SwitchedOffGoneOrNotYetPlacedCollidersAreNotHit) {
    auto& crowd = host::GameObject::Create("crowd");
    auto& body = host::GameObject::Create("body", &crowd);
    auto& box = body.AddComponent<host::BoxCollider>();
    ASSERT_TRUE(HitsAt({0, 0, 0}, box));
    crowd.SetActive(false);
    EXPECT_FALSE(host::Physics::Raycast({0, 50, 0}, kDown, 100, host::Physics::kAllLayers))
        << "parent inactive";
    // Moved while inactive: found at the new place once active again.
    body.GetTransform().SetPosition({8, 0, 0});
    crowd.SetActive(true);
    EXPECT_TRUE(HitsAt({8, 0, 0}, box));
    EXPECT_FALSE(host::Physics::Raycast({0, 50, 0}, kDown, 100, host::Physics::kAllLayers));

    // Destroyed at the end of the frame: hit until then, not after.
    host::Engine::Destroy(body);
    EXPECT_TRUE(host::Physics::Raycast({8, 50, 0}, kDown, 100, host::Physics::kAllLayers));
    Frame();
    EXPECT_FALSE(host::Physics::Raycast({8, 50, 0}, kDown, 100, host::Physics::kAllLayers));
    // A new collider takes the place of the one gone, and is named as itself.
    auto& next = host::GameObject::Create("next");
    next.GetTransform().SetPosition({8, 0, 0});
    auto& nextBox = next.AddComponent<host::BoxCollider>();
    const auto hit = host::Physics::Raycast({8, 50, 0}, kDown, 100, host::Physics::kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->component.Get(), &nextBox);
    EXPECT_EQ(hit->gameObject->Name(), "next");

    // Made, moved and gone between two casts: never filed, never hit.
    auto& brief = host::GameObject::Create("brief");
    brief.AddComponent<host::BoxCollider>().size = {3, 3, 3};
    brief.GetTransform().SetPosition({-8, 0, 0});
    host::Engine::DestroyImmediate(brief);
    EXPECT_FALSE(host::Physics::Raycast({-8, 50, 0}, kDown, 100, host::Physics::kAllLayers));
    // A collider removed from an object that stays.
    auto& post = host::GameObject::Create("post");
    post.GetTransform().SetPosition({0, 0, 8});
    auto& postBox = post.AddComponent<host::BoxCollider>();
    ASSERT_TRUE(HitsAt({0, 0, 8}, postBox));
    host::Engine::DestroyImmediate(postBox);
    EXPECT_FALSE(host::Physics::Raycast({0, 50, 8}, kDown, 100, host::Physics::kAllLayers));
    post.GetTransform().SetPosition({0, 0, 9});  // moves with no collider left on it
    EXPECT_FALSE(host::Physics::Raycast({0, 50, 9}, kDown, 100, host::Physics::kAllLayers));
}

TEST_F(ColliderTest, AHugeColliderAndRaysFromBeyondEverything) {
    // Small crates lay the grid over a few metres; the ground reaches kilometres past them.
    for (int i = 0; i < 4; ++i) {
        auto& crate = host::GameObject::Create("crate");
        crate.SetLayer(10);
        crate.GetTransform().SetPosition({static_cast<float>(i) * 3, 0.5f, 0});
        crate.AddComponent<host::BoxCollider>();
    }
    auto& ground = host::GameObject::Create("ground");
    ground.SetLayer(8);
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    auto& floor = ground.AddComponent<host::BoxCollider>();
    floor.size = {8000, 1, 8000};
    const std::uint32_t kGround = host::Physics::LayerMask(8);
    for (const glm::vec3 spot : {glm::vec3(0, 0, 0), glm::vec3(1.5f, 0, 0), glm::vec3(-3900, 0, 3900),
                                 glm::vec3(2500, 0, -10), glm::vec3(3999, 0, 3999)}) {
        const auto hit = host::Physics::Raycast(spot + glm::vec3(0, 150, 0), kDown, 300, kGround);
        ASSERT_TRUE(hit) << spot.x << " " << spot.z;
        EXPECT_NEAR(hit->point.y, 0, 1e-3) << spot.x << " " << spot.z;
    }
    EXPECT_FALSE(host::Physics::Raycast({4001, 150, 0}, kDown, 300, kGround)) << "past its edge";

    const float endless = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        glm::vec3 origin, direction;
        float length;
        int hits;  // how many crates and ground
        float first;
    } cases[] = {
        {"along the crates from far out, without end", {-6000, 0.5f, 0}, {1, 0, 0}, endless, 4, 5999.5f},
        {"the same, longer than every collider", {-6000, 0.5f, 0}, {1, 0, 0}, 1e9f, 4, 5999.5f},
        {"the same, stopping short", {-6000, 0.5f, 0}, {1, 0, 0}, 5000, 0, 0},
        {"back out past them", {20, 0.5f, 0}, {-1, 0, 0}, endless, 4, 10.5f},
        {"away from everything", {-6000, 0.5f, 0}, {-1, 0, 0}, endless, 0, 0},
        {"down at a slant from a kilometre up", {-900, 1000, 0}, {0.5f, -1, 0}, endless, 1, 0},
        {"over everything", {-6000, 5, 0}, {1, 0, 0}, endless, 0, 0},
    };
    for (const auto& c : cases) {
        const auto all =
            host::Physics::RaycastAll(c.origin, c.direction, c.length, host::Physics::kAllLayers);
        ASSERT_EQ(static_cast<int>(all.size()), c.hits) << c.what;
        if (c.hits > 0 && c.first > 0) {
            EXPECT_NEAR(all.front().distance, c.first, 1e-2) << c.what;
        }
    }
}

// The nearest-first hits a scan over every collider would find, as the casts found them before they
// looked through a grid.
std::vector<host::RaycastHit> ScanEveryCollider(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, std::uint32_t layerMask) {
    std::vector<host::RaycastHit> hits;
    const float length = glm::length(direction);
    if (!(length > 0) || !(maxDistance >= 0)) return hits;
    const glm::vec3 unit = direction / length;
    for (host::Collider* collider : host::Collider::All()) {
        if (!collider->IsActiveAndEnabled()) continue;
        if ((host::Physics::LayerMask(collider->GetGameObject().Layer()) & layerMask) == 0) continue;
        glm::vec3 normal(0, 0, 0);
        const auto t = collider->Hit(origin, unit, normal);
        if (t && *t <= maxDistance) {
            hits.push_back(
                host::RaycastHit{origin + unit * *t, *t, 0, normal, collider, &collider->GetGameObject()});
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& x, const auto& y) { return x.distance < y.distance; });
    return hits;
}

bool Same(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Starts just inside and just outside a capsule far from the world's middle, by a cap's tip and by
// its side, upright and laid down and stretched: a start within the capsule hits it where it is,
// one outside meets it ahead or not at all, however close to its reach from the middle.
TEST_F(ColliderTest, AStartByACapsulesSurfaceIsInsideOrOutsideAsItLies) {
    auto& body = host::GameObject::Create("body");
    body.GetTransform().SetPosition({310, 0, -270});
    auto& capsule = body.AddComponent<host::CapsuleCollider>();
    capsule.center = {0, 1, 0};
    capsule.radius = 0.3f;
    capsule.height = 2;
    struct Case {
        bool laid;           // turned onto its side and stretched to twice its length
        glm::vec3 offset;    // from the capsule's middle, turned with it
        glm::vec3 along;     // the ray, before the turn
        float distance;      // 0 inside, below 0 for a miss
    };
    const Case cases[] = {
        {false, {0, 0.99f, 0}, {0, 1, 0}, 0},           // by the tip, inside, looking out
        {false, {0, 1.01f, 0}, {0, 1, 0}, -1},          // by the tip, outside, looking out
        {false, {0, 1.01f, 0}, {0, -1, 0}, 0.01f},      // by the tip, outside, looking in
        {false, {0.29f, 0, 0}, {1, 0, 0}, 0},           // by the side, inside
        {false, {0.31f, 0, 0}, {1, 0, 0}, -1},          // by the side, outside
        {false, {0.15f, 0.85f, 0.15f}, {0, 1, 0}, 0},   // in a cap, off the axis
        {true, {0, 1.99f, 0}, {0, 1, 0}, 0},            // by the tip of the stretched one
        {true, {0, 2.01f, 0}, {0, 1, 0}, -1},
        {true, {0, 2.01f, 0}, {0, -1, 0}, 0.01f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.laid << " " << each.offset.y << " " << each.along.y);
        body.GetTransform().SetLocalEulerAngles(each.laid ? glm::vec3(0, 0, 90) : glm::vec3(0));
        body.GetTransform().SetLocalScale(each.laid ? glm::vec3(1, 2, 1) : glm::vec3(1));
        const host::Transform& at = body.GetTransform();
        const glm::vec3 middle = at.TransformPoint(capsule.center.Get());
        const glm::vec3 from = middle + at.TransformDirection(each.offset);
        const glm::vec3 along = glm::normalize(at.TransformDirection(each.along));
        glm::vec3 normal;
        const auto t = capsule.Hit(from, along, normal);
        if (each.distance < 0) {
            EXPECT_FALSE(t.has_value());
            continue;
        }
        ASSERT_TRUE(t.has_value());
        EXPECT_NEAR(*t, each.distance, 2e-3f);
        if (each.distance == 0) {
            EXPECT_TRUE(Same(normal, -along));
        }
    }
}

// A row of capsules along the ray, made from the far end: the nearest is the one the ray meets
// first, whatever the order they were made and filed in, and of two standing in one place (the
// same distance) the one made first.
TEST_F(ColliderTest, TheNearestOfARowAlongTheRayIsFoundWhicheverWasMadeFirst) {
    std::vector<host::CapsuleCollider*> row;
    for (int i = 5; i >= 0; --i) {
        auto& object = host::GameObject::Create("in the row");
        object.GetTransform().SetPosition(
            {0.2f + 0.3f * static_cast<float>(i), 0, 0.5f * static_cast<float>(i)});
        auto& capsule = object.AddComponent<host::CapsuleCollider>();
        capsule.center = glm::vec3(0, 1, 0);
        row.insert(row.begin(), &capsule);
    }
    auto& twin = host::GameObject::Create("twin");
    twin.GetTransform().SetPosition(row[2]->GetTransform().Position());
    auto& twinCapsule = twin.AddComponent<host::CapsuleCollider>();
    twinCapsule.center = glm::vec3(0, 1, 0);
    host::Physics::AddBox({0, -0.5f, 0}, {40, 1, 40}, 0);
    // Nearest first; the twin, made last, only once the one it stands on is gone.
    const std::vector<host::Collider*> order = {row[0], row[1], row[2], &twinCapsule, row[3], row[4], row[5]};
    const glm::vec3 from(0.2f - 0.3f * 12, 1, -6);
    const glm::vec3 along(0.3f, 0, 0.5f);
    for (std::size_t gone = 0; gone < order.size(); ++gone) {
        SCOPED_TRACE(gone);
        const auto nearest = host::Physics::Raycast(from, along, 50);
        const auto all = host::Physics::RaycastAll(from, along, 50);
        ASSERT_TRUE(nearest);
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(nearest->component.Get(), order[gone]);
        EXPECT_EQ(nearest->component.Get(), all.front().component.Get());
        EXPECT_EQ(nearest->distance, all.front().distance);
        order[gone]->SetEnabled(false);
    }
}

TEST_F(ColliderTest, CastsFindWhatAScanOverEveryColliderFindsInARandomScene) {
    std::mt19937 random(2024);
    const auto uniform = [&random](float from, float to) {
        return std::uniform_real_distribution<float>(from, to)(random);
    };
    const auto chance = [&random](int in) {
        return std::uniform_int_distribution<int>(0, in - 1)(random) == 0;
    };
    const int layers[] = {0, 2, 8, 10};
    std::vector<host::GameObject*> objects;
    std::vector<host::GameObject*> holders;
    for (int i = 0; i < 6; ++i) holders.push_back(&host::GameObject::Create("holder"));
    const auto place = [&](host::GameObject& object) {
        object.GetTransform().SetLocalPosition({uniform(-10, 110), uniform(-2, 6), uniform(-10, 110)});
        object.GetTransform().SetLocalEulerAngles({chance(3) ? uniform(0, 360) : 0, uniform(0, 360), 0});
        object.GetTransform().SetLocalScale(chance(4) ? glm::vec3(uniform(0.5f, 2), uniform(0.5f, 2), 1)
                                                      : glm::vec3(1));
    };
    const auto make = [&]() {
        host::GameObject* parent = chance(3) ? holders[random() % holders.size()] : nullptr;
        auto& object = host::GameObject::Create("thing", parent);
        object.SetLayer(layers[random() % 4]);
        place(object);
        switch (random() % 4) {
            case 0:
            case 1: {
                auto& box = object.AddComponent<host::BoxCollider>();
                box.size = glm::vec3(uniform(0.2f, 4), uniform(0.2f, 3), uniform(0.2f, 4));
                if (chance(40)) box.size = {300, 1, 300};
                break;
            }
            case 2: {
                auto& capsule = object.AddComponent<host::CapsuleCollider>();
                capsule.center = {0, 1, 0};
                capsule.radius = uniform(0.2f, 1);
                capsule.direction = static_cast<int>(random() % 3);
                break;
            }
            default: {
                auto& mesh = object.AddComponent<host::MeshCollider>();
                const float s = uniform(1, 8);
                mesh.vertices = {{-s, 0, -s}, {-s, 0, s}, {s, 0, s}, {s, uniform(0, 2), -s}};
                mesh.triangles = {0, 1, 2, 0, 2, 3};
                break;
            }
        }
        objects.push_back(&object);
    };
    for (int i = 0; i < 400; ++i) make();

    int compared = 0;
    int hit = 0;
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 300; ++i) {
            glm::vec3 origin(uniform(-30, 130), uniform(-5, 30), uniform(-30, 130));
            glm::vec3 direction(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1));
            if (i % 3 == 0) direction = {0, -1, 0};
            if (i % 7 == 0) direction = {1, 0, 0};
            if (i % 11 == 0) origin.x = -500;  // from outside the scene
            float length = i % 4 == 0 ? std::numeric_limits<float>::infinity() : uniform(0, 200);
            if (i % 6 == 5) {
                // Grazing: at a corner of a collider's shape, where rounding decides, now and then from
                // so far out that the rounding is large.
                const host::GameObject& target = *objects[random() % objects.size()];
                const host::Transform& at = target.GetTransform();
                glm::vec3 corner = at.Position();
                if (const auto* box = target.GetComponent<host::BoxCollider>()) {
                    const glm::vec3 half = box->size.Get() * 0.5f;
                    corner =
                        at.TransformPoint(box->center.Get() + half * glm::vec3(chance(2) ? 1 : -1, 1, -1));
                } else if (const auto* mesh = target.GetComponent<host::MeshCollider>()) {
                    corner = at.TransformPoint(mesh->vertices.Get()[random() % 4]);
                }
                if (i % 12 == 5)
                    origin = corner + glm::vec3(uniform(-1, 1), uniform(0, 1), uniform(-1, 1)) * 2e5f;
                direction = corner - origin;
                length = i % 4 == 1 ? std::numeric_limits<float>::infinity() : glm::length(direction) * 1.5f;
            }
            const std::uint32_t mask =
                i % 5 == 0 ? host::Physics::kDefaultRaycastLayers : static_cast<std::uint32_t>(random());
            const auto want = ScanEveryCollider(origin, direction, length, mask);
            const auto got = host::Physics::RaycastAll(origin, direction, length, mask);
            ASSERT_EQ(got.size(), want.size())
                << "round " << round << " ray " << i << " from " << origin.x << " " << origin.y << " "
                << origin.z << " along " << direction.x << " " << direction.y << " " << direction.z << " for "
                << length << (want.empty() ? 0 : want.front().distance);
            for (std::size_t k = 0; k < want.size(); ++k) {
                EXPECT_EQ(got[k].component.Get(), want[k].component.Get()) << round << " " << i << " " << k;
                EXPECT_EQ(got[k].gameObject.Get(), want[k].gameObject.Get());
                EXPECT_EQ(std::memcmp(&got[k].distance, &want[k].distance, sizeof(float)), 0);
                EXPECT_TRUE(Same(got[k].point, want[k].point));
                EXPECT_TRUE(Same(got[k].normal, want[k].normal));
                EXPECT_EQ(got[k].collider, 0);
            }
            const auto nearest = host::Physics::Raycast(origin, direction, length, mask);
            ASSERT_EQ(nearest.has_value(), !want.empty());
            if (nearest) {
                EXPECT_EQ(nearest->component.Get(), want.front().component.Get());
                EXPECT_EQ(std::memcmp(&nearest->distance, &want.front().distance, sizeof(float)), 0);
            }
            ++compared;
            hit += want.empty() ? 0 : 1;
        }
        // The scene changes between rounds: moves, holders carried off, switches, comings and goings.
        for (host::GameObject* object : objects) {
            if (chance(3)) place(*object);
            if (chance(10)) object->SetLayer(layers[random() % 4]);
            if (chance(12)) object->SetActive(!object->ActiveSelf());
            if (chance(12)) {
                auto* collider = object->GetComponent<host::Collider>();
                collider->SetEnabled(!collider->IsEnabled());
            }
        }
        for (host::GameObject* holder : holders) {
            if (chance(2))
                holder->GetTransform().SetPosition({uniform(-20, 20), uniform(-1, 1), uniform(-20, 20)});
        }
        for (int i = 0; i < 30; ++i) {
            const std::size_t at = random() % objects.size();
            host::Engine::DestroyImmediate(*objects[at]);
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(at));
        }
        for (int i = 0; i < 30; ++i) make();
    }
    EXPECT_EQ(compared, 1800);
    EXPECT_GT(hit, 300) << "the rays should hit something often enough to be worth comparing";
}

}  // namespace
