// The quick gem synthesis of a level-15 gem: the compute (socketed gems, the need over a 14-step
// chain, the worth of 60 bag stacks, what the chamber can still sell) and the purchase plan, against
// summing the worth of the same 60 stacks alone: what the lookups, the candidates and the plan add
// to the one pass over the bag every compute makes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "bench/BenchTables.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/enhance/GemProxy.h"
#include "features/enhance/gems/GemTables.h"
#include "features/enhance/gems/synthesis/QuickSynthesisMediator.h"
#include "features/items/model/ItemProxy.h"
#include "features/shops/CommerceViewProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/ResourcePointProxy.h"

namespace {

// Tables for four gem kinds are generated once per process, then each benchmark builds its own
// Client: a facade with the proxies, a filled bag, two socketed slots and the synthesis mediator
// aimed at the top gem of kind 1. The measured loop calls createData and then PlanPurchase on that
// mediator. The baseline walks the same bag and adds up worths directly. Item ids, recipe ids and
// the worth table all derive from kind and level, so a change to one formula must be carried
// through the others.
constexpr int kKinds = 4;
constexpr int kTopLevel = 15;
constexpr int kStacks = 60;

// Each kind has a block of 100 ids, so levels up to 15 cannot run into the next kind: Gem(1, 15)
// is 600015 and Gem(2, 2) is 600102.
std::int32_t Gem(int kind, int level) { return 600000 + (kind - 1) * 100 + level; }

class BenchFacade : public host::Facade {
public:
    BenchFacade() { InitializeFacade(); }
    // Each benchmark run makes a new Client, so a facade that goes away must not remain the
    // current one.
    ~BenchFacade() override { ClearCurrent(this); }
};

void WriteTables() {
    // The static's initializer runs once per process, so later Clients reuse the tables already
    // written.
    static const bool written = [] {
        std::string items, recipes, goods, worths = "1";
        std::int64_t worth = 1;
        for (int kind = 1; kind <= kKinds; ++kind)
            for (int level = 1; level <= kTopLevel; ++level) {
                const std::string id = std::to_string(Gem(kind, level));
                items += "<R id=\"" + id +
                         "\" type=\"1\" subType=\"17\" packTab=\"3\" max=\"999\" gemType=\"" +
                         std::to_string(kind) + "\" gemLv=\"" + std::to_string(level) + "\"/>";
                // Level 1 has no recipe, as nothing lies below it. Every other gem takes three of
                // the level beneath, and its recipe is numbered by that lower level: 600015 is
                // made by recipe 14 from three of 600014.
                if (level > 1)
                    recipes += "<R id=\"" + std::to_string((kind - 1) * 100 + level - 1) + "\" type=\"" +
                               std::to_string(kind) + "\" makeItem=\"" + id + "\" gemItem=\"" +
                               std::to_string(Gem(kind, level - 1)) + "|3\" costItem=\"\"/>";
                // Only the three lowest levels are put on sale, 50 of each, at 100, 200 and 300.
                // Kind 2 at level 3 gets goods id 1023.
                if (level <= 3)
                    goods += "<R id=\"" + std::to_string(1000 + kind * 10 + level) + "\" type=\"2\" tab=\"" +
                             std::to_string(kind) + "\" itemId=\"" + id + "\" price=\"" +
                             std::to_string(100 * level) + "\" limitNum=\"50\"/>";
            }
        // The multiplication happens inside the call, so each level is written at three times the
        // one before: 1|3|9 and so on, up to 3 to the 14th, 4782969, at level 15. This must match
        // the three gems per recipe above.
        for (int level = 2; level <= kTopLevel; ++level) worths += "|" + std::to_string(worth *= 3);
        WriteBenchTables("gem_plan_bench",
                         {{"Config/Normal/NewItem.xml", "<RECORDS>" + items + "</RECORDS>"},
                          {"Config/Normal/GemCompose.xml", "<RECORDS>" + recipes + "</RECORDS>"},
                          {"Config/Normal/CommerceShop.xml", "<RECORDS>" + goods + "</RECORDS>"},
                          {"Config/Normal/SystemParam.xml",
                           "<RECORDS><R id=\"13\" param=\"1|2|3|4|1|2|3|4\"/>"
                           "<R id=\"19\" param=\"" +
                               worths + "\"/></RECORDS>"}});
        return true;
    }();
    (void)written;
}

// 60 stacks: the red gems of levels 1 to 14 four times over and four stacks of other kinds, so that
// most stacks count and some are passed over; the red holes of the weapon and the gloves hold gems.
struct Client {
    host::ManualClock clock;
    host::Engine engine{clock};
    BenchFacade facade;
    QuickSynthesisMediator* tab = nullptr;
    Client() {
        WriteTables();
        // Reset after the tables are in place and before anything here uses the gem tables, so
        // that they do not carry over from an earlier Client.
        GemTables::ResetForTests();
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<GemProxy>());
        facade.RegisterProxy(std::make_unique<CommerceViewProxy>());
        facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
        ItemProxy& items = *facade.RetrieveProxy<ItemProxy>();
        for (int i = 0; i < kStacks; ++i) {
            auto item = std::make_shared<ItemVO>();
            item->index = i + 1;
            // The first 56 stacks go through levels 1 to 14 four times. The last four, i = 56 to
            // 59, are level 2 of kinds 4, 2, 3 and 4, which a sum over kind 1 must pass over.
            item->itemId = i < 56 ? Gem(1, i % 14 + 1) : Gem(2 + i % 3, 2);
            item->subType = 17;
            // Sizes run from 1 to 90 and no two stacks share one, because 37 and 90 have no common
            // factor; i = 3 gives 111 % 90 + 1 = 22.
            item->num = 1 + (i * 37) % 90;
            items.parcel_itemList.push_back(std::move(item));
        }
        GemProxy& gems = *facade.RetrieveProxy<GemProxy>();
        gems.gemList[0] = GemVO{1, Gem(1, 5), Gem(1, 3), 1};
        gems.gemList[4] = GemVO{5, Gem(1, 7), 0, 0};
        auto mediator = std::make_unique<QuickSynthesisMediator>();
        // The raw pointer is taken before ownership moves to the facade, and it is good for as
        // long as the facade keeps the mediator.
        tab = mediator.get();
        facade.RegisterMediator(std::move(mediator));
        tab->createMapping();
        // This comes to 14, the recipe that makes the level-15 gem of kind 1, not an item id.
        tab->SetTarget((1 - 1) * 100 + kTopLevel - 1);
    }
};

