// The realm's answers to the bag's own requests, over the loopback: a cell purchase, the sort,
// emptying the temporary bag, and the actions on a chosen record (sale, decompose, merge).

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
namespace bag_desk_road_test {
namespace {

// Checks what the desk does with bag requests by comparing the bytes the client sends and the
// records it ends up with. Both fixtures give the desk a list when it is built and send the client
// the same list, so the two sides start equal; a request then changes the desk, and its answers
// bring the client into line. Record fills the fields all the items need, and Piece and Stack
// build on it. Within a test the order matters, since later steps rely on cells that earlier ones
// moved or emptied.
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
        // The sort and taking all are started by notifications, which ItemCommand turns into
        // requests. The purchase is called on the model and needs no command.
        for (const char* name : {N::SEND_SORTPARCE, N::SEND_BAGPACK_GETALL})
            capture->RegisterCommand<ItemCommand>(name);
        Connect();
        const CommandManager::Registration decoders[] = {&Message::ItemMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        desk.AttachTo(server);
        // Sent after the connection and the decoders are ready, so that the client can receive and
        // decode the list. The wait below keeps a test from starting on a half-filled bag.
        ASSERT_TRUE(server.Send(realm::ItemDesk::ItemList(Held())));
        ASSERT_TRUE(FramesUntil([&] { return items->m_itemList.size() == 5; }));
    }
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            // A frame is run before the first look, so even a condition that already holds costs
            // one step. On a timeout the answer is false, with no further look.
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
    // The first four bytes are the length, high byte first, and count the two id bytes. The id
    // follows low byte first: 0x1B5B is 7003.
    EXPECT_EQ(Requests(ProtocolIn::CMD_BAG_UNLOCK, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x5B, 0x1B}}));
    // One purchase is expected to leave the client with five cells more than kBagCells.
    ASSERT_TRUE(FramesUntil([&] { return items->bagNum == realm::ItemDesk::kBagCells + 5; }));

    capture->SendNotification(N::SEND_SORTPARCE);
    EXPECT_EQ(Requests(ProtocolIn::CMD_ITEM_SORT, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x5D, 0x1B}}));
    // The sort closes the gap at cells 3 and 4, so the record in cell 5 moves to cell 3. Both
    // halves are awaited, since the old cell's removal and the new cell's record may be seen in
    // different frames.
    ASSERT_TRUE(FramesUntil([&] { return !items->GetItemByIndex(5) && items->GetItemByIndex(3); }));

    // The two temporary records take cells 4 and 5; their temporary cells are deleted.
    capture->SendNotification(N::SEND_BAGPACK_GETALL);
    EXPECT_EQ(Requests(ProtocolIn::CMD_TMP_ITEM_FETCHALL, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x71, 0x1B}}));
    ASSERT_TRUE(FramesUntil([&] { return items->getTempBagitemList().empty(); }));
    // The wait above looks at the temporary bag alone, so the records in cells 4 and 5 must have
    // arrived by the time it is empty.
    ASSERT_NE(items->GetItemByIndex(4), nullptr);
    EXPECT_EQ(items->GetItemByIndex(4)->itemId, 200011);
    EXPECT_EQ(items->GetItemByIndex(5)->itemId, 200099);
    // Three records from the bag and two from the temporary bag, so none was lost or doubled.
    EXPECT_EQ(items->GetParcelItemList().size(), 5u);
}

}  // namespace
}  // namespace bag_desk_road_test
}  // namespace items_test

