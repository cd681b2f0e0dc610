// "START_DO_NOVICE" as the guide's flow handles it, through the facade, over a step table of 2,000
// rows (200 groups of 10 steps, one trigger per row) whose groups the player has all finished, so
// that each trigger is found done; against a plain map lookup of the trigger's row, in the same run.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/BaselineRatioReporter.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewbiePo.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "settings/novice/NoviceMediator.h"
#include "settings/novice/NoviceProxy.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGroups = 200;
constexpr int kSteps = 10;
// 200 groups of 10 steps give 2,000 rows, with triggers 1000 to 2999, one to a row.
constexpr int kRows = kGroups * kSteps;
constexpr std::int32_t kFirstTrigger = 1000;

// Registering through the overrides works because InitializeFacade is called in this constructor's
// body, after the base part is complete.
class NoviceFacade : public host::Facade {
public:
    NoviceFacade() { InitializeFacade(); }

protected:
    void InitializeModel() override { RegisterProxy(std::make_unique<NoviceProxy>()); }
    void InitializeView() override { RegisterMediator(std::make_unique<NoviceMediator>()); }
};

// Groups and steps count from 1 while i counts from 0: i = 25 gives id 26, group 3, step 6 and
// trigger 1025. BM_MapLookupOfTheTrigger derives its rows by the same arithmetic, so the two must
// change together.
std::string Rows() {
    std::string rows;
    for (int i = 0; i < kRows; ++i) {
        rows += "<R id=\"" + std::to_string(i + 1) + "\" type=\"2\" newbie_group=\"" +
                std::to_string(i / kSteps + 1) + "\" newbie_step=\"" + std::to_string(i % kSteps + 1) +
                "\" triggering=\"" + std::to_string(kFirstTrigger + i) +
                "\" step_type=\"1\" step_parameter=\"0\" click_coordinate=\"CenterBottom/Btn\"/>";
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><RECORDS>" + rows + "</RECORDS>";
}

// The clock and engine are members, so both exist before the constructor body writes and loads the
// table. A facade declared after the stage is destroyed before it, while the engine is still
// alive.
struct Stage {
    Stage() {
        folder = fs::temp_directory_path() / ("bench_novice_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        host::BundleRegistry::SetFolder(folder);
        host::BundleWriter writer;
        writer.Add("Config/Normal/Newbie.xml", Rows());
        std::string error;
        // Load is tried only when the write succeeded; a failure of either leaves ok false, and
        // the benchmark then reports an error in place of a time.
        ok = writer.Write(folder / StaticDataManager::kNormalBundle, error) &&
             host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
    }
    ~Stage() {
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        fs::remove_all(folder);
    }
    fs::path folder;
    bool ok = false;
    host::ManualClock clock;
    // Declared after the clock it is built on, so that it is destroyed first.
    host::Engine engine{clock};
};

void BM_StartDoNoviceOver2000Steps(benchmark::State& state) {
    Stage stage;
    if (!stage.ok) {
        state.SkipWithError("no step table");
        return;
    }
    NoviceFacade facade;
    std::map<std::int32_t, std::int32_t> finished;
    // Each of the 200 groups is recorded at step 10, its last, which is what makes every trigger
    // count as done.
    for (int group = 1; group <= kGroups; ++group) finished[group] = kSteps;
    // Building the mapping and handing over the finished steps happen before the loop, so their
    // cost is not part of the time per notification.
    facade.RetrieveProxy<NoviceProxy>()->CreateMapping();
    facade.RetrieveProxy<NoviceProxy>()->GetCurSteps(finished);
    std::int32_t next = 0;
    for (auto _ : state) {
        facade.SendNotification(NotificationConstant::START_DO_NOVICE, kFirstTrigger + next);
        // 7919 shares no factor with 2,000, so the walk reaches all rows before it repeats: 0,
        // 1919, 1838, 1757 and on. Neighbouring notifications thus ask for rows far from the same
        // spot in the table.
        next = (next + 7919) % kRows;
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_StartDoNoviceOver2000Steps);

void BM_MapLookupOfTheTrigger(benchmark::State& state) {
    std::map<std::int32_t, NewbiePo> byTrigger;
    for (int i = 0; i < kRows; ++i) {
        NewbiePo row;
        row.id = i + 1;
        row.triggering = kFirstTrigger + i;
        row.newbie_group = i / kSteps + 1;
        row.newbie_step = i % kSteps + 1;
        // Triggers are unique, so emplace drops no row and the map holds all 2,000.
        byTrigger.emplace(row.triggering, row);
    }
    std::int32_t next = 0;
    for (auto _ : state) {
        const auto found = byTrigger.find(kFirstTrigger + next);
        benchmark::DoNotOptimize(found);
        // The same stride as in the facade benchmark, so both look up the triggers in the same
        // order.
        next = (next + 7919) % kRows;
    }
}
BENCHMARK(BM_MapLookupOfTheTrigger);

}  // namespace

int main(int argc, char** argv) {
    // The first name is measured against the second. Both must match the registered benchmark
    // names exactly, so renaming a function means changing it here too.
    return RunWithBaselineRatios(argc, argv, {{"BM_StartDoNoviceOver2000Steps", "BM_MapLookupOfTheTrigger"}});
}
