// The realm's answer to the bulk sale and decompositions (7011), over the loopback: every unlocked
// bag piece of the group's quality goes, each with its delete; other pieces, locked ones and the
// warehouse stay.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "ItemsFixture.h"
#include "core/net/ProtocolIn.h"
#include "features/items/model/ItemMessage.h"
#include "realm/items/ItemDesk.h"

namespace items_test {
namespace bulk_break_desk_test {
namespace {

// Checks the bulk request by sending one group after another and comparing which cells are left on
// both sides. The pieces share an item id, type and slot, so only quality, lock and cell can
// decide what goes. The desk's list is read through HeldCells and the client's through its model,
// and both must agree with the expected cells after each request.
realm::ItemDesk::Item Piece(std::int32_t index, std::int32_t quality, std::int32_t locked = 0) {
    realm::ItemDesk::Item item;
    item.index = index;
    item.itemId = 300201;
    item.num = 1;
    item.type = 2;
    item.slot = 2;
    item.quality = quality;
    item.locked = locked;
    return item;
}

std::vector<realm::ItemDesk::Item> Held() {
    // Group 0 takes quality 1, group 1 quality 2 and group 2 quality 3. Cell 3 has the quality of
    // group 1 but is locked, and cell 2001 has that of group 0 but lies in the warehouse, so both
    // outlast every request.
    return {Piece(1, 1), Piece(2, 2), Piece(3, 2, 1), Piece(4, 3), Piece(5, 1), Piece(2001, 1)};
}

class BulkBreakDeskTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        Connect();
        const CommandManager::Registration decoders[] = {&Message::ItemMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        desk.AttachTo(server);
        ASSERT_TRUE(server.Send(realm::ItemDesk::ItemList(Held())));
        // Six records, the warehouse one included, must be in the client before the first request.
        ASSERT_TRUE(FramesUntil([&] { return items->m_itemList.size() == 6; }));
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
    std::vector<std::int32_t> HeldCells() const {
        std::vector<std::int32_t> cells;
        // Keeps the desk's own order, so comparing with a list of cells checks the order as well
        // as the members.
        for (const realm::ItemDesk::Item& item : desk.Held()) cells.push_back(item.index);
        return cells;
    }
    realm::ItemDesk desk{Held()};
};

TEST_F(BulkBreakDeskTest, EachGroupTakesItsUnlockedBagPiecesAndAnUnknownGroupNothing) {
    struct Case {
        std::uint8_t group;
        std::vector<std::int32_t> left;
    };
    // An unknown group takes nothing; a group asked again finds nothing left to take.
    const Case cases[] = {
        {3, {1, 2, 3, 4, 5, 2001}}, {0, {2, 3, 4, 2001}}, {1, {3, 4, 2001}}, {2, {3, 2001}}, {2, {3, 2001}}};
    std::size_t sent = 0;
    for (const Case& c : cases) {
        // The cast makes a failure print the group as a number; a std::uint8_t would be printed as
        // a character.
        SCOPED_TRACE(static_cast<int>(c.group));
        items->SendItemAllbreak(c.group);
        ++sent;
        // The request count grows over the loop, so back() is the request just sent. Its length is
        // 3: two id bytes and one for the group.
        EXPECT_EQ(Requests(ProtocolIn::CMD_ITEM_ALL_BREAK, sent).back(),
                  (realm::Bytes{0x00, 0x00, 0x00, 0x03, 0x63, 0x1B, c.group}));
        ASSERT_TRUE(FramesUntil([&] { return HeldCells() == c.left; }));
        // The size and the lookups below belong together: as many records as expected, with each
        // expected cell filled, leaves no room for an extra one.
        ASSERT_TRUE(FramesUntil([&] { return items->m_itemList.size() == c.left.size(); }));
        for (std::int32_t cell : c.left) EXPECT_NE(items->GetItemByIndex(cell), nullptr) << cell;
    }
}

}  // namespace
}  // namespace bulk_break_desk_test
}  // namespace items_test