namespace items_test {
namespace bag_desk_road_test {
namespace {

// The type and slot mark the record as equipment, which is what the sale test relies on: a Stack
// sets neither and is refused.
realm::ItemDesk::Item Piece(std::int32_t index, std::int32_t itemId, std::int32_t locked = 0) {
    realm::ItemDesk::Item item = Record(index, itemId);
    item.type = 2;
    item.slot = 1;
    item.locked = locked;
    return item;
}

// The same item id and a shared maximum of 99 make the stacks candidates for one merge; bind is
// what keeps a stack out of it.
realm::ItemDesk::Item Stack(std::int32_t index, std::int32_t num, std::int32_t bind = 0) {
    realm::ItemDesk::Item item = Record(index, 200011);
    item.num = num;
    item.max = 99;
    item.bind = bind;
    return item;
}

// Pieces to sell and decompose, one locked, and stacks of one item, one of them bound.
std::vector<realm::ItemDesk::Item> Actions() {
    return {Piece(1, 300101), Piece(2, 300201), Piece(3, 500001, 1), Stack(4, 60),
            Stack(5, 70),     Stack(6, 50),     Stack(7, 5, 1)};
}

// Works like the fixture above but with records suited to single-cell actions. No commands are
// registered because the tests call the model's send methods directly.
class BagActionsDeskTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        Connect();
        const CommandManager::Registration decoders[] = {&Message::ItemMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        desk.AttachTo(server);
        ASSERT_TRUE(server.Send(realm::ItemDesk::ItemList(Actions())));
        ASSERT_TRUE(FramesUntil([&] { return items->m_itemList.size() == 7; }));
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
    realm::ItemDesk desk{Actions()};
};

TEST_F(BagActionsDeskTest, SaleAndDecomposeEmptyAnUnlockedPieceAndLeaveALockedOne) {
    items->SendSellItem(1);
    EXPECT_EQ(Requests(ProtocolIn::CMD_EQUIP_SELL, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x6F, 0x1B, 0x01, 0x00, 0x00, 0x00}}));
    // The client's cell empties through the desk's answer, so this wait covers the whole way there
    // and back.
    ASSERT_TRUE(FramesUntil([&] { return !items->GetItemByIndex(1); }));
    // The locked piece first: no answer, so the later decompose's delete is the first to come.
    items->SendBreakItem(3);
    items->SendBreakItem(2);
    // The locked piece's request does go out: the refusal is the desk's, not the client's.
    EXPECT_EQ(Requests(ProtocolIn::CMD_EQUIP_BREAK, 2),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x70, 0x1B, 0x03, 0x00, 0x00, 0x00},
                                         {0x00, 0x00, 0x00, 0x06, 0x70, 0x1B, 0x02, 0x00, 0x00, 0x00}}));
    ASSERT_TRUE(FramesUntil([&] { return !items->GetItemByIndex(2); }));
    EXPECT_TRUE(items->GetItemByIndex(3)) << "a locked piece stays";
    // A stack is no piece to sell.
    items->SendSellItem(4);
    items->SendSellItem(3);
    // The count runs from the start of the test: the sale of cell 1 and the two just sent make
    // three. The call is there for the wait, and its result is not used.
    Requests(ProtocolIn::CMD_EQUIP_SELL, 3);
    // Serves as a marker behind the two refused sales. Once cell 7 is gone the desk has dealt with
    // the earlier requests too, so finding cells 4 and 3 still filled means they were refused and
    // not merely unanswered.
    items->SendDeleteItem(7);
    ASSERT_TRUE(FramesUntil([&] { return !items->GetItemByIndex(7); }));
    EXPECT_TRUE(items->GetItemByIndex(4));
    EXPECT_TRUE(items->GetItemByIndex(3));
}

TEST_F(BagActionsDeskTest, AMergeFillsTheNamedStackThenTheOthersByCellAndLeavesTheBoundOne) {
    // Cell 5 is named although cell 4 comes first, which shows that the named stack is filled
    // before the lower cell.
    items->SendMergeItem(5);
    EXPECT_EQ(Requests(ProtocolIn::CMD_ITEM_MERGE, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x72, 0x1B, 0x05, 0x00, 0x00, 0x00}}));
    // 180 in all: 99 in cell 5, the other 81 in cell 4; cell 6 empties, the bound stack stays.
    ASSERT_TRUE(FramesUntil([&] { return !items->GetItemByIndex(6); }));
    // The pointers are checked before they are read below, so a missing record ends the test with
    // a failure instead of a crash.
    ASSERT_TRUE(items->GetItemByIndex(5) && items->GetItemByIndex(4) && items->GetItemByIndex(7));
    EXPECT_EQ(items->GetItemByIndex(5)->num, 99);
    EXPECT_EQ(items->GetItemByIndex(4)->num, 81);
    EXPECT_EQ(items->GetItemByIndex(7)->num, 5);
    const auto held = desk.Held();
    // Seven records less the emptied cell 6. The desk's own list is counted, as the checks above
    // saw only the client's.
    EXPECT_EQ(held.size(), 6u);
}

}  // namespace
}  // namespace bag_desk_road_test
}  // namespace items_test
