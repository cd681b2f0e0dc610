// The chamber of commerce over its table and the bag: the model's maps and the sellable bag
// items, its two answers at their edges, and the sell list's cells drawing, marking and announcing
// the selected item.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "base/log/DebugUtil.h"
#include "core/bus/MessagerMgr.h"
#include "core/constants/NotificationConstant.h"
#include "core/wire/ByteArray.h"
#include "features/shops/CommerceViewMessage.h"
#include "features/shops/CommerceViewProxy.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/commerce/LoopItem_CommerceView.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/util/Util_ZAD.h"

namespace commerce_sell_test {
namespace {

using N = NotificationConstant;

// Drives the chamber-of-commerce model and its sell cells against a three-row table and a bag held
// by the test. The fixture writes the table before it builds the facade, then fills two seams: one
// hands the test's bag to the model, the other records what the item cells are asked to draw.
// Server answers go in as bytes through the message decoders, and cells are drawn or clicked
// directly. What the model and cells tell the page is read back from the facade's heard record, so
// tests clear it before the step they measure.
ItemVOPtr Item(std::int32_t index, std::int32_t itemId, std::int32_t locked = 0) {
    auto item = std::make_shared<ItemVO>();
    item->index = index;
    item->itemId = itemId;
    item->num = 1;
    item->locked = locked;
    return item;
}

class CommerceSellTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // Rows 1 and 3 share item 104018 under different types. The duplicate in List_ItemID and
        // the first-row lookup both depend on this, so changing either row's itemId breaks those
        // tests.
        WriteTables(
            {{"CommerceShop",
              R"(<R id="1" itemId="104018" type="1" typeName="宝石" tab="1" tabName="攻击" resourceType="100003" price="50" oneTimeMaxNum="99" limitType="1" limitNum="30" baseNum="5"/>)"
              R"(<R id="2" itemId="104019" type="1" typeName="宝石" tab="2" tabName="防御" resourceType="100003" price="20" oneTimeMaxNum="99" limitType="1" limitNum="20" baseNum="5"/>)"
              R"(<R id="3" itemId="104018" type="2" typeName="杂货" tab="1" tabName="其他" resourceType="100003" price="60" oneTimeMaxNum="10" limitType="2" limitNum="10" baseNum="5"/>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<CommerceViewProxy>()); },
            [](login_test::ScreensFacade&) {},
            {N::COMMERCEVIEW_UPDATE_SELLITEM, N::START_DO_NOVICE, N::COMMERCETOTALVIEW_GET_BUY});
        commerce = CommerceViewProxy::Current();
        // The bag: a gem, a potion the chamber does not trade, a locked gem, another gem.
        bag = {Item(1, 104018), Item(2, 200011), Item(3, 104019, 1), Item(4, 104019)};
        // The lambda returns the bag as it stands at each call, so a test that changes bag after
        // SetUp changes what the model sees next.
        seams.Set(ShopsSeams::Instance().parcelItems, [this] { return bag; });
        // Records the name of the child that is drawn, "ItemCell", not of the sell cell around it.
        // A null item is stored as index 0, which no item in the bag uses.
        seams.Set(ShopsSeams::Instance().drawItemCell, [this](host::GameObject& cell, const ItemVOPtr& item) {
            drawn.push_back({cell.Name(), item ? item->index : 0});
        });
    }
    // A sell cell with its item cell and selection mark.
    static LoopItem_CommerceView& Cell(const std::string& name) {
        // The child names matter: Marked looks up "Select" and uses the result without a null
        // check, and the draw record expects "ItemCell".
        host::GameObject& object = host::GameObject::Create(name);
        host::GameObject::Create("ItemCell", &object);
        host::GameObject::Create("Select", &object);
        return object.AddComponent<LoopItem_CommerceView>();
    }
    static bool Marked(LoopItem_CommerceView& cell) {
        return cell.GetGameObject().FindChild("Select")->ActiveSelf();
    }
    // Returns the announced items in the order they were sent. The any_cast throws if a body holds
    // another type, so a changed payload fails the test instead of being skipped.
    std::vector<ItemVOPtr> Announced() const {
        std::vector<ItemVOPtr> items;
        for (const auto& h : facade->heard)
            if (h.name == N::COMMERCEVIEW_UPDATE_SELLITEM) items.push_back(std::any_cast<ItemVOPtr>(h.body));
        return items;
    }
    // The decoder takes a non-const reference, so the bytes need a named ByteArray and cannot be
    // passed as a temporary.
    static void Feed(void (*decoder)(ByteArray&), std::vector<std::uint8_t> bytes) {
        ByteArray msg = ByteArray::Create(std::move(bytes));
        decoder(msg);
    }

    CommerceViewProxy* commerce = nullptr;
    std::vector<ItemVOPtr> bag;
    std::vector<std::pair<std::string, std::int32_t>> drawn;
};

TEST_F(CommerceSellTest, InitMapsTheTableOnceAndTheSellListKeepsUnlockedTradedItemsInBagOrder) {
    commerce->Init();
    EXPECT_EQ(commerce->Dic_ID_Po.size(), 3u);
    // The nested map is keyed by type, then tab, then row id: type 1, tab 2, row 2 is the table's
    // second row.
    EXPECT_EQ(commerce->Dic_Type_Tab_ID_PO.at(1).at(2).at(2).tabName, "防御");
    EXPECT_EQ(commerce->Dic_Type_Tab_ID_PO.at(2).at(1).count(3), 1u);
    // Rows 1 and 3 both carry the gem: it is listed once per row.
    EXPECT_EQ(commerce->List_ItemID, (std::vector<std::int32_t>{104018, 104019, 104018}));
    EXPECT_EQ(commerce->Dic_ID_Data.size(), 3u);
    EXPECT_EQ(commerce->GetDataByID(3).m_iBuyNum, 0);
    // The server's counts survive a second Init.
    Feed(&Message::CommerceViewMessage::CommerceShopPre, {0x01, 0x00, 0x03, 0x3C, 0x04, 0x00});
    // If this call rebuilt the records, row 3 would fall back to the 0 seen above instead of
    // keeping the 4 just received.
    commerce->Init();
    EXPECT_EQ(commerce->GetDataByID(3).m_iBuyNum, 4);

    std::vector<std::int32_t> cells;
    for (const ItemVOPtr& item : commerce->GetList_ItemVO()) cells.push_back(item->index);
    // Index 2 drops out because no row carries 200011, index 3 because it is locked although
    // 104019 is traded. Index 1 appears once, even though its item id stands twice in List_ItemID.
    EXPECT_EQ(cells, (std::vector<std::int32_t>{1, 4}));
}

TEST_F(CommerceSellTest, TheRowOfAnItemIsTheFirstInTableOrderAndAnItemOfNoRowIsLogged) {
    ASSERT_NE(CommerceViewProxy::GetPOByItemID(104018), nullptr);
    EXPECT_EQ(CommerceViewProxy::GetPOByItemID(104018)->id, 1);
    std::vector<std::string> lines;
    // The listener writes into the local lines vector by reference, so it has to be unsubscribed
    // before the test returns.
    const int id = host::Log::Subscribe(
        [&](const std::string& message, const std::string&, host::LogType) { lines.push_back(message); });
    // isDebug is shared static state: the old value is kept here and put back after the lookup, so
    // that later tests in the same process are not affected.
    const bool debug = DebugUtil::isDebug;
    DebugUtil::isDebug = true;
    Util_ZAD::ShowZADLog = true;
    EXPECT_EQ(CommerceViewProxy::GetPOByItemID(200011), nullptr);
    Util_ZAD::ShowZADLog = false;
    DebugUtil::isDebug = debug;
    // Pump runs while the listener is still attached; lines is searched only after that.
    host::Log::Pump();
    host::Log::Unsubscribe(id);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) {
                               return line.find("没有找到这个ID的物品：200011") != std::string::npos;
                           }),
              lines.end());
}

