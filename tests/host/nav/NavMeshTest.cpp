/*
 * Checks a navigation mesh baked from the test map's ground, and the agent that walks on it. The
 * fixture loads the map, bakes the mesh and makes it the active one, which is where agents find
 * it; the other tests query it directly. Expected points follow the map: flat ground at height 0,
 * a square hole around the origin, a step 0.3 m high around (6, 6) and stacked floors with no way
 * to them. Baking works in voxels and sets borders back from edges, hence the tolerances.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "host/nav/NavMesh.h"
#include "host/nav/NavMeshAgent.h"
#include "host/physics/Physics.h"
#include "host/scene/Heading.h"
#include "tests/host/nav/TestMapFixture.h"
#include "tests/host/scene/SceneFixture.h"

namespace nav_mesh_test {
namespace {

// A mask, not a layer index: bit 8 alone is set, which makes 256.
constexpr std::uint32_t kGround = 1u << 8;

class NavMeshTest : public SceneTest {
protected:
    NavMeshTest() {
        // The map comes first: the triangles are collected from the colliders it puts into the
        // scene.
        LoadTestMap(CLIENT_FIXTURE_DIR);
        mesh = host::NavMesh::Build(host::Physics::CollectTriangles(kGround));
        host::NavMesh::SetActive(mesh);
    }
    // The active mesh is static and would otherwise stay in place for the next test.
    ~NavMeshTest() override { host::NavMesh::SetActive(nullptr); }

    std::shared_ptr<host::NavMesh> mesh;
};

TEST_F(NavMeshTest, BuildsFromTheGroundAlone) {
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->PolygonCount(), 0);
    EXPECT_EQ(host::NavMesh::Build({}), nullptr);
    // Faces that point down give nothing to walk on.
    EXPECT_EQ(host::NavMesh::Build({{0, 0, 0}, {10, 0, 0}, {0, 0, 10}}), nullptr);
    // The triangle above with its last two corners swapped, which turns its normal from down to
    // up.
    EXPECT_NE(host::NavMesh::Build({{0, 0, 0}, {0, 0, 10}, {10, 0, 0}}), nullptr);
    // A thin strip whose length is more cells than 16 bits count, though its area is small: refused
    // at once. The same strip shorter bakes.
    host::NavMeshBuildSettings coarse;
    // With cells of 1 m the strip's length in metres is also its length in cells.
    coarse.cellSize = 1.0f;
    coarse.cellHeight = 0.2f;
    const auto strip = [&](float length) {
        return host::NavMesh::Build(
            {{0, 0, 0}, {0, 0, 10}, {length, 0, 10}, {0, 0, 0}, {length, 0, 10}, {length, 0, 0}}, coarse);
    };
    // 65536 cells are one more than 65535, the largest number 16 bits hold.
    EXPECT_EQ(strip(65536.0f), nullptr);
    EXPECT_NE(strip(1000.0f), nullptr);
}

TEST_F(NavMeshTest, NearestWalkablePoint) {
    host::NavMeshHit hit;
    // The point hangs 1 m above the ground, within the reach of 2.
    ASSERT_TRUE(mesh->SamplePosition({-6, 1, -6}, hit, 2));
    EXPECT_NEAR(hit.position.x, -6, 1e-3);
    EXPECT_NEAR(hit.position.y, 0, 0.1);
    // The step's top is walkable ground 0.3 m up.
    ASSERT_TRUE(mesh->SamplePosition({6, 1, 6}, hit, 2));
    EXPECT_NEAR(hit.position.y, 0.3, 0.15);  // within the voxel heights
    // The middle of the hole is 2 m from any ground.
    EXPECT_FALSE(mesh->SamplePosition({0, 0, 0}, hit, 1));
    EXPECT_FALSE(mesh->SamplePosition({60, 0, 60}, hit, 2));
}

TEST_F(NavMeshTest, PathGoesAroundTheHoleIntoAReusedPath) {
    host::NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_EQ(path.Status(), host::NavMeshPathStatus::PathComplete);
    // The straight line crosses the hole, so at least one bend must lie between start and end.
    ASSERT_GE(path.Corners().size(), 3u);
    EXPECT_NEAR(path.Corners().front().x, -6, 1e-3);
    EXPECT_NEAR(path.Corners().back().x, 6, 1e-3);
    for (const auto& corner : path.Corners()) {
        // The hole reaches 2 m from its middle along each axis; 1.9 leaves a little room for the
        // voxels.
        EXPECT_FALSE(std::abs(corner.x) < 1.9f && std::abs(corner.z) < 1.9f) << corner.x << " " << corner.z;
    }
    float length = 0;
    for (std::size_t i = 1; i < path.Corners().size(); ++i)
        length += glm::length(path.Corners()[i] - path.Corners()[i - 1]);
    // 12 m is the straight distance, which a way around must exceed.
    EXPECT_GT(length, 12.0f);

    // The same object again: a straight path of two corners.
    ASSERT_TRUE(mesh->CalculatePath({-6, 0, -6}, {6, 0, -6}, path));
    // The corners of the earlier path must be replaced, not added to.
    EXPECT_EQ(path.Corners().size(), 2u);

    // The stacked floors are an island of their own: the path is partial.
    ASSERT_TRUE(mesh->CalculatePath({-6, 0, -6}, {20, 11, 0}, path));
    // A partial path still counts as found, so the status has to be read to learn whether the
    // target is reached.
    EXPECT_EQ(path.Status(), host::NavMeshPathStatus::PathPartial);

    EXPECT_FALSE(mesh->CalculatePath({60, 0, 60}, {6, 0, 0}, path));
    // A failed search empties the path, so a caller cannot go on walking the old corners.
    EXPECT_TRUE(path.Corners().empty());
    EXPECT_EQ(path.Status(), host::NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshTest, NearestEdgeNamesItsNormalAndDistance) {
    struct Case {
        glm::vec3 at;
        glm::vec3 normal;  // pointing into the walkable area
    };
    // West of the hole the border faces west; south of it, south; at the map's east rim, west.
    const Case cases[] = {{{-3, 0, 0}, {-1, 0, 0}}, {{0, 0, -3}, {0, 0, -1}}, {{9.5f, 0, 0}, {-1, 0, 0}}};
    for (const Case& c : cases) {
        host::NavMeshHit hit;
        ASSERT_TRUE(mesh->FindClosestEdge(c.at, hit)) << c.at.x << " " << c.at.z;
        // Both are unit vectors, so a dot product near 1 means the same direction.
        EXPECT_NEAR(glm::dot(hit.normal, c.normal), 1.0f, 1e-3) << c.at.x << " " << c.at.z;
        // The distance is measured flat, over x and z, without the height.
        EXPECT_NEAR(hit.distance, glm::length(glm::vec2(hit.position.x - c.at.x, hit.position.z - c.at.z)),
                    1e-3);
        // Each point is at most 1 m from the ground's real edge, and the mesh's border lies nearer
        // because it is set back.
        EXPECT_LT(hit.distance, 1.0f);
    }
}

TEST_F(NavMeshTest, RaycastStopsAtTheHole) {
    host::NavMeshHit hit;
    // True means the ray was stopped by a border. When it gets through, as below, the result is
    // false and the position is the ray's end.
    EXPECT_TRUE(mesh->Raycast({-6, 0, 0}, {6, 0, 0}, hit));
    EXPECT_LT(hit.position.x, -1.9f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3);
    EXPECT_FALSE(mesh->Raycast({-6, 0, -6}, {6, 0, -6}, hit));
    EXPECT_NEAR(hit.position.x, 6, 1e-3);
}

TEST_F(NavMeshTest, MovingAlongTheSurfaceSlidesOnBordersAndClimbsTheStep) {
    // Into the hole: stopped at its eroded border, still on the ground.
    const glm::vec3 stopped = mesh->MoveAlongSurface({-6, 0, 0}, {0, 0, 0});
    // The hole's edge is at -2 and the mesh ends a little before it, so the stop lies between -2.6
    // and -1.9.
    EXPECT_LT(stopped.x, -1.9f);
    EXPECT_GT(stopped.x, -2.6f);
    EXPECT_NEAR(stopped.y, 0, 0.1);
    // Onto the step: the height follows the surface.
    const glm::vec3 up = mesh->MoveAlongSurface({6, 0, 2.5f}, {6, 0, 6});
    EXPECT_NEAR(up.z, 6, 1e-3);
    EXPECT_NEAR(up.y, 0.3, 0.15);
    // Off the mesh nothing moves.
    EXPECT_EQ(mesh->MoveAlongSurface({60, 0, 60}, {61, 0, 60}), glm::vec3(60, 0, 60));
}

TEST_F(NavMeshTest, AgentBrakesToAStopAtItsStoppingDistance) {
    auto& walker = host::GameObject::Create("walker");
    // The position is set before the agent is added, as enabling the agent places it on the mesh
    // from where the object stands.
    walker.GetTransform().SetPosition({-6, 0, -6});
    auto& agent = walker.AddComponent<host::NavMeshAgent>();
    agent.speed = 2;
    agent.acceleration = 4;
    agent.stoppingDistance = 1;
    ASSERT_TRUE(agent.SetDestination({6, 0, -6}));
    agent.Advance(0.25f);
    EXPECT_NEAR(glm::length(agent.Velocity()), 1, 1e-3);  // a quarter second at 4 m/s²
    // The limit of 100 steps, 25 s of walking, ends the loop even if the agent never arrives; 11 m
    // at 2 m/s need about 6 s.
    for (int i = 0; i < 100 && agent.HasPath(); ++i) agent.Advance(0.25f);
    EXPECT_FALSE(agent.HasPath());
    // The target at x = 6 less the stopping distance of 1.
    EXPECT_NEAR(walker.GetTransform().Position().x, 5, 0.1);
}

TEST_F(NavMeshTest, AgentFollowsTheCornersAndTurnsToThem) {
    auto& walker = host::GameObject::Create("walker");
    walker.GetTransform().SetPosition({-6, 2, 0});
    auto& agent = walker.AddComponent<host::NavMeshAgent>();
    // Enabling puts it on the mesh.
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_NEAR(walker.GetTransform().Position().y, 0, 0.1);
    agent.speed = 4;
    // Acceleration and turning are so fast that the agent has full speed and the right heading
    // within one step, which makes the results below exact.
    agent.acceleration = 10000;
    agent.angularSpeed = 20000;
    // With no braking and no stopping distance set here, the agent must end on the target itself,
    // even with steps that could carry it 2 m.
    agent.autoBraking = false;
    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    const std::size_t corners = agent.Corners().size();
    agent.Advance(0.5f);
    // Corners already passed are dropped, so the list may shrink but not grow.
    EXPECT_LE(agent.Corners().size(), corners);
    for (int i = 0; i < 40 && agent.HasPath(); ++i) agent.Advance(0.5f);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_NEAR(walker.GetTransform().Position().x, 6, 1e-3);

    agent.SetDestination({6, 0, 6});
    agent.Advance(0.1f);
    // From (6, 0) to (6, 6) the way leads along +z, which is heading 0.
    EXPECT_NEAR(host::RotationToHeading(walker.GetTransform().Rotation()), 0, 1);  // due north
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    const glm::vec3 stopped = walker.GetTransform().Position();
    agent.Advance(1);
    // A whole second passes without movement: no speed is left over from the dropped path.
    EXPECT_EQ(walker.GetTransform().Position(), stopped);

    agent.SetEnabled(false);
    // A disabled agent takes no destination and says so with false.
    EXPECT_FALSE(agent.SetDestination({-6, 0, -6}));
    walker.GetTransform().SetPosition({-6, 3, -6});
    agent.SetEnabled(true);
    // Enabling again puts the agent back on the ground from 3 m up.
    EXPECT_NEAR(walker.GetTransform().Position().y, 0, 0.1);
}

TEST_F(NavMeshTest, APathIsComputableOnlyWhenItReachesTheTarget) {
    // Stricter than CalculatePath, which also accepts a partial path: the way to the stacked
    // floors is found there but is not computable here.
    const struct {
        glm::vec3 from;
        glm::vec3 to;
        bool computable;
        const char* why;
    } cases[] = {
        {{-6, 0, 0}, {6, 0, 0}, true, "around the hole"},
        {{-6, 0, -6}, {6, 0, -6}, true, "straight"},
        {{-6, 0, -6}, {6, 0.3f, 6}, true, "up the step"},
        {{-6, 1.5f, -6}, {6, 1.5f, -6}, true, "ends snap down onto the ground"},
        {{-6, 0, -6}, {20, 11, 0}, false, "the stacked floors are another island"},
        {{-6, 0, -6}, {60, 0, 60}, false, "target off the mesh"},
        {{60, 0, 60}, {-6, 0, -6}, false, "start off the mesh"},
    };
    for (const auto& c : cases) EXPECT_EQ(mesh->IsPathComputable(c.from, c.to), c.computable) << c.why;

    auto& walker = host::GameObject::Create("walker");
    walker.GetTransform().SetPosition({-6, 0, -6});
    auto& agent = walker.AddComponent<host::NavMeshAgent>();
    // The agent's own place is the start, so the target is all it is given.
    EXPECT_TRUE(agent.IsPathComputable({6, 0, 6}));
    EXPECT_FALSE(agent.IsPathComputable({20, 11, 0}));
    EXPECT_FALSE(agent.HasPath()) << "asking does not walk";
    // The fixture still holds the mesh, so this shows that the agent asks for the active one at
    // each call and keeps none of its own.
    host::NavMesh::SetActive(nullptr);
    EXPECT_FALSE(agent.IsPathComputable({6, 0, 6})) << "no mesh, no path";
}

}  // namespace
}  // namespace nav_mesh_test
