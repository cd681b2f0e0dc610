// The item model and an item use through the client as the executable builds it against the
// realm on 127.0.0.1: the realm's item desk tells the cells and the items at role login, the
// double-experience use goes out as 7004, and the realm's use answer reaches the HUD.

#include "ClientWorldRoad.h"

#include <memory>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/net/ProtocolIn.h"
#include "core/records/UserItemVo.h"
#include "features/items/model/ItemProxy.h"
#include "host/mvc/Mediator.h"
#include "realm/items/ItemDesk.h"

namespace world_road {
namespace {

// Notes each item-use success the facade delivers, as the HUD's centre mediator hears it.
class UseListener : public host::Mediator {
public:
    explicit UseListener(std::vector<std::int32_t>& heard) : host::Mediator("UseListener"), heard_(heard) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {NotificationConstant::USE_ITEM_SUCCESS};
    }
    void HandleNotification(const host::Notification& notification) override {
        if (const auto* id = std::any_cast<std::int32_t>(&notification.Body())) heard_.push_back(*id);
    }

private:
    std::vector<std::int32_t>& heard_;
};

class ItemUseRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        arrival = true;
        ClientWorldRoad::SetUp();
        desk.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    }
    static ItemProxy& Items() { return *GameFacade::Instance().RetrieveProxy<ItemProxy>(); }

    realm::ItemDesk desk{realm::ItemDesk::Demo()};
};

TEST_F(ItemUseRoad, TheItemsArriveAtLoginAndTheDoubleExperienceUseReachesTheRealmAndTheHud) {
    ASSERT_TRUE(FramesUntil([] { return Items().m_itemList.size() == 8; }));
    ItemProxy& items = Items();
    EXPECT_EQ(items.bagNum, realm::ItemDesk::kBagCells);
    EXPECT_EQ(items.openCount, realm::ItemDesk::kBagPurchases);
    EXPECT_EQ(items.storeBagNum, realm::ItemDesk::kWarehouseCells);
    EXPECT_EQ(items.GetParcelItemNumByID(105148), 7);
    EXPECT_EQ(items.getRoleEquip().size(), 2u);
    EXPECT_EQ(items.getTempBagitemList().size(), 1u);
    ASSERT_TRUE(items.getEquip_SoulStoneByType(1));
    EXPECT_EQ(items.getEquip_SoulStoneByType(1)->soulStoneAttrIdList,
              (std::vector<std::int32_t>{5, 7, 9, 12}));
    EXPECT_TRUE(items.getCanUnlockCell(false)) << "40 cells of 45 with four prices";

    std::vector<std::int32_t> heard;
    GameFacade::Instance().RegisterMediator(std::make_unique<UseListener>(heard));
    // What the double-experience panel's use button raises (the realm's level rows give no stock
    // to fill, so the panel itself would offer none): one pill from the first bag cell holding it.
    NotifyFacade(NotificationConstant::SEND_USER_ITEM, UserItemVo{105148, 1, -1});
    ASSERT_TRUE(server.WaitUntil(
        [](const std::vector<realm::Bytes>& received) {
            for (const realm::Bytes& payload : received)
                if (realm::CommandIdOf(payload) == ProtocolIn::CMD_ITEM_USE) return true;
            return false;
        },
        kPatience));
    // 7004: bag cell 1, one pill, the item id.
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_ITEM_USE).front(),
              (realm::Bytes{0x5C, 0x1B, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xBC, 0x9A, 0x01,
                            0x00, 0x00, 0x00, 0x00, 0x00}));
    ASSERT_TRUE(FramesUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, (std::vector<std::int32_t>{105148}));
    ASSERT_TRUE(FramesUntil([] { return Items().GetParcelItemNumByID(105148) == 6; })) << "the realm's 7000";
}

}  // namespace
}  // namespace world_road