TEST_F(CommerceSellTest, ATradeAnswerWithoutRowsStillTellsThePageAndAPriceListAddsUnknownRows) {
    // 8010 before any Init: a row outside the table becomes a record beside the zeroed rows.
    Feed(&Message::CommerceViewMessage::CommerceShopPre, {0x01, 0x00, 0x09, 0x10, 0x01, 0x02});
    // Three table rows plus row 9 make four. The test never calls Init itself, so handling the
    // answer must also have loaded the table; the price 50 of row 1 below confirms it.
    EXPECT_EQ(commerce->Dic_ID_Data.size(), 4u);
    EXPECT_EQ(commerce->GetDataByID(9).m_iSellNum, 2);
    EXPECT_EQ(commerce->GetPriceByID(1), 50);
    // Drops whatever the price list caused to be sent, so the exact comparison below covers the
    // trade answer alone.
    facade->heard.clear();
    Feed(&Message::CommerceViewMessage::CommerceShopTrade, {0x01, 0x00, 0x00});
    EXPECT_EQ(facade->Names(), std::vector<std::string>{N::COMMERCETOTALVIEW_GET_BUY});
    EXPECT_EQ(commerce->GetDataByID(9).m_iBuyNum, 1);
}

TEST_F(CommerceSellTest, TheSelectedRowIsMarkedAndAnnouncedOncePerCellThatDrawsIt) {
    commerce->Init();
    // The selection is a position in the sell list, not a bag index: position 0 is the item with
    // bag index 1, position 1 the one with bag index 4.
    commerce->MSelectIndex = 1;
    LoopItem_CommerceView& first = Cell("First");
    LoopItem_CommerceView& second = Cell("Second");
    EXPECT_EQ(first.selectID, 999);
    first.ScrollCellIndex(0);
    second.ScrollCellIndex(1);
    EXPECT_EQ(first.vo->index, 1);
    EXPECT_FALSE(Marked(first));
    EXPECT_TRUE(Marked(second));
    ASSERT_EQ(Announced().size(), 1u);
    EXPECT_EQ(Announced()[0]->index, 4);
    EXPECT_EQ(drawn, (std::vector<std::pair<std::string, std::int32_t>>{{"ItemCell", 1}, {"ItemCell", 4}}));

    // The same cell drawing the selected row again announces nothing; another cell drawing it does.
    second.ScrollCellIndex(1);
    EXPECT_EQ(Announced().size(), 1u);
    first.ScrollCellIndex(1);
    EXPECT_EQ(Announced().size(), 3u);  // both cells of index 1 hear it
    // A row past the list empties the cell and leaves it without a click.
    second.ScrollCellIndex(5);
    EXPECT_EQ(second.vo, nullptr);
    EXPECT_EQ(drawn.back().second, 0);
    EXPECT_FALSE(Marked(second));
    EXPECT_EQ(second.GetGameObject().GetComponent<host::Button>()->onClick.ListenerCount(), 0u);
}

