#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace {

struct Counter : host::Component {
    long long updates = 0;
    void Update() override { ++updates; }
};

host::Task Loop(long long& resumes) {
    for (;;) {
        co_await host::NextFrame{};
        ++resumes;
    }
}

// One frame step over n updating components.
void BM_FrameStepComponents(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine(clock);
    std::vector<Counter*> counters;
    for (int i = 0; i < state.range(0); ++i)
        counters.push_back(&host::GameObject::Create("o").AddComponent<Counter>());
    for (auto _ : state) {
        clock.Advance(1.0 / 30);
        engine.Step();
    }
    benchmark::DoNotOptimize(counters.front()->updates);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameStepComponents)->Arg(100)->Arg(1000)->Arg(10000);

// One frame step resuming n tasks that wait a frame each time.
void BM_FrameStepTasks(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine(clock);
    long long resumes = 0;
    auto& owner = host::GameObject::Create("owner").AddComponent<Counter>();
    for (int i = 0; i < state.range(0); ++i) owner.StartCoroutine(Loop(resumes));
    for (auto _ : state) {
        clock.Advance(1.0 / 30);
        engine.Step();
    }
    benchmark::DoNotOptimize(resumes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameStepTasks)->Arg(100)->Arg(1000)->Arg(10000);

// The raw cost the frame step is measured against: n virtual calls over a plain list.
void BM_RawVirtualCalls(benchmark::State& state) {
    struct Base {
        virtual ~Base() = default;
        virtual void Tick() = 0;
    };
    struct Impl : Base {
        long long ticks = 0;
        void Tick() override { ++ticks; }
    };
    std::vector<std::unique_ptr<Base>> items;
    for (int i = 0; i < state.range(0); ++i) items.push_back(std::make_unique<Impl>());
    for (auto _ : state) {
        for (auto& item : items) item->Tick();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RawVirtualCalls)->Arg(100)->Arg(1000)->Arg(10000);

// A frame step over n updating components in which one of them dies (destroyed before the step,
// a new one made outside the timing so that the crowd keeps its size), against the same frame
// in which nothing dies: what a death costs the frame's lists. The objects hang under a hundred
// holders, as a scene's objects hang under their roots, so that taking the dead one out of its
// siblings is not what is measured. The argument's second value says whether one dies.
void BM_FrameStepWithADeath(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine(clock);
    const bool dies = state.range(1) != 0;
    std::vector<host::GameObject*> holders;
    for (int i = 0; i < 100; ++i) holders.push_back(&host::GameObject::Create("holder"));
    std::vector<host::Handle<host::GameObject>> crowd;
    for (int i = 0; i < state.range(0); ++i) {
        host::GameObject& object = host::GameObject::Create("o", holders[static_cast<std::size_t>(i) % 100]);
        object.AddComponent<Counter>();
        crowd.emplace_back(&object);
    }
    clock.Advance(1.0 / 30);
    engine.Step();
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (dies) {
            host::GameObject& object = host::GameObject::Create("o", holders[crowd.size() % 100]);
            object.AddComponent<Counter>();
            crowd.emplace_back(&object);
            host::Engine::Destroy(*crowd[next++]);
        }
        clock.Advance(1.0 / 30);
        state.ResumeTiming();
        engine.Step();
    }
    state.counters["components"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameStepWithADeath)
    ->ArgNames({"components", "dies"})
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Args({50000, 1})
    ->Args({50000, 0})
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_FrameStepWithADeath/components:10000/dies:1/iterations:2000",
                                   "BM_FrameStepWithADeath/components:10000/dies:0/iterations:2000"},
                                  {"BM_FrameStepWithADeath/components:50000/dies:1/iterations:2000",
                                   "BM_FrameStepWithADeath/components:50000/dies:0/iterations:2000"}});
}
