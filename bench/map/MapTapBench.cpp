// A tap on the area map of a scene 400 units wide: the scan casts one downward ray per world unit
// of the scene's x extent along the tapped line, here through to its far end (the tapped point lies
// on the last unit). Against one downward ray on the same ground, in the same run; the ratio shows
// what a tap costs in rays (about 400 by its design).
#include <benchmark/benchmark.h>

#include "bench/BaselineRatioReporter.h"
#include "host/physics/Physics.h"
#include "map/area/MapViewMediator.h"
#include "world/scene/WorldLayers.h"

namespace {

constexpr float kWidth = 400;

struct Ground {
    Ground() {
        host::Physics::Clear();
        WorldLayers::Define();
        host::Physics::AddBox(glm::vec3(kWidth / 2, -0.5f, kWidth / 2), glm::vec3(kWidth, 1, kWidth),
                              WorldLayers::NAV);
    }
    ~Ground() { host::Physics::Clear(); }
};

void BM_MapTap(benchmark::State& state) {
    Ground ground;
    for (auto _ : state) {
        auto hit = MapViewMediator::FindTapPoint(glm::vec2(kWidth - 0.5f, 100), 0, kWidth);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_MapTap)->Unit(benchmark::kMicrosecond);

void BM_OneDownwardRay(benchmark::State& state) {
    Ground ground;
    const std::uint32_t mask = host::Physics::LayerMask(WorldLayers::NAV);
    for (auto _ : state) {
        auto hit = host::Physics::Raycast(glm::vec3(200, MapViewMediator::kRayHeight, 100),
                                          glm::vec3(0, -1, 0), MapViewMediator::kRayLength, mask);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_OneDownwardRay)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv, {{"BM_MapTap", "BM_OneDownwardRay"}});
}
