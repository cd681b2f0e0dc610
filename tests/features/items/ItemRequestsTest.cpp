// The item requests as the realm receives them, and the road of an item use by its sub type.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "core/net/ProtocolIn.h"
#include "features/items/model/ItemCommand.h"

namespace items_test {
namespace {

// Tests send a notification through capture, ItemCommand turns it into requests, and the server
// end keeps the payloads it received for comparison. A notification whose name is not registered
// here would reach no command and send nothing.
class ItemRequestsTest : public ItemsTest {
protected:
    // The base set-up goes first because registration already uses capture; the connection is made
    // last, with all commands in place.
    void SetUp() override {
        ItemsTest::SetUp();
        for (const char* name :
             {N::SEND_USER_ITEM, N::DELETE_ITEM, N::SEND_SORTPARCE, N::SEND_ITEM_CELL_UNLOCK,
              N::SEND_ITEM_EQUIP, N::SEND_ITEM_UNEQUIP, N::SEND_IN_WAREHOUSE, N::SEND_REMOVE_WAREHOUSE,
              N::SEND_EQUIPMENT_LOCK, N::SEND_EQUIPMENT_UNLOCK, N::SEND_WAREHOUSE_CELL_UNLOCK,
              N::SEND_SORTWAREHOUSE, N::SEND_BAGPACK_GETALL, N::SEND_SELL_ITEM, N::SEND_BREAK_ITEM})
            capture->RegisterCommand<ItemCommand>(name);
        Connect();
    }
    // An index of -1 leaves it to the command to find a bag record of the item; any other index
    // names the cell to use.
    void Use(std::int32_t itemId, std::int32_t count, std::int32_t index) {
        capture->SendNotification(N::SEND_USER_ITEM, UserItemVo{itemId, count, index});
    }
};

// 7004: the cell, one item, the item id as int64; the whole count at once only for a cheat book.
TEST_F(ItemRequestsTest, EachItemUsedIsOneRequestButACheatBookGoesAtOnce) {
    // The frame length is big-endian and the fields are little-endian: 0x12 = 18 = 2 for the id +
    // 4 for the cell + 4 for the count + 8 for the item id, and 5C 1B is 7004. Five uses of 200011
    // give five frames with count 1 for cell 12, while 200033 gives one frame with count 5 for
    // cell 13.
    items->UpateItem({Item(2001, 200011), Item(12, 200011, 9), Item(13, 200033, 9)});
    Use(200011, 5, -1);  // the first bag record, not the warehouse's
    Use(200033, 5, 13);
    const realm::Bytes one{0x00, 0x00, 0x00, 0x12, 0x5C, 0x1B, 0x0C, 0x00, 0x00, 0x00, 0x01,
                           0x00, 0x00, 0x00, 0x4B, 0x0D, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00};
    const realm::Bytes cheat{0x00, 0x00, 0x00, 0x12, 0x5C, 0x1B, 0x0D, 0x00, 0x00, 0x00, 0x05,
                             0x00, 0x00, 0x00, 0x61, 0x0D, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(Requests(ProtocolIn::CMD_ITEM_USE, 6),
              (std::vector<realm::Bytes>{one, one, one, one, one, cheat}));
}

TEST_F(ItemRequestsTest, UsesAreRefusedWithTheirTipsBeforeAnythingIsSent) {
    PopTips::ResetForTests();
    // The only copy lies in the warehouse, and a use with index -1 searches the bag alone, so the
    // item counts as missing.
    items->UpateItem({Item(2001, 200011)});
    Use(200011, 1, -1);  // only a warehouse copy
    role->roleBaseInfo().level = 29;
    Use(200030, 1, 3);
    // One cell and one record make the bag full. That stops 200016 but not 200030, which is sent
    // further down with the bag still full, so the room check applies to some items only.
    items->bagNum = 1;
    items->UpateItem({Item(1, 200099)});
    Use(200016, 1, 3);  // the bag is full: refused before the level
    Use(123456, 1, 3);  // no row: nothing
    EXPECT_EQ(Tips(),
              (std::vector<std::string>{"该道具不存在", "需要等级30级才可使用", "包裹已满，请先清理包裹。"}));
    // Level 30 itself is enough. The single request also proves that the four refused uses sent
    // nothing.
    role->roleBaseInfo().level = 30;
    Use(200030, 1, 3);
    EXPECT_EQ(Requests(ProtocolIn::CMD_ITEM_USE, 1).size(), 1u);
}

TEST_F(ItemRequestsTest, TheCellNotificationsBecomeTheirRequests) {
    // Taking an item out of the warehouse is refused without bag room, so without these ten cells
    // one of the fourteen requests would be missing.
    items->bagNum = 10;
    for (const char* name : {N::DELETE_ITEM, N::SEND_ITEM_EQUIP, N::SEND_ITEM_UNEQUIP, N::SEND_IN_WAREHOUSE,
                             N::SEND_REMOVE_WAREHOUSE, N::SEND_EQUIPMENT_LOCK, N::SEND_EQUIPMENT_UNLOCK,
                             N::SEND_SELL_ITEM, N::SEND_BREAK_ITEM})
        capture->SendNotification(name, std::int32_t{3001});
    for (const char* name : {N::SEND_SORTPARCE, N::SEND_ITEM_CELL_UNLOCK, N::SEND_WAREHOUSE_CELL_UNLOCK,
                             N::SEND_SORTWAREHOUSE, N::SEND_BAGPACK_GETALL})
        capture->SendNotification(name);
    capture->SendNotification(N::SEND_ITEM_EQUIP,
                              std::string("3001"));  // no cell index: logged, nothing sent
    // The requests arrive over a connection, so the test waits for nine with a cell index and five
    // without. The ids checked next stand in the order in which the notifications were sent.
    server.WaitUntil([](const std::vector<realm::Bytes>& received) { return received.size() >= 14; },
                     kPatience);
    std::vector<std::int32_t> ids;
    for (const realm::Bytes& payload : server.Received())
        if (const auto id = realm::CommandIdOf(payload)) ids.push_back(*id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{7001, 7008, 7009, 7006, 7007, 7012, 7013, 7023, 7024, 7005,
                                              7003, 7015, 7014, 7025}));
    // Length 6 is the two-byte id 7008 (60 1B) and the four-byte cell 3001 (B9 0B 00 00).
    EXPECT_EQ(realm::Frame(server.ReceivedWithId(ProtocolIn::CMD_ITEM_EQUIP).at(0)),
              (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0x60, 0x1B, 0xB9, 0x0B, 0x00, 0x00}));
}

// The cell count is still 0 here, so even an empty bag has no room and the tip replaces the
// request.
TEST_F(ItemRequestsTest, TakingOutOfTheWarehouseNeedsBagRoom) {
    PopTips::ResetForTests();
    capture->SendNotification(N::SEND_REMOVE_WAREHOUSE, std::int32_t{2001});
    EXPECT_EQ(Tips(), (std::vector<std::string>{"包裹已满，请先清理包裹。"}));
}

// What a use does by the item's sub type: a plain use, a screen, a tip or nothing.
TEST_F(ItemRequestsTest, EverySubTypeTakesItsRoad) {
    // One sub type and all it should cause, in order: notifications first, then tips. A plain use
    // is a request and not a notification, so the loop puts "use" at the front itself once the
    // server has received it.
    struct Case {
        std::int32_t subType;
        std::vector<std::string> heard;  // "use" for the plain use, "tip:..." for a tip
    };
    const std::string use = "use";
    const std::vector<Case> cases = {
        {0, {use}},
        {1, {N::ROLE_ATTRIBUTE_TAB_SHOW}},
        {2, {N::ROLE_ATTRIBUTE_TAB_SHOW}},
        {3, {N::EQUIPMAKEVIEW_OPEN}},
        {4, {N::EQUIPMAKEVIEW_OPEN}},
        {5, {"tip:进入随机强化界面"}},
        {6, {"tip:进入熔铸界面"}},
        {7, {use}},  // no hero in the world
        {8, {use}},
        {9, {use}},
        {10, {"tip:当前部位没有装备，无法使用"}},
        {11, {use}},
        {12, {N::OPEN_ITEM_COMPOSE_VIEW}},
        {13, {N::OPEN_TOVAN_SOMEONE_TAB}},
        {14, {N::OPEN_TOVAN_SOMEONE_TAB}},
        {15, {N::OPEN_TOVAN_SOMEONE_TAB}},
        {16, {N::OPEN_TOVAN_SOMEONE_TAB}},
        {17, {N::ROLE_ATTRIBUTE_TAB_SHOW}},
        {18, {"tip:Gift"}},
        {19, {use}},
        {20, {N::ROLE_OPERATION_VIEW_OPEN_SEND_GIFTS_VIEW}},
        {21, {N::SHOW_SKILLS_UI, N::HIDE_QUICK_USE_VIEW}},
        {22, {N::SHOW_SKILLS_UI, N::HIDE_QUICK_USE_VIEW}},
        {23, {N::SHOW_SKILLS_UI}},
        {24, {N::RED_ENVELOPE_SEND_UI_OPEN}},
        {25, {N::USE_HMZQ}},
        {26, {N::CHAT_CHAT_HORN_SHOW}},
        {27, {N::OPEN_PERSONLUCKPANEL}},
        {28, {"tip:现在没有可找回的资源!"}},
        {29, {N::EQUIPMAKEVIEW_OPEN}},
        {30, {N::BAGPACK_CLOSE}},
        {31, {use}},
        {32, {N::ROLE_CONTROL_SWITCH_AUTO_BATTLE, N::DRESS_VIEW_OPEN}},
        {33, {use}},
        {34, {N::ROLE_OPERATION_VIEW_OPEN_SEND_GIFTS_VIEW}},
        {35, {}},
        {36, {use}},
        {37, {}},
        {38, {}},
        {39, {}},
        {40, {}},
        {41, {}},
        {42, {}},
        {43, {}},
        {44, {N::SHOPVIEW_OPEN}},
        {45, {use}},
        {46, {N::OPEN_CHANGENAMEVIEW}},
        {47, {N::OPEN_ITEM_COMPOSE_VIEW}},
        {48, {N::OPEN_TOVAN_SOMEONE_TAB}},
        {49, {use}},
        {99, {}},
        {100, {use}},
    };
    // Each case gets its own table row with id 700000 + sub type, so a new case needs no other
    // table entry.
    std::string rows;
    for (const Case& c : cases)
        rows += R"(<R id=")" + std::to_string(700000 + c.subType) + R"(" type="1" subType=")" +
                std::to_string(c.subType) + R"("/>)";
    WriteTables({{"NewItem", Records(rows)}});
    std::size_t uses = 0;
    for (const Case& c : cases) {
        // Notifications and tips of the previous case are cleared, so that each case is judged by
        // its own effects.
        Heard();
        PopTips::ResetForTests();
        // Counted before the use is sent; taken afterwards, the count could already include the
        // new request and the wait would run out.
        const std::size_t before = server.ReceivedWithId(ProtocolIn::CMD_ITEM_USE).size();
        Use(700000 + c.subType, 1, 5);
        std::vector<std::string> seen = Heard();
        for (const std::string& tip : Tips()) seen.push_back("tip:" + tip);
        if (!c.heard.empty() && c.heard.front() == use) {
            ++uses;
            EXPECT_TRUE(server.WaitUntil(
                [before](const std::vector<realm::Bytes>& received) {
                    // Adds 1 for each payload whose command id matches; a payload without an id
                    // compares unequal and adds 0.
                    std::size_t seen = 0;
                    for (const realm::Bytes& payload : received)
                        seen += realm::CommandIdOf(payload) == ProtocolIn::CMD_ITEM_USE;
                    return seen > before;
                },
                kPatience))
                << c.subType;
            seen.insert(seen.begin(), use);
        }
        EXPECT_EQ(seen, c.heard) << "sub type " << c.subType;
    }
    // Cases that expect no use are not waited for one by one, so the total is compared with the
    // number of expected uses.
    EXPECT_EQ(Requests(ProtocolIn::CMD_ITEM_USE, uses).size(), uses);
    // One request of another kind goes out during the run. The heard lists do not show it, as
    // requests raise no notification there.
    EXPECT_EQ(Requests(ProtocolIn::CMD_FIND_TREASURE, 1).size(), 1u);
}

}  // namespace
}  // namespace items_test
