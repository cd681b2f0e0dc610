// Ray casts as the scene grows: a ground probe (straight down, seeing only the ground) and a tap ray
// (from a camera 12 m up and 12 m back, seeing every layer, stopping at a character or the ground)
// among characters (capsules on their own layer) standing on a ground: 10 on a 10 m square, 10 on a
// 100 m square and 1,000 on the 100 m square. Prints for each cast the cost among 1,000 over the
// cost among 10, on squares of one size (the crowd a hundred times denser, so the ray meets a
// hundred times as many) and at one density (the scene a hundred times larger around the same
// neighbourhood); 1 is flat.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/physics/Colliders.h"
#include "host/physics/Physics.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace {

constexpr int kGround = 8;
constexpr int kCharacters = 10;
constexpr std::size_t kRays = 1024;

// An engine with `count` capsules at seeded spots of a square, the ground under it, and the spots
// the rays aim at.
class Crowd {
public:
    Crowd(int count, float side) {
        std::mt19937 random(5);
        std::uniform_real_distribution<float> at(0, side);
        for (int i = 0; i < count; ++i) {
            auto& object = host::GameObject::Create("character");
            object.SetLayer(kCharacters);
            object.GetTransform().SetPosition(glm::vec3(at(random), 0, at(random)));
            auto& capsule = object.AddComponent<host::CapsuleCollider>();
            capsule.center = glm::vec3(0, 1, 0);
        }
        ground_ = host::Physics::AddBox(glm::vec3(side / 2, -0.5f, side / 2),
                                        glm::vec3(side + 20, 1, side + 20), kGround);
        for (std::size_t i = 0; i < kRays; ++i) spots.emplace_back(at(random), 0, at(random));
    }
    ~Crowd() { host::Physics::Remove(ground_); }

    std::vector<glm::vec3> spots;

private:
    host::ManualClock clock_;
    host::Engine engine_{clock_};
    int ground_ = 0;
};

void BM_GroundProbe(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), static_cast<float>(state.range(1)));
    std::size_t next = 0;
    for (auto _ : state) {
        const glm::vec3& spot = crowd.spots[next++ % kRays];
        auto hit = host::Physics::Raycast(glm::vec3(spot.x, 150, spot.z), glm::vec3(0, -1, 0), 300,
                                          host::Physics::LayerMask(kGround));
        benchmark::DoNotOptimize(hit);
    }
    state.counters["colliders"] = static_cast<double>(state.range(0));
    state.counters["square"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_GroundProbe)->Args({10, 10})->Args({10, 100})->Args({1000, 100});

void BM_TapRay(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), static_cast<float>(state.range(1)));
    std::size_t next = 0;
    for (auto _ : state) {
        const glm::vec3& spot = crowd.spots[next++ % kRays];
        const glm::vec3 eye = spot + glm::vec3(0, 12, -12);
        auto hit = host::Physics::Raycast(eye, spot - eye, 1000);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["colliders"] = static_cast<double>(state.range(0));
    state.counters["square"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_TapRay)->Args({10, 10})->Args({10, 100})->Args({1000, 100});

// The console report, keeping the real time of each run by its name, collider count and square:
// the median when the runs are repeated, the one run otherwise.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || !(single || median)) continue;
            const auto colliders = run.counters.find("colliders");
            const auto square = run.counters.find("square");
            if (colliders == run.counters.end() || square == run.counters.end()) continue;
            times_[Key{run.run_name.function_name, static_cast<long>(colliders->second.value),
                       static_cast<long>(square->second.value)}] = run.GetAdjustedRealTime();
        }
    }
    void PrintRatios(const std::string& name) const {
        const auto ratio = [&](long smallSquare) -> double {
            const auto small = times_.find(Key{name, 10, smallSquare});
            const auto large = times_.find(Key{name, 1000, 100});
            if (small == times_.end() || large == times_.end() || small->second <= 0) return 0;
            return large->second / small->second;
        };
        std::printf("%s: among 1000 over among 10: %.2f on one square, %.2f at one density (1 is flat)\n",
                    name.c_str(), ratio(100), ratio(10));
    }

private:
    using Key = std::tuple<std::string, long, long>;
    std::map<Key, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios("BM_GroundProbe");
    reporter.PrintRatios("BM_TapRay");
    benchmark::Shutdown();
    return 0;
}
