// The companion window asks the model's red point once a frame: every companion, its training row
// and one bag count per experience item. At the companion limit (five) with no experience item in
// the bag, so that every companion asks about every item, against the same bag counts alone: the
// least the answer can cost.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BaselineRatioReporter.h"
#include "bench/BenchTables.h"
#include "core/data/StaticDataManager.h"
#include "features/companions/model/TovanProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

constexpr int kCompanions = 5;
constexpr std::int32_t kExpItems[] = {106001, 106002, 106003};

class BenchFacade : public host::Facade {
public:
    BenchFacade() { InitializeFacade(); }
    ~BenchFacade() override { ClearCurrent(this); }
};

void WriteTables() {
    static const bool written = [] {
        WriteBenchTables(
            "companion_redpoint_bench",
            {
                {"Config/Normal/HeroTrain.xml",
                 R"(<RECORDS><R id="1" Reincarnation="0" Quality="3" Mlv="60"/><R id="2" Reincarnation="1" )"
                 R"(Quality="3" Mlv="90"/></RECORDS>)"},
                {"Config/Normal/SystemParam.xml",
                 R"(<RECORDS><R id="27" param="106001|106002|106003"/></RECORDS>)"},
            });
        return true;
    }();
    (void)written;
}

// Five companions, all below their cap, and a bag of 60 items of which none is an experience item,
// so that the red point asks every companion about every item.
struct Client {
    host::ManualClock clock;
    host::Engine engine{clock};
    BenchFacade facade;
    Client() {
        WriteTables();
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<TovanProxy>());
        TovanProxy& model = *facade.RetrieveProxy<TovanProxy>();
        for (int i = 0; i < kCompanions; ++i) {
            auto vo = std::make_shared<TovanVO>();
            vo->id = 5001 + i;
            vo->lv = 10 + i;
            vo->rebirthCount = i % 2;
            model.tovanVOList.push_back(std::move(vo));
        }
        ItemProxy& items = *facade.RetrieveProxy<ItemProxy>();
        for (int i = 0; i < 60; ++i) {
            auto item = std::make_shared<ItemVO>();
            item->itemId = 200000 + i;
            item->num = 1;
            items.parcel_itemList.push_back(std::move(item));
        }
    }
};

void BM_CompanionRedPointAtTheLimit(benchmark::State& state) {
    Client client;
    const TovanProxy& model = *client.facade.RetrieveProxy<TovanProxy>();
    bool any = true;
    for (auto _ : state) {
        any = model.GetTovanRedPoint();
        benchmark::DoNotOptimize(any);
    }
    if (any) state.SkipWithError("no companion should have a red point");
}
BENCHMARK(BM_CompanionRedPointAtTheLimit);

void BM_CompanionBagCountsAlone(benchmark::State& state) {
    Client client;
    const ItemProxy& items = *client.facade.RetrieveProxy<ItemProxy>();
    for (auto _ : state) {
        std::int32_t held = 0;
        for (int c = 0; c < kCompanions; ++c)
            for (std::int32_t id : kExpItems) held += items.GetParcelItemNumByID(id);
        benchmark::DoNotOptimize(held);
    }
}
BENCHMARK(BM_CompanionBagCountsAlone);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_CompanionRedPointAtTheLimit", "BM_CompanionBagCountsAlone"}});
}
