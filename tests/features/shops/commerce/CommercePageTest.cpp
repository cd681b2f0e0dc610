// The chamber of commerce's page: the price deviation, the row and count it opens on, the quota
// and per-trade limits on the count and the keypad, the buy and sale buttons and the refresh after
// the server's counts change.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/shops/CommerceViewProxy.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/commerce/CommercePanels.h"
#include "features/shops/commerce/CommerceView.h"
#include "features/shops/commerce/CommerceViewMediator.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LoopScrollRect.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/screen/UIManager.h"

namespace commerce_page_test {
namespace {

using N = NotificationConstant;

// Sets only the three fields these tests need; the others keep their defaults.
ItemVOPtr Item(std::int32_t index, std::int32_t itemId, std::int32_t num) {
    auto item = std::make_shared<ItemVO>();
    item->index = index;
    item->itemId = itemId;
    item->num = num;
    return item;
}

// Tests the commerce page without a server: the tables and a price list fill the proxy, a
// notification opens the page, and button handlers are called on the mediator directly. What the
// page would send is read from the notifications the facade heard, not from any network traffic. A
// test calls Prices first and then Open, since Page and Right lead to a view that exists once the
// page has been opened.
class CommercePageTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables({{"NewItem", R"(<R id="104018" name="红宝石" type="1" quality="2"/>)"
                                 R"(<R id="104019" name="蓝宝石" type="1" quality="3"/>)"},
                     {"CommerceShop", shopRows}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<CommerceViewProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<CommerceViewMediator>());
            },
            {N::COMMERCETOTALVIEW_SEND_BUY, N::COMMERCETOTALVIEW_SEND_SELL, N::OPEN_PE_GOLD,
             N::OPEN_PE_SILVER, N::START_DO_NOVICE, N::COMMERCETOTALVIEW_SEND_LEFTNUM});
        // Reads bag at each call, so a test can refill it and open the page again.
        seams.Set(ShopsSeams::Instance().parcelItems, [this] { return bag; });
    }
    static CommerceViewMediator& Page() {
        return *host::Facade::Current()->RetrieveMediator<CommerceViewMediator>(CommerceViewMediator::NAME);
    }
    static Panel_Right_CommerceView& Right() { return *Page().mCommerceView()->Panel_Right; }
    // Init loads the table rows before the server's prices are laid over them. Only rows 1 and 12
    // get a price and a bought count, whatever other rows the table holds.
    void Prices(std::int32_t price1, std::int32_t bought1, std::int32_t price12, std::int32_t bought12) {
        CommerceViewProxy& commerce = *CommerceViewProxy::Current();
        commerce.Init();
        commerce.OnPriceList({{1, {1, price1, bought1, 0}}, {12, {12, price12, bought12, 0}}});
    }
    void Open(std::int32_t tab, std::int32_t id, std::int32_t count) {
        // The screen is created on the first call; later calls send the open notification to the
        // same one, so a test can switch side or item midway.
        if (!shown) {
            shown = UIManager::ShowUI(CommerceView::kPath, CanvasLayerOption::Game, false, false, false);
            ASSERT_NE(shown, nullptr);
            Frame();
        }
        facade->heard.clear();
        // The meaning of id depends on the tab: on tab 0, the buy side, it is a shop row such as
        // 12, and on tab 1, the sell side, an item such as 104019.
        Say(N::COMMERCEVIEW_OPEN, std::vector<std::any>{&shown->GetGameObject(), tab, id, count});
        ASSERT_NE(Page().mCommerceView(), nullptr);
    }
    const std::any* Last(const std::string& name) const {
        const std::any* found = nullptr;
        for (const auto& h : facade->heard)
            if (h.name == name) found = &h.body;
        return found;
    }
    // Gives an empty list both when the notification was not heard and when its body has another
    // type, so an empty result alone does not tell the two apart.
    std::vector<std::int32_t> Ints(const std::string& name) const {
        const std::any* body = Last(name);
        const auto* ints = body ? std::any_cast<std::vector<std::int32_t>>(body) : nullptr;
        return ints ? *ints : std::vector<std::int32_t>{};
    }

    BaseUIView* shown = nullptr;
    std::vector<ItemVOPtr> bag;
    // The rows differ in their limits on purpose: row 1 allows 99 a trade and 200 in all, row 12
    // only 20 a trade and 30 in all, and they are paid with different resources.
    std::string shopRows =
        R"(<R id="1" itemId="104018" type="1" typeName="宝石" tab="1" tabName="攻击" resourceType="100003" price="100" oneTimeMaxNum="99" limitType="1" limitNum="200"/>)"
        R"(<R id="12" itemId="104019" type="1" typeName="宝石" tab="1" tabName="攻击" resourceType="100002" price="10" oneTimeMaxNum="20" limitType="1" limitNum="30"/>)";
};

