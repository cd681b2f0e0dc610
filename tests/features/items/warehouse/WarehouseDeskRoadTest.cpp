// The warehouse page's requests through the client's network manager to the realm's item desk on
// 127.0.0.1, and the desk's answers back into the page: a double tap stores, the tip's button takes
// out, a full bag holds a take-out back, the warehouse sort and a cell purchase.

#include "WarehouseFixture.h"

#include <chrono>
#include <thread>

#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "features/items/model/ItemMessage.h"
#include "host/widgets/UiDriver.h"
#include "realm/items/ItemDesk.h"
#include "realm/net/GameServer.h"
#include "ui/tips/PopTips.h"

namespace warehouse_test {
namespace {

realm::ItemDesk::Item Record(std::int32_t index, std::int32_t itemId, std::int32_t num = 1) {
    realm::ItemDesk::Item item;
    item.index = index;
    item.itemId = itemId;
    item.num = num;
    return item;
}

// Potions and odds and ends in the bag, a second stack of potions stored.
std::vector<realm::ItemDesk::Item> Held() {
    return {Record(1, 200011, 3), Record(2, 200099), Record(2001, 200011, 5)};
}

class WarehouseDeskRoadTest : public WarehouseTest {
protected:
    void SetUp() override {
        WarehouseTest::SetUp();
        Facade();
        CommandManager::ResetForTests();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        // The client may report the connection before the server has taken it.
        ASSERT_TRUE(server.WaitForConnections(
            1, std::chrono::duration_cast<std::chrono::milliseconds>(login_test::kPatience)));
        const CommandManager::Registration decoders[] = {&Message::ItemMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        desk.AttachTo(server);
        // What the desk tells at a role login.
        ASSERT_TRUE(server.Send(realm::ItemDesk::Cells(ProtocolOut::CMD_BAG_UNLOCK, 40, 2)));
        ASSERT_TRUE(server.Send(realm::ItemDesk::Cells(ProtocolOut::CMD_ITEM_STORE_OPEN, 12, 0)));
        ASSERT_TRUE(server.Send(realm::ItemDesk::ItemList(Held())));
        ASSERT_TRUE(FramesUntil([] { return Items().m_itemList.size() == 3 && Items().storeBagNum == 12; }));
    }
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        WarehouseTest::TearDown();
    }
    // The framed requests of a command the realm received, once count of them arrived.
    std::vector<realm::Bytes> Requests(std::int32_t commandId, std::size_t count) {
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                for (const realm::Bytes& payload : received) seen += realm::CommandIdOf(payload) == commandId;
                return seen >= count;
            },
            login_test::kPatience);
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : server.ReceivedWithId(commandId))
            framed.push_back(realm::Frame(payload));
        return framed;
    }

    realm::GameServer server;
    realm::ItemDesk desk{Held()};
};

