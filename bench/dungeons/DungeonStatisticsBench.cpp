// The battle statistics of a ten-member party (20102) read from the wire and their rows made anew
// under the info panel's grid and ordered by the damage column (the old rows destroyed at the
// frame's end), against reading the same message alone: what showing the statistics costs on top
// of taking them in.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/wire/ByteArray.h"
#include "features/dungeons/DungeonRecords.h"
#include "features/dungeons/panels/MainDungeonPanelInfoBattlePanelMediator.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace {

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

constexpr int kMembers = 10;

// Ten members with distinct figures in no column's order.
std::vector<std::uint8_t> Statistics() {
    ByteArray out;
    out.WriteShort(kMembers);
    for (int m = 0; m < kMembers; ++m) {
        out.WriteLong(1000 + m).WriteString("侠客" + std::to_string(m));
        out.WriteLong((m * 7919) % 100003).WriteLong((m * 104729) % 9973).WriteLong((m * 31) % 17);
    }
    return out.ToArray();
}

struct Panel {
    Panel() : engine(clock) {
        auto made = std::make_unique<MainDungeonPanelInfoBattlePanelMediator>();
        statistics = made.get();
        facade.RegisterMediator(std::move(made));
    }
    host::ManualClock clock;
    host::Engine engine;
    QuietFacade facade;
    MainDungeonPanelInfoBattlePanelMediator* statistics = nullptr;
    host::GameObject& grid = host::GameObject::Create("Grid_Container");
};

void BM_StatisticsDecodedAndRowsRebuilt(benchmark::State& state) {
    Panel panel;
    std::vector<std::uint8_t> bytes = Statistics();
    std::size_t rows = 0;
    for (auto _ : state) {
        ByteArray message = ByteArray::Borrow(bytes);
        const DungeonDamageListRecord record = DungeonDamageListRecord::Read(message);
        panel.statistics->RebuildRows(record.rows, panel.grid);
        rows = panel.statistics->dict_item.size();
        panel.engine.Step();
        benchmark::DoNotOptimize(rows);
    }
    if (rows != kMembers || panel.grid.ChildCount() != kMembers) state.SkipWithError("wrong number of rows");
    state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_StatisticsDecodedAndRowsRebuilt)->Unit(benchmark::kMicrosecond);

void BM_StatisticsDecodedAlone(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = Statistics();
    std::size_t rows = 0;
    for (auto _ : state) {
        ByteArray message = ByteArray::Borrow(bytes);
        const DungeonDamageListRecord record = DungeonDamageListRecord::Read(message);
        rows = record.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    if (rows != kMembers) state.SkipWithError("wrong number of rows");
    state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_StatisticsDecodedAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_StatisticsDecodedAndRowsRebuilt", "BM_StatisticsDecodedAlone"}});
}
