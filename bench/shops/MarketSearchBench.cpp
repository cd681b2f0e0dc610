// The market search window's name search over an item table of 10,000 rows (every row whose name
// holds the typed text, in table order) against a bare substring scan of the same names held in a
// plain list: what walking the table's records costs on top of the text search itself.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/shops/market/StallSearchMediator.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

constexpr int kRows = 10000;
// One row in 50 names a healing potion.
constexpr int kPotionEvery = 50;
constexpr const char* kTyped = "金创";

std::string NameOf(int id) {
    static const char* const kKinds[] = {"青锋剑", "玄铁甲", "三级红宝石", "灵芝", "血池丹"};
    return id % kPotionEvery == 0 ? "上品金创药" + std::to_string(id) : kKinds[id % 5] + std::to_string(id);
}

// Item rows of ids 1 to 10,000, each with the columns a market item has.
void WriteTable() {
    static const bool written = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "market_search_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::string rows;
        for (int id = 1; id <= kRows; ++id)
            rows +=
                "<R id=\"" + std::to_string(id) + "\" name=\"" + NameOf(id) +
                "\" type=\"1\" subType=\"1\" packTab=\"2\" quality=\"" + std::to_string(id % 5 + 1) +
                "\" icon=\"item_" + std::to_string(id) +
                "\" career=\"0\" isFreePrice=\"0\" auctionUpPercentMax=\"20\" auctionDownPercentMax=\"20\"/>";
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

void BM_MarketNameSearch(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine(clock);
    WriteTable();
    if (StaticDataManager::Instance().GetStaticData<NewItemPo>().size() != kRows) {
        state.SkipWithError("the item table did not load");
        return;
    }
    std::size_t found = 0;
    for (auto _ : state) {
        std::vector<std::int32_t> ids = StallSearchMediator::MatchItems(kTyped);
        found = ids.size();
        benchmark::DoNotOptimize(ids.data());
    }
    if (found != kRows / kPotionEvery) state.SkipWithError("the search missed rows");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_MarketNameSearch)->Unit(benchmark::kMicrosecond);

void BM_BareSubstringScan(benchmark::State& state) {
    std::vector<std::string> names;
    names.reserve(kRows);
    for (int id = 1; id <= kRows; ++id) names.push_back(NameOf(id));
    std::size_t found = 0;
    for (auto _ : state) {
        std::vector<std::int32_t> ids;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i].find(kTyped) != std::string::npos) ids.push_back(static_cast<std::int32_t>(i + 1));
        found = ids.size();
        benchmark::DoNotOptimize(ids.data());
    }
    if (found != kRows / kPotionEvery) state.SkipWithError("the scan missed rows");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BareSubstringScan)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv, {{"BM_MarketNameSearch", "BM_BareSubstringScan"}});
}
