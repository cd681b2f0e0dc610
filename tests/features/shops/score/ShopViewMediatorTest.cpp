// The score shops' window over the screens' engine: the tables by clan, the tab drawn, the gates of
// level, balance, cumulated total and limits, the quantity controls and keypad, and what a buy
// raises or tips.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "features/shops/ShopViewProxy.h"
#include "features/shops/ShopsDump.h"
#include "features/shops/score/ShopView.h"
#include "features/shops/score/ShopViewMediator.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleBaseInfoVO.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;
using M = ShopViewMediator;

constexpr std::int32_t kGuild = 100006;
constexpr std::int32_t kMerit = 100008;
constexpr std::int32_t kClan = 100009;
constexpr std::int32_t kCopper = 100002;

// Runs the mediator with its real proxies over small tables, without a server: tests write the
// role, balances and bought counts straight into the proxies and play the server's answers as
// notifications. The notifications listed in SetUp are recorded in the facade's heard list, which
// Buys and LastBody read.
class ShopViewMediatorTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables(
            {{"NewItem", R"(<R id="100002" name="铜钱" type="0" icon="100002" quality="1"/>)"
                         R"(<R id="100006" name="帮贡" type="0" icon="100006" quality="1"/>)"
                         R"(<R id="100008" name="侠义值" type="0" icon="100008" quality="1"/>)"
                         R"(<R id="100009" name="门派贡献" type="0" icon="100009" quality="1"/>)"
                         R"(<R id="200011" name="金创药" type="1" quality="2" />)"
                         R"(<R id="200012" name="大还丹" type="1" quality="3"/>)"
                         R"(<R id="200013" name="小还丹" type="1" quality="1"/>)"},
             {"ScoreShop",
              // Tab 1: guild points, a limit of 13. Tab 2: clan contribution. Tab 3: a clan-2 row and
              // one for all. Tab 4: copper. Tab 5: merit behind a cumulated total of 1000, and a
              // second item to pin.
              R"(<R id="1" itemId="200011" shopName="帮贡商店" tab="1" resourceType="100006" price="5" oneTimeMaxNum="10" needTotalValue="0" limitNum="13" careerId="0"/>)"
              R"(<R id="2" itemId="200011" shopName="门派商店" tab="2" resourceType="100009" price="10" oneTimeMaxNum="5" needTotalValue="0" limitNum="5" careerId="0"/>)"
              R"(<R id="3" itemId="200012" shopName="侠义商店" tab="3" resourceType="100006" price="1" oneTimeMaxNum="5" needTotalValue="0" limitNum="5" careerId="2"/>)"
              R"(<R id="4" itemId="200013" shopName="侠义商店" tab="3" resourceType="100006" price="1" oneTimeMaxNum="5" needTotalValue="0" limitNum="5" careerId="0"/>)"
              R"(<R id="5" itemId="200011" shopName="杂货" tab="4" resourceType="100002" price="100" oneTimeMaxNum="99" needTotalValue="0" limitNum="99" careerId="0"/>)"
              R"(<R id="6" itemId="200012" shopName="无常" tab="5" resourceType="100008" price="1" oneTimeMaxNum="9" needTotalValue="1000" limitNum="9" careerId="0"/>)"
              R"(<R id="7" itemId="200013" shopName="无常" tab="5" resourceType="100008" price="1" oneTimeMaxNum="9" needTotalValue="0" limitNum="9" careerId="0"/>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<ShopViewProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<ShopViewMediator>()); },
            {N::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY, N::SHOPVIEW_CMD_POINT_CUMULATE, N::OPEN_PE_SILVER,
             N::OPEN_PE_GOLD, N::OPEN_NAVIGATION, N::CLOSE_NAVIGATION, N::START_DO_NOVICE, N::ELFVIEW_OPEN,
             N::SMALL_KEYBOARD_VIEW_SHOW});
        // The default player is level 40 and clan 3. That passes the level gate on buying and
        // hides the one row kept for clan 2.
        Role(40, 3);
    }
    static M& Shop() { return *host::Facade::Current()->RetrieveMediator<M>(M::NAME); }
    static ShopView& View() { return *Shop().View(); }
    // Writes into the live role record and tells nobody, so an open window keeps the rows it was
    // built with. Call it before Open.
    static void Role(std::int32_t level, std::int32_t clan) {
        RoleBaseInfoVO& role = RoleInfoProxy::Current()->roleBaseInfo();
        role.level = level;
        role.clan = clan;
    }
    // Changes the balance without refreshing the window. The mediator keeps the amount it read
    // when the row was selected, so a test that changes it later must cause a reselection or
    // expect the old figure.
    static void Hold(std::int32_t currency, std::int32_t amount) {
        ResourcePointProxy::Current()->SetNumById(currency, amount, 0);
    }
    // Plays the server's answer to the cumulated total the window asks for on opening: the
    // currency first, then the total.
    void Total(std::int32_t currency, std::int32_t total) {
        Say(N::SHOPVIEW_GET_POINT_CUMULATE, std::vector<std::int32_t>{currency, total});
    }
    // Opens the window on the shop number.
    void Open(std::int32_t shop) {
        Say(N::SHOPVIEW_OPEN, shop);
        // The view appears some frames after the notification. A failed ASSERT leaves this helper
        // only, and the calling test goes on.
        ASSERT_TRUE(FramesUntil([] { return Shop().View() != nullptr; }));
    }
    // Calls the listener's handler directly, with no hit test, so a click lands even on a button
    // that is hidden or covered.
    static void Click(host::Button* button) {
        PointerClickListener::Get(button->GetGameObject()).onClick(&button->GetGameObject());
    }
    // The source string travels as the notification's type. The mediator takes keys bearing its
    // own source only, so it must match the constant.
    void Key(std::int32_t key) {
        facade->SendNotification(N::SMALL_KEYBOARD_VIEW_SEND, key, std::string(M::kKeyboardSource));
    }
    // Each body is the table row's id and the quantity, not the tab or the item: five of the row
    // in shop 4 reads {5, 5}.
    std::vector<std::vector<std::int32_t>> Buys() const {
        std::vector<std::vector<std::int32_t>> buys;
        for (const auto& h : facade->heard)
            if (h.name == N::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY)
                buys.push_back(std::any_cast<std::vector<std::int32_t>>(h.body));
        return buys;
    }
    // Gives null when the name was never heard. The pointer looks into the heard list, so it must
    // not be kept past a clear().
    const std::any* LastBody(const std::string& name) const {
        const std::any* found = nullptr;
        for (const auto& h : facade->heard)
            if (h.name == name) found = &h.body;
        return found;
    }
    // The goods cells shown, by their item name's text.
    static std::vector<std::string> ShownNames() {
        std::vector<std::string> names;
        // The list can hold empty entries and cells switched off, so its size is not the number of
        // goods on show.
        for (const auto& cell : View().List_Right_Item)
            if (cell && cell->GetGameObject().ActiveSelf())
                names.push_back(
                    cell->GetGameObject().FindChild("Text_Name")->GetComponent<host::Text>()->text);
        return names;
    }
    static bool Shown(host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
    static bool Tipped(const std::string& text) {
        const std::vector<std::string> tips = Tips();
        return std::find(tips.begin(), tips.end(), text) != tips.end();
    }
};

TEST_F(ShopViewMediatorTest, TheWindowListsATabPerShopAndTheTabsRowsOfThePlayersClan) {
    Open(3);
    // Seven rows carry five different tab numbers, and each number makes one tab.
    EXPECT_EQ(View().List_Left_Item.size(), 5u);
    EXPECT_EQ(View()
                  .List_Left_Item[0]
                  ->GetGameObject()
                  .FindChild("Text_Shop_Name")
                  ->GetComponent<host::Text>()
                  ->text,
              "帮贡商店");
    EXPECT_FALSE(View().Toggle_Left->GetGameObject().ActiveSelf());  // the template stays hidden
    // Clan 3 sees the row for all only, not the clan-2 row.
    EXPECT_EQ(ShownNames().size(), 1u);
    // The clan filter works when the rows are loaded, not when they are drawn: row 3 is missing
    // from the id map as well, so the first row left, 4, becomes the selection.
    EXPECT_EQ(Shop().Dic_ID_ScoreShop.count(3), 0u);
    EXPECT_EQ(Shop().Dic_ID_ScoreShop.count(4), 1u);
    EXPECT_EQ(Shop().curScoreShopPo->id, 4);
    // Opening asked the tab's cumulated total and told the bar and the guide.
    EXPECT_EQ(std::any_cast<std::int32_t>(*LastBody(N::SHOPVIEW_CMD_POINT_CUMULATE)), kGuild);
    EXPECT_EQ(std::any_cast<std::string>(*LastBody(N::OPEN_NAVIGATION)), "ShopView");
    EXPECT_EQ(std::any_cast<std::int32_t>(*LastBody(N::START_DO_NOVICE)), 323);
    // A clan-2 player sees both after the window is opened again.
    Click(View().Btn_Close);
    EXPECT_EQ(std::any_cast<std::string>(*LastBody(N::CLOSE_NAVIGATION)), "ShopView");
    // Lets the close finish. Open waits for a non-null view, and the closing one could satisfy
    // that at once.
    Frames(2);
    Role(40, 2);
    Open(3);
    EXPECT_EQ(ShownNames().size(), 2u);
    EXPECT_EQ(Shop().Dic_ID_ScoreShop.count(3), 1u);
}

// Row 1 allows 13 and 10 are bought, so 3 are left. One costs 5 against a balance of 4, which
// turns the price red and starts the quantity at 0 instead of 1.
TEST_F(ShopViewMediatorTest, ARowsCellShowsItsBuysLeftAndItsPriceRedWhenTheBalanceFallsShort) {
    ShopViewProxy::Current()->OnShopBuy(1, 10);
    Hold(kGuild, 4);
    Open(1);
    host::GameObject& cell = View().List_Right_Item[0]->GetGameObject();
    EXPECT_EQ(cell.FindChild("Text_Num")->GetComponent<host::Text>()->text, "3");
    EXPECT_EQ(cell.FindChild("Text_Price")->GetComponent<host::Text>()->text, "<color=#ca0f31>5</color>");
    ASSERT_TRUE(Shop().curItemPo.has_value());
    EXPECT_EQ(Shop().curItemPo->id, 200011);
    EXPECT_EQ(Shop().curLimitNum, 3);
    EXPECT_EQ(Shop().curOwnNum, 4);
    EXPECT_EQ(Shop().curBuyNum, 0);  // the balance cannot pay one
}

TEST_F(ShopViewMediatorTest, TheQuantityControlsKeepToTheLimitsTheBalanceAndTheCumulatedTotal) {
    // 10 bought of 13, price 5, balance 12: max gives 2, plus past it tips the limit.
    ShopViewProxy::Current()->OnShopBuy(1, 10);
    Hold(kGuild, 12);
    Open(1);
    EXPECT_EQ(Shop().curBuyNum, 1);
    // The maximum is the smallest of three bounds: 10 at one time, 13 - 10 = 3 left, and 12 / 5 =
    // 2 that the balance pays. Here the balance decides, and the cost is 2 * 5 = 10.
    Click(View().Btn_PlusMax);
    EXPECT_EQ(Shop().curBuyNum, 2);
    EXPECT_EQ(View().Input_BuyNum->GetText(), "2");
    EXPECT_EQ(View().Text_CostNum->text, "10");
    Click(View().Btn_Plus);
    EXPECT_TRUE(Tipped("帮贡不足"));  // 15 > 12
    EXPECT_EQ(Shop().curBuyNum, 2);
    Click(View().Btn_Decrease);
    Click(View().Btn_Decrease);  // never under 1
    EXPECT_EQ(Shop().curBuyNum, 1);
    Hold(kGuild, 100);
    // Row 1 with its bought count unchanged at 10. The message is used for its side effect: the
    // row is selected again, the balance of 100 is read and the quantity starts over at 1.
    Say(N::SHOPVIEW_GET_SHOP_BUY, std::vector<std::int32_t>{1, 10});  // reselects at the new balance
    Click(View().Btn_Plus);
    Click(View().Btn_Plus);
    // The balance would now pay for 20, so the limit decides: the first two clicks reach 3, and
    // this one is refused with the limit's tip instead of the balance's.
    Click(View().Btn_Plus);
    EXPECT_EQ(Shop().curBuyNum, 3);
    EXPECT_TRUE(Tipped(LocalizationText::GetText("SHOPVIEW_DES04")));
}

// Three level gates act apart from each other, and the cases sit between them. Level 30 shows the
// button but refuses quantity and buy, level 40 starts at 0 yet may add and buy, and level 50
// starts at 1.
TEST_F(ShopViewMediatorTest, ClanContributionRowsOpenTheirButtonAt25TheirQuantityAt50AndTheirBuyAt35) {
    struct Case {
        std::int32_t level;
        std::int32_t quantity;
        const char* buyTip;  // nullptr: the buy goes out
    };
    Hold(kClan, 100);
    for (const Case& c : {Case{30, 0, "门派贡献商店35级开放"}, Case{40, 0, nullptr}, Case{50, 1, nullptr}}) {
        Role(c.level, 3);
        // The heard list and the tips outlive a pass of the loop; uncleared, a buy or tip from one
        // level would answer for the next.
        facade->heard.clear();
        PopTips::ResetForTests();
        Open(2);
        Total(kClan, 1000);
        EXPECT_EQ(Shop().curBuyNum, c.quantity) << c.level;
        EXPECT_TRUE(Shown(View().Btn_Buy)) << c.level;
        EXPECT_EQ(View().Btn_Buy_Image->sprite.name, "img_big_btn_0") << c.level;
        Click(View().Btn_Plus);
        if (c.level < 35) {
            EXPECT_TRUE(Tipped("等级不足三十五"));
            EXPECT_EQ(Shop().curBuyNum, 0);
        } else {
            EXPECT_EQ(Shop().curBuyNum, c.quantity + 1) << c.level;
        }
        Click(View().Btn_Buy);
        if (c.buyTip) {
            EXPECT_TRUE(Tipped(c.buyTip));
            EXPECT_TRUE(Buys().empty());
        } else {
            // The plus click above has added one to the starting quantity, so level 40 buys {2, 1}
            // and level 50 buys {2, 2}. The leading 2 is the row's id.
            EXPECT_EQ(Buys(), (std::vector<std::vector<std::int32_t>>{{2, c.quantity + 1}})) << c.level;
        }
        Click(View().Btn_Close);
        Frames(2);
    }
}

// Row 6 needs a cumulated total of 1000. Until an answer reaches it the row counts as locked, even
// though the balance of 50 would pay its price of 1: a condition text replaces the button and the
// quantity stays 0.
TEST_F(ShopViewMediatorTest, ARowBehindACumulatedTotalHidesItsButtonUntilTheTotalArrives) {
    Hold(kMerit, 50);
    Open(5);
    EXPECT_EQ(Shop().curScoreShopPo->id, 6);
    EXPECT_FALSE(Shown(View().Btn_Buy));
    EXPECT_TRUE(Shown(View().Text_BuyCondition));
    EXPECT_EQ(Shop().curBuyNum, 0);
    Click(View().Btn_PlusMax);
    // A locked row answers the maximum button with the same tip as a spent limit.
    EXPECT_TRUE(Tipped(LocalizationText::GetText("SHOPVIEW_DES04")));
    // One short of the need keeps the row locked and exactly 1000 opens it, so the bound is
    // inclusive. The open window updates by itself when the total arrives.
    Total(kMerit, 999);
    EXPECT_FALSE(Shown(View().Btn_Buy));
    Total(kMerit, 1000);
    EXPECT_TRUE(Shown(View().Btn_Buy));
    EXPECT_FALSE(Shown(View().Text_BuyCondition));
    EXPECT_EQ(Shop().curBuyNum, 1);
}

// The body starts with the shop number and the item to pin. Row 7 stands second in shop 5's table
// and is moved to the front, where it also becomes the selection.
TEST_F(ShopViewMediatorTest, PinningPutsTheItemFirstOnlyInTheFifthShop) {
    Say(N::SHOPVIEW_QUICK_BUG, std::vector<std::int32_t>{5, 200013, 1});
    ASSERT_TRUE(FramesUntil([] { return Shop().View() != nullptr; }));
    EXPECT_EQ(Shop().Dic_List_ScoreShop[5].front().id, 7);
    EXPECT_EQ(Shop().curScoreShopPo->id, 7);
    Click(View().Btn_Close);
    Frames(2);
    // Clan 2 sees both rows of shop 3. With clan 3 the pinned item's row would be the only one,
    // and first whether or not pinning had happened.
    Role(40, 2);
    Say(N::SHOPVIEW_QUICK_BUG, std::vector<std::int32_t>{3, 200013, 1});
    ASSERT_TRUE(FramesUntil([] { return Shop().View() != nullptr; }));
    EXPECT_EQ(Shop().Dic_List_ScoreShop[3].front().id, 3);  // table order
    EXPECT_EQ(Shop().curScoreShopPo->id, 3);
}

// Digits are appended to a typed number kept beside the quantity, 10 takes the last digit off, and
// 11 and 12 leave the quantity as it is. The two values part when the typed number is empty, since
// the quantity then rests at 1.
TEST_F(ShopViewMediatorTest, TheKeypadTypesBacksAndBoundsAndTakesNoDigitPastNinePlaces) {
    Hold(kCopper, 1000);
    Open(4);
    Total(kCopper, 100);  // the bound applies from a total of the price
    // Selecting the input field asks for the shared keypad and hands over the object it is to be
    // placed by.
    View().Input_BuyNum->onSelect.Invoke();
    EXPECT_EQ(std::any_cast<host::GameObject*>(*LastBody(N::SMALL_KEYBOARD_VIEW_SHOW)),
              &View().Tran_SmallKey->GetGameObject());
    Key(4);
    Key(7);
    // 47 pieces cost 4700 against a balance of 1000, and the quantity still stands: typing is not
    // cut down to what the balance pays.
    EXPECT_EQ(Shop().curBuyNum, 47);
    Key(10);
    EXPECT_EQ(Shop().curBuyNum, 4);
    Key(10);
    EXPECT_EQ(Shop().curBuyNum, 1);  // back from one digit
    // The typed number is 0 while the quantity shows 1. The next digit therefore starts afresh,
    // and a 7 gives 7, not 17.
    EXPECT_EQ(Shop().mSmallKeyNum, 0);
    Key(7);
    Key(10);
    EXPECT_EQ(Shop().curBuyNum, 1);
    Key(1);
    Key(5);
    Key(0);
    // The digits build 1, 15 and then 150, which is cut to 99. The typed number is cut with it, so
    // later keys go on from 99.
    EXPECT_EQ(Shop().curBuyNum, 99);  // bounded by the limits
    EXPECT_EQ(Shop().mSmallKeyNum, 99);
    Key(11);
    Key(12);
    EXPECT_EQ(Shop().curBuyNum, 99);
    // A type of another requester is not the shop's.
    facade->SendNotification(N::SMALL_KEYBOARD_VIEW_SEND, std::int32_t{1}, std::string("CurrencyExchange"));
    EXPECT_EQ(Shop().curBuyNum, 99);
    // Below the price the bound does not apply: the quantity drops to 0 and digits stop at nine places.
    Total(kCopper, 99);
    View().Input_BuyNum->onSelect.Invoke();
    // Twelve nines are sent and nine are kept. A tenth would make 9999999999, past the 2147483647
    // that a 32-bit number holds.
    for (int i = 0; i < 12; ++i) Key(9);
    EXPECT_EQ(Shop().mSmallKeyNum, 999999999);
    EXPECT_EQ(Shop().curBuyNum, 0);
    EXPECT_TRUE(Tipped("铜钱不足"));
}

TEST_F(ShopViewMediatorTest, ABuyTipsEachRefusalAndSendsACopperGapToTheExchangeWithTheBuyToRepeat) {
    Hold(kCopper, 250);
    Open(4);
    Total(kCopper, 1000);
    View().Input_BuyNum->onSelect.Invoke();
    Key(5);  // 500 copper at a balance of 250
    // 5 pieces at 100 each. The quantity is accepted although the balance is 250; the buy is what
    // gets refused.
    EXPECT_EQ(Shop().curCostNum, 500);
    Click(View().Btn_Buy);
    EXPECT_TRUE(Tipped("铜钱不足"));
    EXPECT_TRUE(Buys().empty());
    EXPECT_EQ(LastBody(N::OPEN_PE_SILVER), nullptr);
    // The copper arrives after the selection: the gap from the balance at selection goes to the exchange.
    Hold(kCopper, 600);
    // Two balances are at work: the current 600 covers the cost of 500 and lets the click through,
    // while the gap is still reckoned from the 250 read at selection.
    Click(View().Btn_Buy);
    const std::any* prompt = LastBody(N::OPEN_PE_SILVER);
    ASSERT_NE(prompt, nullptr);
    const auto& body = std::any_cast<const std::vector<std::any>&>(*prompt);
    ASSERT_EQ(body.size(), 2u);
    // 500 - 250, the copper the exchange is asked to supply.
    EXPECT_EQ(std::any_cast<std::int32_t>(body[0]), 250);
    EXPECT_TRUE(Buys().empty());
    // Runs the second part of the body as the exchange would after payment. The buy goes out only
    // now, with the row and quantity chosen earlier.
    std::any_cast<const std::function<void()>&>(body[1])();
    EXPECT_EQ(Buys(), (std::vector<std::vector<std::int32_t>>{{5, 5}}));
    // A row whose limit is spent refuses with its own tip.
    ShopViewProxy::Current()->Dic_BuyNum[5] = 99;
    // 99 bought of 99 leaves nothing. The message makes the window take up the new count, so the
    // next click meets the spent limit before any question of copper.
    Say(N::SHOPVIEW_GET_SHOP_BUY, std::vector<std::int32_t>{5, 99});
    Click(View().Btn_Buy);
    EXPECT_TRUE(Tipped("购买次数已达上限"));
}

TEST_F(ShopViewMediatorTest, TheAssistantNamesTheTabsTopicAndAMissingTabLeavesTheGoodsEmpty) {
    Open(2);
    Click(View().Btn_Sprite);
    const auto& body = std::any_cast<const std::vector<std::any>&>(*LastBody(N::ELFVIEW_OPEN));
    EXPECT_EQ(std::any_cast<std::int32_t>(body[0]), 1);
    // The topic follows the shop number, and a number without a topic, such as 6, gives an empty
    // string, not an error.
    EXPECT_EQ(std::any_cast<std::string>(body[1]), "战功商店");
    EXPECT_EQ(M::TopicName(6), "");
    Click(View().Btn_Close);
    Frames(2);
    // No row has tab 9. The window still opens, with no goods, and the log names index 8 because
    // tabs are counted from 0 inside.
    Open(9);
    EXPECT_TRUE(ShownNames().empty());
    EXPECT_TRUE(Logged("类型不对index：8"));
}

}  // namespace

namespace {

TEST_F(ShopViewMediatorTest, TheShopsDumpTellsTheScoreShopsRowAndQuantity) {
    ShopViewProxy::Current()->OnShopBuy(1, 10);
    Hold(kGuild, 12);
    Open(1);
    Click(View().Btn_PlusMax);
    std::ostringstream out;
    ShopsDump::Write(out, *facade);
    // Compares the first line alone, leaving the dump free to write more below it. The tab is
    // counted from 0, so shop 1 reads tab=0, while the row is the table's id; 2 pieces at 5 give
    // the cost of 10.
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')),
              "score shop open=1 tab=0 row=1 quantity=2 cost=10 own=12 left=3");
}

}  // namespace
