// The soul-stone model through the client as the executable builds it against the realm on
// 127.0.0.1: the realm's cells, luck, suits and stones arrive at entry; a better bag stone lights
// the red point and the item tip's power is the model's; wearing it swaps it with the worn one; a
// scripted failed melting raises the luck, the next one fills the hole and clears it; an
// upgrade raises the lowest cell.

#include "ClientWorldRoad.h"

#include <vector>

#include "core/records/ItemVO.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemTipSeams.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "realm/items/ItemDesk.h"
#include "realm/soulstone/SoulStoneDesk.h"

namespace world_road {
namespace soul_stone_road_test {
namespace {

constexpr std::int32_t kWornCell1 = 4001;

realm::SoulStoneDesk::Config OneFailure() {
    realm::SoulStoneDesk::Config config = realm::SoulStoneDesk::Demo();
    config.meltFailures = 1;
    return config;
}

class SoulStoneRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        items.AttachTo(server);
        stones.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        ASSERT_TRUE(FramesUntil([] {
            SoulStoneProxy* model = SoulStoneProxy::Current();
            ItemProxy* bag = ItemProxy::Current();
            return model && bag && model->getSoulStoneCellVoById(1)->SoulStoneCellLevel == 2 &&
                   bag->GetItemByIndex(kWornCell1) && bag->getSoulStonList(1).size() == 3;
        })) << AllSaid();
    }
    static SoulStoneProxy& Model() { return *SoulStoneProxy::Current(); }
    static ItemVOPtr BagStone(std::int32_t itemId) {
        for (const ItemVOPtr& stone : ItemProxy::Current()->getSoulStonList(1))
            if (stone->itemId == itemId) return stone;
        return nullptr;
    }
    bool Asked(std::int32_t commandId) const {
        for (const realm::SoulStoneDesk::Request& request : stones.Requests())
            if (request.commandId == commandId) return true;
        return false;
    }

    realm::ItemDesk items{realm::ItemDesk::Demo()};
    realm::SoulStoneDesk stones{items, OneFailure()};
};

TEST_F(SoulStoneRoad, TheRealmsStonesFillTheModelAndItsRequestsComeBackAsItemsAndAnswers) {
    SoulStoneProxy& model = Model();
    EXPECT_EQ(model.getSoulStoneCellVoById(6)->SoulStoneCellLevel, 1);
    EXPECT_EQ(model.luckPoint, 20);
    ASSERT_TRUE(FramesUntil([&] { return model.getAffixPointById(3001) == 4; })) << AllSaid();
    EXPECT_EQ(model.getSoulStoneSuitStageLvBySuitID(301), 1);
    const ItemVOPtr worn = ItemProxy::Current()->GetItemByIndex(kWornCell1);
    EXPECT_EQ(worn->soulStoneSuitAffixList, (std::vector<std::int32_t>{3001, 0}));
    // The tip's power is the model's: (100 + 40 weighed by the clan) at cell level 2 and the
    // affix of a stage-1 suit.
    EXPECT_EQ(ItemTipSeams::SoulStonePower(*worn), model.GetSoulStonePower(worn.get(), false));
    EXPECT_GT(ItemTipSeams::SoulStonePower(*worn), 0);
    EXPECT_FLOAT_EQ(ItemTipSeams::SoulStoneIncrease(*worn), 1.6f);

    // The better stone in the bag lights the point.
    model.UpdateRedPoint();
    EXPECT_TRUE(model.haveRedPoint);

    // Wearing it: the two swap places.
    const ItemVOPtr better = BagStone(400102);
    ASSERT_NE(better, nullptr);
    const std::int32_t bagIndex = better->index;
    model.SendEquipSoulStone(bagIndex);
    ASSERT_TRUE(FramesUntil([&] {
        const ItemVOPtr now = ItemProxy::Current()->GetItemByIndex(kWornCell1);
        const ItemVOPtr back = ItemProxy::Current()->GetItemByIndex(bagIndex);
        return now && now->itemId == 400102 && back && back->itemId == 400101;
    })) << AllSaid();

    // The first melting fails as scripted and raises the luck; the second fills hole 2.
    model.SendMeltingRequest(kWornCell1, 3003, 2);
    ASSERT_TRUE(FramesUntil([&] { return model.luckPoint == 30; })) << AllSaid();
    model.SendMeltingRequest(kWornCell1, 3003, 2);
    ASSERT_TRUE(FramesUntil([&] {
        const ItemVOPtr now = ItemProxy::Current()->GetItemByIndex(kWornCell1);
        return model.luckPoint == 0 && now->soulStoneSuitAffixList == std::vector<std::int32_t>{3002, 3003};
    })) << AllSaid();

    // An upgrade raises the lowest cell: cell 2, from 0.
    model.SendUpgradeRequest();
    ASSERT_TRUE(FramesUntil([&] { return model.getSoulStoneCellVoById(2)->SoulStoneCellLevel == 1; }))
        << AllSaid();
    EXPECT_TRUE(Asked(7102));
}

}  // namespace
}  // namespace soul_stone_road_test
}  // namespace world_road