// A table that names its types, tabs and rows out of key order.
class CommerceTableOrderTest : public CommercePageTest {
protected:
    // The rows are replaced in the constructor because SetUp, which runs after it, writes shopRows
    // into the table.
    CommerceTableOrderTest() {
        shopRows =
            R"(<R id="1" itemId="104018" type="2" typeName="杂货" tab="3" tabName="其他" resourceType="100003" price="100" oneTimeMaxNum="99" limitType="1" limitNum="200"/>)"
            R"(<R id="12" itemId="104019" type="1" typeName="宝石" tab="5" tabName="防御" resourceType="100002" price="10" oneTimeMaxNum="20" limitType="1" limitNum="30"/>)"
            R"(<R id="7" itemId="104018" type="1" typeName="宝石" tab="5" tabName="防御" resourceType="100002" price="10" oneTimeMaxNum="20" limitType="1" limitNum="30"/>)"
            R"(<R id="3" itemId="104019" type="1" typeName="宝石" tab="2" tabName="攻击" resourceType="100002" price="10" oneTimeMaxNum="20" limitType="1" limitNum="30"/>)";
    }
};

// The deviation is (price - reference) / reference: 120 against 100 gives +20%, and 1125 against
// 1000 keeps its fraction as +12.5%. A reference of 0 cannot be divided by and reads as 0%, like
// an unchanged price.
TEST(CommercePricePercentTest, TheDeviationFromTheReferenceReadsSignedAndColoured) {
    struct Case {
        std::int32_t price, reference;
        const char* text;
    };
    for (const Case& c :
         {Case{120, 100, "<color=#04b406>+20%</color>"}, Case{80, 100, "<color=#007c0d>-20%</color>"},
          Case{100, 100, "<color=#17334BFF>0%</color>"}, Case{1125, 1000, "<color=#04b406>+12.5%</color>"},
          Case{50, 0, "<color=#17334BFF>0%</color>"}})
        EXPECT_EQ(CommerceViewMediator::PricePercent(c.price, c.reference), c.text)
            << c.price << "/" << c.reference;
}

TEST_F(CommercePageTest, TheHubsValuesOpenTheRowWithTheirCountAndTheBuyGoesOutWithinTheBalance) {
    Prices(120, 0, 15, 0);
    // Exactly the cost of the order, 5 x 15 = 75, so the first buy shows that a balance equal to
    // the cost is enough.
    ResourcePointProxy::Current()->SetNumById(100002, 75, 75);
    Open(0, 12, 5);
    CommerceViewMediator& page = Page();
    EXPECT_EQ(page.curIndex_ID, 12);
    EXPECT_EQ(page.mBuyNum, 5);
    EXPECT_EQ(Right().InputField_Num->GetText(), "5");
    EXPECT_EQ(Right().Text_Cost->text, "75");
    ASSERT_EQ(page.mCommerceView()->Panel_Left_Buy->List_Toggle_Item.size(), 2u);
    // Both rows share one type and tab, so row 12 is the second cell; a cell's name ends with its
    // row id.
    EXPECT_EQ(page.mCommerceView()->Panel_Left_Buy->List_Toggle_Item[1]->GetGameObject().Name(), "物品：12");
    page.OnMain();
    EXPECT_EQ(Ints(N::COMMERCETOTALVIEW_SEND_BUY), (std::vector<std::int32_t>{12, 5}));
    // One more is 15 copper short: the exchange is asked with the shortfall and the buy to rerun.
    page.OnPlus();
    // Forgets the first buy, so the one found at the end must come from the callback.
    facade->heard.clear();
    page.OnMain();
    const std::any* body = Last(N::OPEN_PE_SILVER);
    ASSERT_NE(body, nullptr);
    const auto& prompt = std::any_cast<const std::vector<std::any>&>(*body);
    EXPECT_EQ(std::any_cast<std::int32_t>(prompt[0]), 15);
    // The balance is still 75 here, so the callback sends the buy without comparing cost and
    // balance again.
    std::any_cast<std::function<void()>>(prompt[1])();
    EXPECT_EQ(Ints(N::COMMERCETOTALVIEW_SEND_BUY), (std::vector<std::int32_t>{12, 6}));
}