TEST_F(WarehouseDeskRoadTest, ADoubleTapStoresTheTipTakesOutAndAFullBagOnlyTips) {
    ASSERT_TRUE(OpenWarehouse());
    EXPECT_EQ(Shown(BagGrid()), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Shown(StoreGrid()), std::vector<std::int32_t>{2001});

    // A double tap on the potions of cell 1: the store request at once, no tip.
    ASSERT_TRUE(host::UiDriver::MultiClick(BagCellPath(200011), 2).reached);
    EXPECT_EQ(Requests(ProtocolIn::CMD_ITEM_BAG_TO_STORE, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x5E, 0x1B, 0x01, 0x00, 0x00, 0x00}}));
    ASSERT_TRUE(FramesUntil([] {
        return Shown(StoreGrid()) == std::vector<std::int32_t>{2001, 2002};
    })) << "the realm's answer: the record at warehouse cell 2002";
    ASSERT_TRUE(FramesUntil([] { return Shown(BagGrid()) == std::vector<std::int32_t>{2}; }));
    EXPECT_EQ(Page().View()->warehouseTitle->text, "Warehouse(2/12)");
    EXPECT_EQ(Page().View()->parcelCapacity->text, "1/40");
    EXPECT_FALSE(PropTip::IsActivated());
    EXPECT_EQ(Count(N::SHOW_IN_WAREHOUSE), 0u);

    // A single tap on the warehouse's first cell opens its tip after half a second; its button
    // takes the stack out to the bag's first free cell.
    Frames(30);
    ASSERT_TRUE(host::UiDriver::Click(FirstStoreCellPath()).reached);
    ASSERT_TRUE(FramesUntil([] { return PropTip::IsShown(); }));
    ASSERT_TRUE(host::UiDriver::Click(TipButtonPath()).reached);
    EXPECT_EQ(Requests(ProtocolIn::CMD_ITEM_STORE_TO_BAG, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x5F, 0x1B, 0xD1, 0x07, 0x00, 0x00}}));
    ASSERT_TRUE(FramesUntil([] { return Shown(StoreGrid()) == std::vector<std::int32_t>{2002}; }));
    ASSERT_NE(Items().GetItemByIndex(1), nullptr);
    EXPECT_EQ(Items().GetItemByIndex(1)->num, 5);

    // With as many cells as records the bag is full: a take-out only tips, nothing goes out; the
    // warehouse sort behind it arrives alone.
    ASSERT_TRUE(server.Send(realm::ItemDesk::Cells(ProtocolOut::CMD_BAG_UNLOCK, 2, 2)));
    ASSERT_TRUE(FramesUntil([] { return Items().bagNum == 2; }));
    PopTips::ResetForTests();
    Frames(30);
    ASSERT_TRUE(host::UiDriver::MultiClick(FirstStoreCellPath(), 2).reached);
    EXPECT_EQ(Tips(), std::vector<std::string>{"包裹已满，请先清理包裹。"});
    ASSERT_TRUE(host::UiDriver::Click(std::string(kPage) + "/WarehouseModular/ArrangementBtn").reached);
    EXPECT_EQ(Requests(ProtocolIn::CMD_ITEM_SORT_STORE, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x66, 0x1B}}));
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_ITEM_STORE_TO_BAG).size(), 1u);
    ASSERT_TRUE(FramesUntil([] { return Shown(StoreGrid()) == std::vector<std::int32_t>{2001}; }))
        << "sorted to the first cell";
}

TEST_F(WarehouseDeskRoadTest, ABoughtCellsAnswerGrowsTheGridByFour) {
    ASSERT_TRUE(OpenWarehouse());
    EXPECT_EQ(StoreGrid().totalCount, 16);
    // What the purchase pop-up raises once the player confirms.
    Say(N::SEND_WAREHOUSE_CELL_UNLOCK);
    EXPECT_EQ(Requests(ProtocolIn::CMD_ITEM_STORE_OPEN, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x67, 0x1B}}));
    ASSERT_TRUE(FramesUntil([] { return Items().storeBagNum == 16; }));
    EXPECT_EQ(Items().wareHouseOpenCount, 1);
    EXPECT_EQ(StoreGrid().totalCount, 20);
    EXPECT_EQ(Page().View()->warehouseTitle->text, "Warehouse(1/16)");
    EXPECT_EQ(Tips(), std::vector<std::string>{"解锁仓库成功！"});

    // Past 24 cells the three prices sell none; the realm stops at its own most, 28, and leaves a
    // further purchase unanswered.
    for (int purchase = 2; purchase <= 4; ++purchase) Say(N::SEND_WAREHOUSE_CELL_UNLOCK);
    ASSERT_TRUE(FramesUntil([] { return Items().storeBagNum == realm::ItemDesk::kWarehouseMostCells; }));
    EXPECT_EQ(StoreGrid().totalCount, 28) << "no locked cells";
    EXPECT_EQ(LockedCells(StoreGrid()), 0);
    Say(N::SEND_WAREHOUSE_CELL_UNLOCK);
    Say(N::SEND_SORTWAREHOUSE);
    ASSERT_EQ(Requests(ProtocolIn::CMD_ITEM_SORT_STORE, 1).size(), 1u);
    ASSERT_TRUE(FramesUntil([] { return Shown(StoreGrid()) == std::vector<std::int32_t>{2001}; }));
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_ITEM_STORE_OPEN).size(), 5u);
    EXPECT_EQ(Items().storeBagNum, 28);
    EXPECT_EQ(Items().wareHouseOpenCount, 4);
}

}  // namespace
}  // namespace warehouse_test
