// A corner path across the test map (around its hole) against the straight-line distance a caller
// would otherwise compare: what one path query costs in units of the cheapest estimate.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

#include <glm/geometric.hpp>

#include "host/anim/ModelTemplate.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

// The clock is declared before the engine because members are built in that order and destroyed in
// reverse, so the clock outlives the engine that was given it.
struct Map {
    host::ManualClock clock;
    host::Engine engine{clock};
    std::shared_ptr<host::NavMesh> mesh;

    Map() {
        std::ifstream file(std::string(CLIENT_FIXTURE_DIR) + "/world/TestMap.json");
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        auto map = host::ModelTemplate::Parse(text.str(), error);
        if (!map) throw std::runtime_error(error);
        map->Instantiate();
        // Bit 8 alone is set, so only layer 8 is collected, and the map has to be instantiated
        // first to supply its triangles.
        mesh = host::NavMesh::Build(host::Physics::CollectTriangles(1u << 8));
        if (!mesh) throw std::runtime_error("the test map gave no mesh");
    }
};

Map& TheMap() {
    // Built on the first call, which each caller makes before its timed loop. If the constructor
    // throws, the next call tries again.
    static Map map;
    return map;
}

// The two points mirror each other through the origin: 12 apart in x and 1 in z, about 12.04 in a
// straight line.
const glm::vec3 kFrom(-6, 0, 0.5f);
const glm::vec3 kTo(6, 0, -0.5f);

void BM_PathAroundTheHole(benchmark::State& state) {
    host::NavMesh& mesh = *TheMap().mesh;
    host::NavMeshPath path;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.CalculatePath(kFrom, kTo, path));
        benchmark::DoNotOptimize(path.Corners().data());
    }
    state.counters["corners"] = static_cast<double>(path.Corners().size());
}
BENCHMARK(BM_PathAroundTheHole);

void BM_StraightLineDistance(benchmark::State& state) {
    // Mutable copies let DoNotOptimize pretend they change, which stops the compiler from
    // computing the distance once for the whole loop.
    glm::vec3 from = kFrom;
    glm::vec3 to = kTo;
    for (auto _ : state) {
        benchmark::DoNotOptimize(from);
        benchmark::DoNotOptimize(to);
        benchmark::DoNotOptimize(glm::distance(from, to));
    }
}
BENCHMARK(BM_StraightLineDistance);

void BM_NearestEdge(benchmark::State& state) {
    host::NavMesh& mesh = *TheMap().mesh;
    host::NavMeshHit hit;
    for (auto _ : state) benchmark::DoNotOptimize(mesh.FindClosestEdge({-3, 0, 0.3f}, hit));
}
BENCHMARK(BM_NearestEdge);

}  // namespace