TEST_F(CommercePageTest, AUsedUpQuotaOpensAtZeroAndRefusesTheBuy) {
    // Row 1 has a limit of 200 and 200 are bought, so nothing is left for today.
    Prices(120, 200, 15, 0);
    Open(0, 1, 0);
    CommerceViewMediator& page = Page();
    EXPECT_EQ(page.mBuyNum, 0);
    page.OnMain();
    page.OnPlus();
    EXPECT_EQ(page.mBuyNum, 0);
    // Two presses leave two different tips: the buy button names the daily limit and the plus
    // button reports that the count cannot rise.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"今日购买已达到上限，无法完成购买", "SHOPVIEW_DES04"}));
    EXPECT_EQ(Ints(N::COMMERCETOTALVIEW_SEND_BUY), std::vector<std::int32_t>{});
}

TEST_F(CommercePageTest, TheKeypadTypesDigitsThatTheLimitsCutAtOnce) {
    Prices(120, 0, 15, 0);
    Open(0, 12, 0);
    CommerceViewMediator& page = Page();
    struct Step {
        std::int32_t key, count;
        // The total of tips so far, not the tips of this step, which is why it stays 1 after the
        // cut.
        std::size_t tips;
    };
    // Row 12 moves at most 20 a trade: 12 stays, 125 is cut to 20 with the tip; back leaves 2,
    // then one digit gives 1.
    for (const Step& s : {Step{1, 1, 0}, Step{2, 12, 0}, Step{5, 20, 1}, Step{10, 2, 1}, Step{10, 1, 1}}) {
        page.OnKey(s.key);
        EXPECT_EQ(page.mBuyNum, s.count) << "key " << s.key;
        EXPECT_EQ(Tips().size(), s.tips) << "key " << s.key;
    }
}

TEST_F(CommercePageTest, TheSellSideFillsThirtyCellsAndPaysEightTenthsOfThePrice) {
    // The first item can be sold through row 12, while no row of the table takes the second.
    bag = {Item(1, 104019, 7), Item(2, 200011, 1)};
    Prices(120, 0, 15, 0);
    Open(1, 104019, 0);
    CommerceViewMediator& page = Page();
    // Two items still give 30 cells: the grid is filled up with empty ones, and grows only when
    // the bag holds more, as the 31 items at the end show.
    EXPECT_EQ(page.mCommerceView()->Panel_Left_Sell->LoopScroll->totalCount, 30);
    ASSERT_NE(page.curItemVO, nullptr);
    // Stands for a tap on the item's cell.
    Say(N::COMMERCEVIEW_UPDATE_SELLITEM, page.curItemVO);
    EXPECT_FALSE(page.isBuy);
    EXPECT_EQ(page.mBuyNum, 7);
    // 7 pieces x 15 x 0.8 = 84; the count starts at the whole stack.
    EXPECT_EQ(Right().Text_Cost->text, "84");
    page.OnMain();
    // The page was opened with item 104019, but the sale names shop row 12, found through the
    // table.
    EXPECT_EQ(Ints(N::COMMERCETOTALVIEW_SEND_SELL), (std::vector<std::int32_t>{12, 7}));
    // An item no row takes is logged and chooses nothing new.
    Open(1, 200011, 0);
    EXPECT_TRUE(Logged("这个道具无法卖出：200011"));
    bag.clear();
    for (int i = 0; i < 31; ++i) bag.push_back(Item(i + 1, 104018, 1));
    Open(1, 0, 0);
    EXPECT_EQ(page.mCommerceView()->Panel_Left_Sell->LoopScroll->totalCount, 31);
}