TEST_F(CommerceSellTest, ClickingACellSelectsItsIndexOnTheBusAndTheGuideFollowsTheFirstGem) {
    commerce->Init();
    LoopItem_CommerceView& first = Cell("First");
    LoopItem_CommerceView& second = Cell("Second");
    first.ScrollCellIndex(0);
    second.ScrollCellIndex(1);
    // Position 0 is selected by default, so drawing the first cell has already announced it; that
    // entry must not count towards the click.
    facade->heard.clear();
    second.GetGameObject().GetComponent<host::Button>()->onClick.Invoke();
    EXPECT_TRUE(Marked(second));
    EXPECT_FALSE(Marked(first));
    ASSERT_EQ(Announced().size(), 1u);
    EXPECT_EQ(Announced()[0]->itemId, 104019);
    EXPECT_EQ(commerce->MSelectIndex, 0);  // the page moves the selection, not the cell
    facade->heard.clear();
    first.GetGameObject().GetComponent<host::Button>()->onClick.Invoke();
    // The order is part of the check: the guide's notification comes before the sell item, and the
    // next line relies on it being heard[0].
    EXPECT_EQ(facade->Names(),
              (std::vector<std::string>{N::START_DO_NOVICE, N::COMMERCEVIEW_UPDATE_SELLITEM}));
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard[0].body), 349);
    EXPECT_FALSE(Marked(second));

    // A disabled cell no longer hears the bus; the per-login reset puts the selection back.
    second.GetGameObject().SetActive(false);
    facade->heard.clear();
    // Index 1 is the position the disabled cell still holds, so it would answer if it were
    // listening. The first cell is at position 0 and stays silent in either case.
    MessagerMgr::getInstance().sendMessage(std::any(), LoopItem_CommerceView::kBusKey,
                                           std::vector<std::any>{1});
    EXPECT_TRUE(Announced().empty());
    commerce->MSelectIndex = 3;
    commerce->Reset();
    EXPECT_EQ(commerce->MSelectIndex, 0);
}

}  // namespace
}  // namespace commerce_sell_test