void BM_QuickSynthesisComputeAndPlan(benchmark::State& state) {
    Client client;
    for (auto _ : state) {
        client.tab->createData();
        client.tab->PlanPurchase();
        benchmark::DoNotOptimize(client.tab->PreBuyGemCount);
    }
    // The need is the target counted in level-1 gems, 3 to the 14th. The 17 equals the 14
    // different kind-1 items in the bag plus the three socketed gems. As the check follows many
    // iterations, it also shows that createData starts its list anew instead of adding to the last
    // one.
    if (client.tab->NeedGemCount != 4782969 || client.tab->CanUseGem.size() != 17)
        state.SkipWithError("the compute did not see the chain, the stacks and the holes");
}
BENCHMARK(BM_QuickSynthesisComputeAndPlan);

void BM_BagStacksSummedAlone(benchmark::State& state) {
    Client client;
    // The proxy, the tables and the data manager are fetched outside the loop, leaving one row
    // lookup and one worth per counted stack in the timing.
    const ItemProxy& items = *client.facade.RetrieveProxy<ItemProxy>();
    const GemTables& tables = GemTables::Get();
    StaticDataManager& data = StaticDataManager::Instance();
    for (auto _ : state) {
        std::int64_t sum = 0;
        // A stack without a row, or of another kind, adds nothing. The stack at i = 2 holds 75
        // gems of level 3, each worth 9, and adds 675.
        for (const ItemVOPtr& stack : items.parcel_itemList)
            if (const NewItemPo* row = data.GetStaticData<NewItemPo>(stack->itemId); row && row->gemType == 1)
                sum += tables.Worth(row->gemLv) * stack->num;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BagStacksSummedAlone);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_QuickSynthesisComputeAndPlan", "BM_BagStacksSummedAlone"}});
}