TEST_F(CommercePageTest, TheServersNewCountsLowerEachCellsQuotaWithoutANewMenu) {
    Prices(120, 0, 15, 0);
    Open(0, 12, 0);
    // Kept across the refresh, so that comparing it afterwards shows whether the cell was updated
    // in place or made anew.
    host::Toggle* cell = Page().mCommerceView()->Panel_Left_Buy->List_Toggle_Item[1];
    host::Text* left = cell->GetGameObject().FindChild("Text_Num")->GetComponent<host::Text>();
    EXPECT_EQ(left->text, "30");
    CommerceViewProxy::Current()->OnTradeCounts(12, 5, 0);
    Say(N::COMMERCETOTALVIEW_GET_BUY);
    EXPECT_EQ(Page().mCommerceView()->Panel_Left_Buy->List_Toggle_Item[1], cell);
    // The limit of 30 less the 5 now bought.
    EXPECT_EQ(left->text, "25");
    // Another part of the client can ask the page for a row's remaining quota: the body is the buy
    // flag and the row id, and the answer comes back as a notification of its own.
    Say(N::COMMERCETOTALVIEW_GET_LEFTNUMBYID, std::vector<std::any>{true, std::int32_t{12}});
    ASSERT_NE(Last(N::COMMERCETOTALVIEW_SEND_LEFTNUM), nullptr);
    EXPECT_EQ(std::any_cast<std::int32_t>(*Last(N::COMMERCETOTALVIEW_SEND_LEFTNUM)), 25);
}

// Sorted keys would give types 1, 2, tabs 2, 5 and rows 1, 3, 7, 12. The expected lists differ
// from these at each level, so a container that sorts its keys would fail here.
TEST_F(CommerceTableOrderTest, TheMenusAndCellsFollowTheTablesOrderNotTheKeys) {
    Prices(120, 0, 15, 0);
    const CommerceViewProxy& commerce = *CommerceViewProxy::Current();
    std::vector<std::int32_t> types, tabs, rows;
    for (const auto& [type, byTab] : commerce.Dic_Type_Tab_ID_PO) types.push_back(type);
    for (const auto& [tab, byId] : commerce.Dic_Type_Tab_ID_PO.at(1)) tabs.push_back(tab);
    for (const auto& [id, row] : commerce.Dic_Type_Tab_ID_PO.at(1).at(5)) rows.push_back(id);
    EXPECT_EQ(types, (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(tabs, (std::vector<std::int32_t>{5, 2}));
    EXPECT_EQ(rows, (std::vector<std::int32_t>{12, 7}));
    std::vector<std::int32_t> ids;
    for (const auto& [id, row] : commerce.Dic_ID_Po) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 12, 7, 3}));

    // The page opens on row 12: its type's menu lists the tabs in table order, and the tab's cells
    // come in table order, 12 before 7.
    Open(0, 12, 1);
    const Panel_Left_Buy_CommerceView& left = *Page().mCommerceView()->Panel_Left_Buy;
    // The outer index is the type's position in the menu and not its number: index 1 is type 1,
    // because type 2 comes first in the table.
    ASSERT_EQ(left.List_Type_List_GO.size(), 2u);
    ASSERT_EQ(left.List_Type_List_GO[1].size(), 2u);
    const auto label = [](host::GameObject* button) {
        const auto* text = button->GetComponentInChildren<host::Text>(true);
        // A button without a text gives an empty string, so the comparison fails with a message
        // instead of a null access.
        return text ? text->text : std::string();
    };
    EXPECT_EQ(label(&left.List_Toggle_01[0]->GetGameObject()), "杂货");
    EXPECT_EQ(label(&left.List_Toggle_01[1]->GetGameObject()), "宝石");
    EXPECT_EQ(label(left.List_Type_List_GO[1][0]), "防御");
    EXPECT_EQ(label(left.List_Type_List_GO[1][1]), "攻击");
    // The list holds the cells of the open tab alone: two of the table's four rows.
    ASSERT_EQ(left.List_Toggle_Item.size(), 2u);
    EXPECT_EQ(left.List_Toggle_Item[0]->GetGameObject().Name(), "物品：12");
    EXPECT_EQ(left.List_Toggle_Item[1]->GetGameObject().Name(), "物品：7");
}

}  // namespace
}  // namespace commerce_page_test
