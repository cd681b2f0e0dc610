#include <benchmark/benchmark.h>

#include <string>

#include "core/facade/ClassCatalog.h"
#include "core/facade/GameFacade.h"
#include "registry/RegisterAllClasses.h"

namespace {

// The start-up cost of the whole registration table: 121 proxies, 111 command names and 358
// mediators made, registered and observed, with their data-model registrations and lookups.
void BM_FacadeConstruction(benchmark::State& state) {
    ClassCatalog::ResetForTests();
    RegisterAllClasses(ClassCatalog::Instance());
    for (auto _ : state) {
        GameFacade& facade = GameFacade::Instance();
        benchmark::DoNotOptimize(&facade);
        state.PauseTiming();
        GameFacade::ResetForTests();
        state.ResumeTiming();
    }
    state.counters["registrations"] = 121 + 111 + 358;
}
BENCHMARK(BM_FacadeConstruction)->Unit(benchmark::kMicrosecond);

// The lookup every feature makes many times a frame.
void BM_RetrieveProxy(benchmark::State& state) {
    ClassCatalog::ResetForTests();
    RegisterAllClasses(ClassCatalog::Instance());
    GameFacade& facade = GameFacade::Instance();
    const std::string name = "RoleInfoProxy";
    for (auto _ : state) benchmark::DoNotOptimize(facade.RetrieveProxy(name));
    GameFacade::ResetForTests();
}
BENCHMARK(BM_RetrieveProxy);

}  // namespace
