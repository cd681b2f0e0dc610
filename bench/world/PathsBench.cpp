// One second of path-finding for a crowd: 100 moving players asking five corner paths a second
// each, 500 queries between walkable points of the test map (around its hole), against 500
// nearest-point queries at the same points in the same run, the cheapest question a walker asks
// of the mesh. Each also reports its share of one second ("percent_of_1s").
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "tests/host/nav/TestMapFixture.h"

namespace {

constexpr int kQueries = 500;

struct Map {
    host::ManualClock clock;
    host::Engine engine{clock};
    std::shared_ptr<host::NavMesh> mesh;
    // Pairs of walkable points, drawn once with a fixed seed.
    std::vector<std::pair<glm::vec3, glm::vec3>> trips;

    Map() {
        LoadTestMap(CLIENT_FIXTURE_DIR);
        mesh = host::NavMesh::Build(host::Physics::CollectTriangles(1u << 8));
        if (!mesh) throw std::runtime_error("the test map gave no mesh");
        std::mt19937 random(11);
        std::uniform_real_distribution<float> across(-9.5f, 9.5f);
        const auto walkable = [&] {
            for (;;) {
                host::NavMeshHit hit;
                if (mesh->SamplePosition({across(random), 0, across(random)}, hit, 0.5f)) return hit.position;
            }
        };
        while (trips.size() < kQueries) trips.emplace_back(walkable(), walkable());
    }
};

Map& TheMap() {
    static Map map;
    return map;
}

// Times the benchmark's loop; the share of one second that one iteration (one second of the
// crowd) takes, in percent.
class OneSecondShare {
public:
    double Percent(const benchmark::State& state) const {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
        return state.iterations() > 0 ? 100 * spent.count() / static_cast<double>(state.iterations()) : 0;
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

void BM_FiveHundredCornerPaths(benchmark::State& state) {
    Map& map = TheMap();
    host::NavMeshPath path;
    std::size_t corners = 0;
    const OneSecondShare share;
    for (auto _ : state) {
        corners = 0;
        for (const auto& [from, to] : map.trips) {
            benchmark::DoNotOptimize(map.mesh->CalculatePath(from, to, path));
            corners += path.Corners().size();
        }
        benchmark::DoNotOptimize(corners);
    }
    state.counters["corners_per_path"] = static_cast<double>(corners) / kQueries;
    state.counters["percent_of_1s"] = share.Percent(state);
}
BENCHMARK(BM_FiveHundredCornerPaths)->Unit(benchmark::kMicrosecond);

void BM_FiveHundredNearestPoints(benchmark::State& state) {
    Map& map = TheMap();
    host::NavMeshHit hit;
    const OneSecondShare share;
    for (auto _ : state) {
        for (const auto& [from, to] : map.trips) {
            benchmark::DoNotOptimize(map.mesh->SamplePosition(to, hit, 1.0f));
            benchmark::DoNotOptimize(hit.position);
        }
    }
    state.counters["percent_of_1s"] = share.Percent(state);
}
BENCHMARK(BM_FiveHundredNearestPoints)->Unit(benchmark::kMicrosecond);

}  // namespace
