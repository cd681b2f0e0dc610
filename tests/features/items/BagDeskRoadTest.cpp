// The realm's answers to the bag's own requests, over the loopback: a cell purchase, the sort and
// emptying the temporary bag.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "ItemsFixture.h"
#include "core/net/ProtocolIn.h"
#include "features/items/model/ItemCommand.h"
#include "features/items/model/ItemMessage.h"
#include "realm/items/ItemDesk.h"

namespace items_test {
namespace {

realm::ItemDesk::Item Record(std::int32_t index, std::int32_t itemId) {
    realm::ItemDesk::Item item;
    item.index = index;
    item.itemId = itemId;
    item.num = 1;
    return item;
}

// Three bag records with a gap before the last and two in the temporary bag.
std::vector<realm::ItemDesk::Item> Held() {
    return {Record(1, 200011), Record(2, 105148), Record(5, 200099), Record(1001, 200011),
            Record(1002, 200099)};
}

class BagDeskRoadTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        for (const char* name : {N::SEND_SORTPARCE, N::SEND_BAGPACK_GETALL})
            capture->RegisterCommand<ItemCommand>(name);
        Connect();
        const CommandManager::Registration decoders[] = {&Message::ItemMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        desk.AttachTo(server);
        ASSERT_TRUE(server.Send(realm::ItemDesk::ItemList(Held())));
        ASSERT_TRUE(FramesUntil([&] { return items->m_itemList.size() == 5; }));
    }
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    realm::ItemDesk desk{Held()};
};

TEST_F(BagDeskRoadTest, ThePurchaseTheSortAndTakingAllComeBackAsCellsAndRecords) {
    items->SendOpenBagNum();
    EXPECT_EQ(Requests(ProtocolIn::CMD_BAG_UNLOCK, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x5B, 0x1B}}));
    ASSERT_TRUE(FramesUntil([&] { return items->bagNum == realm::ItemDesk::kBagCells + 5; }));

    capture->SendNotification(N::SEND_SORTPARCE);
    EXPECT_EQ(Requests(ProtocolIn::CMD_ITEM_SORT, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x5D, 0x1B}}));
    ASSERT_TRUE(FramesUntil([&] { return !items->GetItemByIndex(5) && items->GetItemByIndex(3); }));

    // The two temporary records take cells 4 and 5; their temporary cells are deleted.
    capture->SendNotification(N::SEND_BAGPACK_GETALL);
    EXPECT_EQ(Requests(ProtocolIn::CMD_TMP_ITEM_FETCHALL, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x71, 0x1B}}));
    ASSERT_TRUE(FramesUntil([&] { return items->getTempBagitemList().empty(); }));
    ASSERT_NE(items->GetItemByIndex(4), nullptr);
    EXPECT_EQ(items->GetItemByIndex(4)->itemId, 200011);
    EXPECT_EQ(items->GetItemByIndex(5)->itemId, 200099);
    EXPECT_EQ(items->GetParcelItemList().size(), 5u);
}

}  // namespace
}  // namespace items_test
