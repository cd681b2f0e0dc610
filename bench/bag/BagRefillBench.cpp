// One refill of the bag page over a bag of 1,000 records (the display sort, the grid given the
// records and the visible cells drawn with their selection marks), against sorting the same
// records alone: what the grid and the marks cost on top of the sort. Both start each round from
// the same arrival order.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/items/bag/ParcelMediator.h"
#include "features/items/bag/ParcelView.h"
#include "features/items/model/ItemProxy.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/view/BaseUIView.h"

namespace {

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

constexpr int kRecords = 1000;
constexpr int kItems = 50;

// Fifty props whose display ranks differ from their ids.
void WriteTable() {
    static const bool written = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "bag_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::string rows;
        for (int id = 1; id <= kItems; ++id)
            rows += "<R id=\"" + std::to_string(id) + "\" type=\"1\" subType=\"1\" itemIndex=\"" +
                    std::to_string((id * 37) % kItems) + "\"/>";
        host::BundleWriter writer;
        writer.Add("Config/Normal/NewItem.xml", "<RECORDS>" + rows + "</RECORDS>");
        std::string error;
        if (!writer.Write(std::filesystem::path(pattern) / StaticDataManager::kNormalBundle, error))
            std::abort();
        host::BundleRegistry::SetFolder(pattern);
        if (!host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) std::abort();
        return true;
    }();
    (void)written;
}

// A thousand records in places 1 to 1,000, in a shuffled arrival order.
std::vector<ItemVOPtr> Records() {
    std::vector<ItemVOPtr> records;
    std::mt19937 random(7);
    for (int i = 1; i <= kRecords; ++i) {
        auto item = std::make_shared<ItemVO>();
        item->index = i;
        item->itemId = static_cast<std::int32_t>(random() % kItems) + 1;
        item->num = static_cast<std::int32_t>(random() % 99) + 1;
        item->bind = static_cast<std::int32_t>(random() % 2);
        records.push_back(item);
    }
    return records;
}

void BM_BagRefill(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine(clock);
    WriteTable();
    QuietFacade facade;
    facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
    facade.RegisterProxy(std::make_unique<ItemProxy>());
    facade.RegisterMediator(std::make_unique<ParcelMediator>());
    ItemProxy* items = facade.RetrieveProxy<ItemProxy>();
    auto* page = facade.RetrieveMediator<ParcelMediator>(ParcelMediator::NAME);
    items->bagNum = kRecords;
    const std::vector<ItemVOPtr> arrival = Records();
    items->UpateItem(arrival);
    host::GameObject& root = host::GameObject::Create("ParcelView");
    ParcelView& view = root.AddComponent<ParcelView>();
    facade.SendNotification(NotificationConstant::PARCEL_OPEN, static_cast<BaseUIView*>(&view));
    for (auto _ : state) {
        state.PauseTiming();
        items->GetParcelItemList() = arrival;
        page->getParcelItemList();
        state.ResumeTiming();
        page->refreshCells();
        page->setPropSelectType(page->itemVo);
    }
    if (items->BagitemList.size() != kRecords) state.SkipWithError("the page missed records");
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_BagRefill)->Unit(benchmark::kMicrosecond);

void BM_BagSortAlone(benchmark::State& state) {
    // The table is read through the same static data, which lives on an engine.
    host::ManualClock clock;
    host::Engine engine(clock);
    WriteTable();
    const std::vector<ItemVOPtr> arrival = Records();
    std::vector<ItemVOPtr> list;
    for (auto _ : state) {
        state.PauseTiming();
        list = arrival;
        state.ResumeTiming();
        ParcelMediator::SortItem(list);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_BagSortAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv, {{"BM_BagRefill", "BM_BagSortAlone"}});
}
