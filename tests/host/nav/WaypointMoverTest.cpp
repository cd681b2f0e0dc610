/*
 * Walks an agent along a square path in fixed time steps and compares the order in which it
 * reaches the corners. The fixture makes the test map's mesh the active one and creates the
 * corners as children of one path object. MakeWalker builds and starts a walker there, and Walk
 * steps the engine and records the corners as indices into the same list the path was made from.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "host/nav/NavMesh.h"
#include "host/nav/NavMeshAgent.h"
#include "host/nav/WaypointMover.h"
#include "host/physics/Physics.h"
#include "tests/host/nav/TestMapFixture.h"
#include "tests/host/scene/SceneFixture.h"

namespace waypoint_mover_test {
namespace {

// A mask with only bit 8 set, which is 256; the roof's layer 9 would be 512 and stays out.
constexpr std::uint32_t kGround = 1u << 8;

// The test map's mesh and a square path of four points on its northern ground.
class WaypointMoverTest : public SceneTest {
protected:
    WaypointMoverTest() {
        LoadTestMap(CLIENT_FIXTURE_DIR);
        host::NavMesh::SetActive(host::NavMesh::Build(host::Physics::CollectTriangles(kGround)));
        path = &host::GameObject::Create("Path_Square");
        // The children are created in the order of the corners, so a child's place in the path
        // equals the index Walk reports.
        for (glm::vec3 at : corners) host::GameObject::Create("p", path).GetTransform().SetPosition(at);
    }
    // The active mesh is shared through a static call, so it is taken away before another test can
    // find it.
    ~WaypointMoverTest() override { host::NavMesh::SetActive(nullptr); }

    host::WaypointMover& MakeWalker(glm::vec3 at, host::WaypointMover::LoopType loop, bool closed) {
        host::GameObject& walker = host::GameObject::Create("walker");
        walker.GetTransform().SetPosition(at);
        auto& agent = walker.AddComponent<host::NavMeshAgent>();
        agent.speed = 4;
        // At 80 m/s² the walker reaches 4 m/s in 0.05 s, a single frame, so speeding up hardly
        // counts in the walking times below.
        agent.acceleration = 80;
        agent.angularSpeed = 1200;
        auto& mover = walker.AddComponent<host::WaypointMover>();
        mover.loopType = loop;
        mover.closePath = closed;
        mover.pathContainer = path;
        mover.StartMove();
        return mover;
    }

    // Frames of 0.05 s, noting which point the walker stands nearest when within 0.3 m of one.
    std::vector<std::size_t> Walk(host::WaypointMover& mover, int frames) {
        std::vector<std::size_t> visited;
        for (int i = 0; i < frames; ++i) {
            Frame(0.05);
            const glm::vec3 at = mover.GetTransform().Position();
            for (std::size_t p = 0; p < corners.size(); ++p) {
                // Only a repeat of the last noted corner is dropped, so a corner reached again on
                // a later round is noted again. At 4 m/s a frame covers 0.2 m, so a walker
                // crossing the middle of a 0.6 m wide circle cannot step over it.
                if (glm::length(at - corners[p]) < 0.3f && (visited.empty() || visited.back() != p))
                    visited.push_back(p);
            }
        }
        return visited;
    }

    std::vector<glm::vec3> corners{{3, 0, 3}, {8, 0, 3}, {8, 0, 8}, {3, 0, 8}};
    host::GameObject* path = nullptr;
};

TEST_F(WaypointMoverTest, ALoopGoesRoundTheClosedPathInOrderAndKeepsGoing) {
    host::WaypointMover& mover = MakeWalker({3, 0, 5}, host::WaypointMover::LoopType::Loop, true);
    // 20 m round at 4 m/s: two rounds in 10 s.
    const std::vector<std::size_t> visited = Walk(mover, 220);
    // The walker starts 2 m from the first corner, so eight visits take 2 + 7 * 5 = 37 m, or about
    // 9.3 s of the 11 s walked.
    ASSERT_GE(visited.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(visited[i], i % 4) << i;
    EXPECT_TRUE(mover.IsMoving());
}

TEST_F(WaypointMoverTest, OnceRoundAClosedPathEndsBackAtTheFirstPointAndAnOpenOneAtTheLast) {
    host::WaypointMover& closed = MakeWalker({3, 0, 5}, host::WaypointMover::LoopType::Once, true);
    // The way is 2 + 20 = 22 m, or 5.5 s. The rest of the 15 s shows that the walker does not set
    // off again.
    std::vector<std::size_t> visited = Walk(closed, 300);
    EXPECT_EQ(visited, (std::vector<std::size_t>{0, 1, 2, 3, 0}));
    EXPECT_FALSE(closed.IsMoving());
    host::WaypointMover& open = MakeWalker({3, 0, 5}, host::WaypointMover::LoopType::Once, false);
    visited = Walk(open, 300);
    EXPECT_EQ(visited, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_FALSE(open.IsMoving());
}

TEST_F(WaypointMoverTest, WithoutPointsOrAgentNothingWalks) {
    host::GameObject& empty = host::GameObject::Create("Path_Empty");
    host::WaypointMover& mover = MakeWalker({3, 0, 5}, host::WaypointMover::LoopType::Loop, true);
    mover.pathContainer = &empty;
    // MakeWalker has already started this mover on the square, so the call must turn to the new,
    // empty container and refuse.
    EXPECT_FALSE(mover.StartMove());
    host::GameObject& lone = host::GameObject::Create("lone");
    auto& agentless = lone.AddComponent<host::WaypointMover>();
    agentless.pathContainer = path;
    agentless.StartMove();
    // The result of StartMove is not looked at here; what counts is that after a frame the object
    // is not moving and still stands at the origin.
    Frame();
    EXPECT_FALSE(agentless.IsMoving());
    EXPECT_EQ(lone.GetTransform().Position(), glm::vec3(0, 0, 0));
}

}  // namespace
}  // namespace waypoint_mover_test
