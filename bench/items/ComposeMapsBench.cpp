// The compose window's model built for one material over a table of 5,000 recipes (two passes:
// the types that involve the material, every recipe by id, then the recipes of those types),
// against one plain pass over the same rows asking of each whether it involves the material: what
// the maps cost on top of the test every build must make of every row.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/data/StaticDataManager.h"
#include "features/items/bag/BagItemFuctionViewProxy.h"
#include "features/items/model/ComposePo.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

constexpr int kRecipes = 5000;
constexpr int kTypes = 50;
constexpr std::int32_t kMaterial = 101;

// Recipes of fifty types with one to three costs among 400 items; about one in forty costs the
// material, and some cost ids hold its digits (21015, 1010).
void WriteTable() {
    static const bool written = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "compose_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::mt19937 random(11);
        std::string rows;
        for (int id = 1; id <= kRecipes; ++id) {
            std::string costs;
            const int count = static_cast<int>(random() % 3) + 1;
            for (int c = 0; c < count; ++c) {
                const std::uint32_t pick = random() % 120;
                const std::int32_t item = pick == 0   ? kMaterial
                                          : pick == 1 ? 21015
                                          : pick == 2 ? 1010
                                                      : static_cast<std::int32_t>(20000 + random() % 400);
                costs += (c ? "," : "") + std::to_string(item) + "|" + std::to_string(random() % 9 + 1);
            }
            const int type = static_cast<int>(random() % kTypes) + 1;
            rows += "<R id=\"" + std::to_string(id) + "\" type=\"" + std::to_string(type) +
                    "\" typeName=\"类" + std::to_string(type) + "\" makeItem=\"" +
                    std::to_string(30000 + id) + "\" costItem=\"" + costs + "\" costMoney=\"100002|" +
                    std::to_string(id) + "\"/>";
        }
        host::BundleWriter writer;
        writer.Add("Config/Normal/Compose.xml", "<RECORDS>" + rows + "</RECORDS>");
        std::string error;
        if (!writer.Write(std::filesystem::path(pattern) / StaticDataManager::kNormalBundle, error))
            std::abort();
        host::BundleRegistry::SetFolder(pattern);
        if (!host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) std::abort();
        return true;
    }();
    (void)written;
}

void BM_SetMaterialId(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine(clock);
    WriteTable();
    BagItemFuctionViewProxy proxy;
    proxy.setMaterialId(kMaterial);  // the table is fetched once, as the window's first opening does
    for (auto _ : state) {
        proxy.setMaterialId(kMaterial);
        benchmark::DoNotOptimize(proxy.refrenceDic.size());
    }
    if (proxy.composeDic.size() != kRecipes) state.SkipWithError("the model missed recipes");
    state.SetItemsProcessed(state.iterations() * kRecipes);
}
BENCHMARK(BM_SetMaterialId)->Unit(benchmark::kMicrosecond);

void BM_OnePassOverRecipes(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine(clock);
    WriteTable();
    const std::vector<ComposePo> rows = StaticDataManager::Instance().GetStaticData<ComposePo>();
    const std::string material = std::to_string(kMaterial);
    for (auto _ : state) {
        int involved = 0;
        for (const ComposePo& row : rows)
            involved += row.makeItem == kMaterial || BagItemFuctionViewProxy::CostsItem(row, material);
        benchmark::DoNotOptimize(involved);
    }
    state.SetItemsProcessed(state.iterations() * kRecipes);
}
BENCHMARK(BM_OnePassOverRecipes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv, {{"BM_SetMaterialId", "BM_OnePassOverRecipes"}});
}
