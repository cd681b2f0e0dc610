// The soul-stone red point after a bag update: 16 worn stones and 200 bag stones, each with four
// attributes and two suit affixes, every bag stone's power against its cell's worn one, against
// the same power sums over the same stones with the factors parsed once: what the table lookups
// and the text parsing of each power add to the arithmetic the red point needs.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "bench/BenchTables.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ItemVO.h"
#include "features/items/model/ItemProxy.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

constexpr int kCells = 16;
constexpr int kBagStones = 200;
constexpr int kAttributes = 8;

class BenchFacade : public host::Facade {
public:
    BenchFacade() { InitializeFacade(); }
    ~BenchFacade() override { ClearCurrent(this); }
};

std::int32_t StoneOf(int cell) { return 520000 + cell; }

void WriteTables() {
    static const bool written = [] {
        std::string items, attributes, suits;
        for (int cell = 1; cell <= kCells; ++cell)
            items += "<R id=\"" + std::to_string(StoneOf(cell)) + "\" type=\"4\" subType=\"" +
                     std::to_string(cell) + "\" packTab=\"1\" max=\"1\"/>";
        for (int a = 1; a <= kAttributes; ++a)
            attributes += "<R id=\"" + std::to_string(a) + "\" battlePowerParam=\"" + std::to_string(a) +
                          ".5|" + std::to_string(a + 1) + "|0.25\"/>";
        for (int suit = 1; suit <= 4; ++suit)
            for (int part = 1; part <= 4; ++part)
                suits += "<R id=\"" + std::to_string(suit * 10 + part) + "\" suitid=\"" +
                         std::to_string(suit) + "\" partsid=\"" + std::to_string(part) +
                         "\" battlePower=\"10|20|30|40\"/>";
        WriteBenchTables("soulstone_redpoint_bench",
                         {{"Config/Normal/NewItem.xml", "<RECORDS>" + items + "</RECORDS>"},
                          {"Config/Normal/Attribute.xml", "<RECORDS>" + attributes + "</RECORDS>"},
                          {"Config/Normal/SoulStoneSuit.xml", "<RECORDS>" + suits + "</RECORDS>"},
                          {"Config/Normal/SystemParam.xml",
                           R"(<RECORDS><R id="272" param="3000"/><R id="298" param="2500"/></RECORDS>)"}});
        return true;
    }();
    (void)written;
}

ItemVOPtr Stone(int index, int cell, int seed) {
    auto stone = std::make_shared<ItemVO>();
    stone->index = index;
    stone->itemId = StoneOf(cell);
    stone->subType = cell;
    stone->num = 1;
    stone->IsColorStone = seed % 3 == 0 ? 1 : 0;
    for (int a = 0; a < 4; ++a)
        stone->soulStoneAttrList.push_back({1 + (seed + a) % kAttributes, 10 + seed % 50, 0});
    stone->soulStoneSuitAffixList = {10 + seed % 4 + 1, 20 + (seed / 4) % 4 + 1};
    return stone;
}

// Worn stones in every cell and the bag's stones spread over the cells, none better than its worn
// one, so that every cell is walked to the end; the cells at levels 0 to 15, the suits at stage 1.
struct Client {
    host::ManualClock clock;
    host::Engine engine{clock};
    BenchFacade facade;
    SoulStoneProxy* model = nullptr;
    Client() {
        WriteTables();
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<SoulStoneProxy>());
        RoleInfoProxy& role = *facade.RetrieveProxy<RoleInfoProxy>();
        role.roleBaseInfo().clan = 2;
        role.roleBaseInfo().level = 70;
        ItemProxy& items = *facade.RetrieveProxy<ItemProxy>();
        for (int cell = 1; cell <= kCells; ++cell) {
            ItemVOPtr worn = Stone(4000 + cell, cell, 49);
            for (EquipmentAttributeVO& attribute : worn->soulStoneAttrList) attribute.attrValue = 1000;
            items.equip_soulStoneList.push_back(worn);
        }
        for (int i = 0; i < kBagStones; ++i) items.parcel_itemList.push_back(Stone(i + 1, i % kCells + 1, i));
        model = facade.RetrieveProxy<SoulStoneProxy>();
        for (SoulStoneCellVO& cell : model->SoulStoneCellList())
            cell.SoulStoneCellLevel = cell.SoulStoneCellId - 1;
        for (SoulStoneSuitStageVO& suit : model->SoulStoneSuitStageInfoList()) suit.Stage = 1;
    }
};

void BM_RedPointAfterABagUpdate(benchmark::State& state) {
    Client client;
    for (auto _ : state) {
        client.model->UpdateRedPoint();
        benchmark::DoNotOptimize(client.model->haveRedPoint);
    }
    if (client.model->haveRedPoint) state.SkipWithError("a bag stone beat its worn one");
}
BENCHMARK(BM_RedPointAfterABagUpdate);

// The same sums: every stone's attributes by its clan factor, its affixes' power at stage 1, its
// cell's bonus and its colour, with the factors, powers and bonuses read once before.
void BM_PowerSumsWithFactorsParsedOnce(benchmark::State& state) {
    Client client;
    const ItemProxy& items = *client.facade.RetrieveProxy<ItemProxy>();
    std::map<std::int32_t, float> factor;
    for (int a = 1; a <= kAttributes; ++a) factor[a] = static_cast<float>(a + 1);
    std::map<std::int32_t, float> affixPower;
    for (int suit = 1; suit <= 4; ++suit)
        for (int part = 1; part <= 4; ++part) affixPower[suit * 10 + part] = 20;
    std::vector<float> bonus(kCells + 1);
    for (int cell = 1; cell <= kCells; ++cell) bonus[static_cast<std::size_t>(cell)] = 0.3f * (cell - 1) + 1;
    const auto power = [&](const ItemVO& stone) {
        float sum = 0;
        for (const EquipmentAttributeVO& attribute : stone.soulStoneAttrList)
            sum += factor[attribute.attrKey] * static_cast<float>(attribute.attrValue);
        float affixes = 0;
        for (const std::int32_t affix : stone.soulStoneSuitAffixList) affixes += affixPower[affix];
        const float colour = stone.IsColorStone == 1 ? 1.25f : 1;
        return static_cast<std::int32_t>(affixes +
                                         bonus[static_cast<std::size_t>(stone.subType)] * colour * sum);
    };
    for (auto _ : state) {
        bool lit = false;
        for (int cell = 1; cell <= kCells; ++cell) {
            const std::int32_t worn = power(*items.equip_soulStoneList[static_cast<std::size_t>(cell - 1)]);
            for (const ItemVOPtr& stone : items.parcel_itemList)
                if (stone->subType == cell && power(*stone) > worn) lit = true;
        }
        benchmark::DoNotOptimize(lit);
    }
}
BENCHMARK(BM_PowerSumsWithFactorsParsedOnce);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_RedPointAfterABagUpdate", "BM_PowerSumsWithFactorsParsedOnce"}});
}
