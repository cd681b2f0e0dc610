// The online award's second counter: 10,000 frames of a client whose frame loop runs the counter
// (a second counted every 60 frames, no threshold reached) against 10,000 frames whose loop runs an
// empty callback instead: what the counter's per-frame time comparison adds to a frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BaselineRatioReporter.h"
#include "bench/BenchTables.h"
#include "core/loop/MainLoop.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/window/online/Welfare_OnlineAwardMediator.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"

namespace {

// At 60 frames a second this is about 167 seconds, well short of the first threshold of 600 in the
// table below.
constexpr int kFrames = 10000;
constexpr double kFrame = 1.0 / 60;

class BenchFacade : public host::Facade {
public:
    BenchFacade() { InitializeFacade(); }
    // Gives up the current facade, so that the next Client can install its own.
    ~BenchFacade() override { ClearCurrent(this); }
};

// The baseline's callback does nothing, which leaves only the cost of the loop calling it.
struct Empty {
    void Step() {}
};

struct Client {
    host::ManualClock clock;
    host::Engine engine{clock};
    BenchFacade facade;
    WelfareProxy* model = nullptr;
    Welfare_OnlineAwardMediator* counter = nullptr;
    Client() {
        // A benchmark function may be run several times, each with a new Client; the static keeps
        // the table writing to once per process.
        static const bool written = [] {
            WriteBenchTables(
                "welfare_online_counter_bench",
                {{"Config/Normal/SystemParam.xml",
                  R"(<RECORDS><R id="354" param="600|1800|3600"/><R id="353" param="1|1,1|1,1|1"/></RECORDS>)"}});
            return true;
        }();
        (void)written;
        // The loop is reset and its component created before the mediator is registered, and the
        // proxies go in before it as well, so all of them exist by the time it starts.
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<WelfareProxy>());
        facade.RegisterMediator(std::make_unique<Welfare_OnlineAwardMediator>());
        model = facade.RetrieveProxy<WelfareProxy>();
        // The facade returns the mediator by its base type; the cast reaches the counter's own
        // members.
        counter = dynamic_cast<Welfare_OnlineAwardMediator*>(
            facade.RetrieveMediator(Welfare_OnlineAwardMediator::NAME));
        // One step before any timing, so that first-frame work stays out of the measurement.
        engine.Step();
    }
    // Runs before the members are destroyed, so the loop is reset while the facade and engine
    // still exist.
    ~Client() { MainLoop::ResetForTests(); }
    void Frames() {
        for (int i = 0; i < kFrames; ++i) {
            // Without the advance every step would see the same time and no second would ever be
            // counted.
            clock.Advance(kFrame);
            engine.Step();
        }
    }
};

void BM_FramesWithTheOnlineCounter(benchmark::State& state) {
    Client client;
    // Both fields are set before the first refreshView, which starts from them.
    client.model->IsShowOnLineAward = 1;
    client.model->onLineAward = "";
    for (auto _ : state) {
        // Back to the start of the first threshold's wait, so that no run reaches it.
        client.model->refreshView(0);
        client.Frames();
        benchmark::DoNotOptimize(client.counter->totalSecond);
    }
    // Had the counter stopped, the frames would have measured an idle loop and the ratio would
    // mean nothing.
    if (!client.counter->Counting()) state.SkipWithError("the counter was not running");
}
BENCHMARK(BM_FramesWithTheOnlineCounter)->Unit(benchmark::kMicrosecond);

void BM_FramesWithAnEmptyLoopCallback(benchmark::State& state) {
    // The same client, but refreshView is never called, and the empty callback is registered in
    // the counter's place.
    Client client;
    // The loop's callback is bound to this object's address, so it has to outlive the last frame;
    // no frame is stepped after the timed loop ends.
    Empty empty;
    MainLoop::RegisterLoopTarget(MainLoop::Bind(&empty, &Empty::Step));
    for (auto _ : state) client.Frames();
}
BENCHMARK(BM_FramesWithAnEmptyLoopCallback)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_FramesWithTheOnlineCounter", "BM_FramesWithAnEmptyLoopCallback"}});
}
