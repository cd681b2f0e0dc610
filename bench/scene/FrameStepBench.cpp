#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

}  // namespace
