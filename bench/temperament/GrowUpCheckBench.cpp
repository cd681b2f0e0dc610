// The grow-up check after every bag update: 300 updates of one bag cell each, with the growth
// guide registered so that every update ends in `CheckNumPoint` (six skill slots walked against
// the level table, the balances, the gem and companion questions, the button's notification),
// against the same 300 updates with no growth guide to ask.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "bench/BenchTables.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/ItemVO.h"
#include "core/seam/SeamOverride.h"
#include "features/items/model/ItemProxy.h"
#include "features/temperament/GrowUpProxy.h"
#include "features/temperament/GrowUpSeams.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"

namespace {

constexpr int kUpdates = 300;
constexpr std::int32_t kItem = 105401;

class BenchFacade : public host::Facade {
public:
    BenchFacade() { InitializeFacade(); }
    ~BenchFacade() override { ClearCurrent(this); }
};

void WriteTables() {
    static const bool written = [] {
        std::string levels;
        for (int lv = 1; lv <= 60; ++lv)
            levels += "<R id=\"" + std::to_string(lv) + "\" skillUpCostSilver=\"" + std::to_string(lv * 100) +
                      "\" skillUpCostExperience=\"" + std::to_string(lv * 10) + "\"/>";
        WriteBenchTables(
            "grow_up_check_bench",
            {{"Config/Normal/NewLvConfig.xml", "<RECORDS>" + levels + "</RECORDS>"},
             {"Config/Normal/NewItem.xml",
              R"(<RECORDS><R id="105401" type="2" subType="1" packTab="2" max="999"/></RECORDS>)"}});
        return true;
    }();
    (void)written;
}

// A role of level 40 with six skill slots of levels 20 to 25 it can pay for, the skill system open
// and no companion in battle: every check shows reason 1.
struct Client {
    host::ManualClock clock;
    host::Engine engine{clock};
    BenchFacade facade;
    SeamOverride seams;
    ItemProxy* items = nullptr;
    explicit Client(bool growthGuide) {
        WriteTables();
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
        if (growthGuide) facade.RegisterProxy(std::make_unique<GrowUpProxy>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level = 40;
        ResourcePointProxy& points = *facade.RetrieveProxy<ResourcePointProxy>();
        points.SetNumById(GrowUpProxy::kExperience, 1000000, 1000000);
        points.SetNumById(GrowUpProxy::kCopper, 10000000, 10000000);
        seams.Set(SharedFactsSeams::Instance().isSystemOpen, [](std::int32_t) { return true; });
        GrowUpSeams& growth = GrowUpSeams::Instance();
        seams.Set(growth.isSlotCanUpgrade, [] { return true; });
        seams.Set(growth.skillSlots, [] {
            std::vector<GrowUpSeams::SkillSlot> slots;
            for (std::int32_t id = 1; id <= 6; ++id) slots.push_back({id, 19 + id, 1100 + id});
            return std::optional(slots);
        });
        seams.Set(growth.fightHeroHaveRedPoint, [] { return false; });
        seams.Set(growth.fightHeroCanCulture, [] { return false; });
        seams.Set(growth.fightHeroCanDev, [] { return false; });
        items = facade.RetrieveProxy<ItemProxy>();
    }
    void Updates(int round) {
        for (int i = 0; i < kUpdates; ++i) {
            auto item = std::make_shared<ItemVO>();
            item->index = 1 + i % 50;
            item->itemId = kItem;
            item->num = 1 + (round + i) % 99;
            items->UpateItem({item});
        }
    }
};

void BM_BagUpdatesEachFollowedByTheGrowUpCheck(benchmark::State& state) {
    Client client(true);
    int round = 0;
    for (auto _ : state) client.Updates(round++);
    if (GrowUpProxy::Current()->list != std::vector<std::int32_t>{1})
        state.SkipWithError("reason 1 did not hold");
}
BENCHMARK(BM_BagUpdatesEachFollowedByTheGrowUpCheck)->Unit(benchmark::kMicrosecond);

void BM_BagUpdatesAlone(benchmark::State& state) {
    Client client(false);
    int round = 0;
    for (auto _ : state) client.Updates(round++);
}
BENCHMARK(BM_BagUpdatesAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_BagUpdatesEachFollowedByTheGrowUpCheck", "BM_BagUpdatesAlone"}});
}
