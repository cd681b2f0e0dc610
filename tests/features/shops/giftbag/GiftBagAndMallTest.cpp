// The gift bags' offer read from its text, the popup's limit, sold-out state and buy, the mall's
// 8050 lists, and the mall cells' prices, sold-out labels and month-card badge.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/seam/SeamOverride.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/StoreProxy.h"
#include "features/shops/giftbag/ShoppingMessage.h"
#include "features/shops/giftbag/ShoppingProxy.h"
#include "features/shops/giftbag/ShoppingTipsMedaitor.h"
#include "features/shops/giftbag/ShoppingTipsView.h"
#include "features/shops/mall/StoreItem.h"
#include "features/shops/mall/Store_State.h"
#include "features/shops/storeMessage.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "role/VipProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/ActivityIndicator.h"

namespace {

using N = NotificationConstant;

// Runs the shop proxies, the popup mediator and single mall cells inside a facade that records
// notifications. Server messages enter as raw bytes through their decoders and land in the
// proxies' lists. The popup and the cells then draw from those lists together with the tables and
// the currency counts. Each test therefore sets up its data first, draws or clicks next, and
// finally reads either the widgets or the recorded notifications. The record is not emptied within
// a test, so counts of notifications add up from the start of that test.
class GiftBagAndMallTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // The rows are chosen so that each rule has its own number. Bag 5 costs 100 with a limit
        // of 3, bags 7 and 9 cost 10 with limits of 1 and 2, and their limitTimeType values 1, 0
        // and 2 give the daily, timed and weekly labels. The pill's mall limit of 5 grows to 7
        // with the VIP row's extra 2.
        WriteTables(
            {{"NewItem", R"(<R id="200011" name="金创药" type="1" quality="2"/>)"
                         R"(<R id="105148" name="双倍经验丹" type="1" quality="3"/>)"
                         R"(<R id="100004" name="元宝" type="0" icon="100004"/>)"},
             {"LimitShop",
              R"(<R id="5" name="每日礼包" smallIcon="MallAssets|bag_5" price="100" resourceType="100004" award="200011|2,105148|1" limitTimeType="1" limitNum="3"/>)"
              R"(<R id="7" name="限时礼包" smallIcon="MallAssets|bag_7" price="10" resourceType="100004" award="200011|5" limitTimeType="0" limitNum="1"/>)"
              R"(<R id="9" name="周礼包" smallIcon="MallAssets|bag_9" price="10" resourceType="100004" award="200011|1" limitTimeType="2" limitNum="2"/>)"},
             // VIP level 1 grants two more mall buys of the pill.
             {"Vip", R"(<R id="1" level="0" exp="10" function=""/>)"
                     R"(<R id="2" level="1" exp="10" function="3|105148|2"/>)"},
             {"RmbShop",
              R"(<R id="2" itemId="105148" resourceType="100004" price="20" oneTimeMaxNum="10" limitType="1" limitNum="5"/>)"},
             {"MoonShop",
              R"(<R id="1" itemId="200011" Num="3" resourceType="100004" Discount="2" OrigPrice="100" price="80" oneTimeMaxNum="5" limitNum="4"/>)"}});
        // The first function registers the proxies and the second the mediator. Only the
        // notifications named in the list at the end are looked for in the record, so a test that
        // counts another one must add it there.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<VipProxy>());
                f.RegisterProxy(std::make_unique<ShoppingProxy>());
                f.RegisterProxy(std::make_unique<StoreProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<ShoppingTipsMedaitor>());
            },
            {N::SHOPPING_UI_DATE, N::SHOPPING_BUY, N::SHOPPING_BUY_RESULT, N::COMMERCETOTALVIEW_OPEN,
             N::SHOW_STORE, N::MALL_RED_POINT, N::STORE_DEAL});
    }
    static ShoppingProxy& Bags() { return *ShoppingProxy::Current(); }
    // The mediator is there from SetUp on, whether or not the popup is open; it is mypanel() that
    // is null while nothing is shown.
    static ShoppingTipsMedaitor& Popup() {
        return *host::Facade::Current()->RetrieveMediator<ShoppingTipsMedaitor>(ShoppingTipsMedaitor::NAME);
    }
    // The decoder takes a non-const reference, so the message has to be a named local. Exceptions
    // from the decoder pass straight through, which the cut-message test depends on.
    static void Feed(void (*decoder)(ByteArray&), std::vector<std::uint8_t> bytes) {
        ByteArray msg = ByteArray::Create(std::move(bytes));
        decoder(msg);
    }
    // 8100 with the offer text.
    static void Offer(const std::string& text) {
        // The size is written in one byte followed by a zero byte: "5|1|0|0" is sent as 07 00 and
        // its seven characters. An offer longer than 255 bytes would have its size cut by the
        // cast, so keep the texts short.
        std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(text.size()), 0x00};
        bytes.insert(bytes.end(), text.begin(), text.end());
        Feed(&Message::ShoppingMessage::ShopInfo, bytes);
    }
    // The bag's id is the second number of the body. The panel does not have to exist as soon as
    // the request is sent, hence the wait. An older popup must be gone before this is called, or
    // the wait would end at once on that one.
    void OpenPopup(std::int32_t bag) {
        Say(N::SHOPPINGTIPS_OPEN, std::vector<std::int32_t>{0, bag});
        ASSERT_TRUE(FramesUntil([] { return Popup().mypanel() != nullptr; }));
    }
    static void Click(host::Button* button) {
        PointerClickListener::Get(button->GetGameObject()).onClick(&button->GetGameObject());
    }
    static bool Shown(host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
    // Counts over everything recorded since SetUp, so a later check expects the running total and
    // not just the newest notification.
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& h : facade->heard) n += h.name == name;
        return n;
    }
    // Sets both currencies to the given amounts and does not add to them: Hold(60, 30) after
    // Hold(60, 50) leaves 90 in all.
    static void Hold(std::int32_t gold, std::int32_t jade) {
        ResourcePointProxy::Current()->SetNumById(100004, gold, 0);
        ResourcePointProxy::Current()->SetNumById(100005, jade, 0);
    }
    // A mall cell drawing the record.
    template <class R>
    static StoreItem& Cell(std::shared_ptr<R> record) {
        StoreItem& cell = host::GameObject::Create("StoreItem").AddComponent<StoreItem>();
        cell.SetData(ListRecord(std::move(record)));
        return cell;
    }
};

TEST_F(GiftBagAndMallTest, TheOfferTextGivesTheBagsInOfferOrderWithTheirBoughtCounts) {
    // Commas part the bags and bars part a bag's fields; the first field is the id and the second
    // the count already bought. Here bag 5 was bought once and bag 7 not at all.
    Offer("5|1|0|20,7|0|0|0");
    EXPECT_EQ(Count(N::SHOPPING_UI_DATE), 1);
    ASSERT_EQ(Bags().poList.size(), 2u);
    EXPECT_EQ(Bags().poList[0].id, 5);
    EXPECT_EQ(Bags().poList[1].id, 7);
    EXPECT_EQ(Bags().buyData, (std::map<std::int32_t, std::int32_t>{{5, 1}, {7, 0}}));
    // Blank or empty offers sell nothing; a bag the table lacks has a count and no row.
    for (const std::string text : {"", "   "}) {
        // The first round begins with the two bags from above still held, so it proves that such a
        // text clears them and does not merely add nothing.
        Offer(text);
        EXPECT_TRUE(Bags().poList.empty());
        EXPECT_TRUE(Bags().buyData.empty());
    }
    Offer("8|2|0|0,9|1|0|0");
    EXPECT_EQ(Bags().buyData.at(8), 2);
    ASSERT_EQ(Bags().poList.size(), 1u);
    EXPECT_EQ(Bags().poList[0].id, 9);
    // Malformed entries are skipped, logged; the well-formed ones stay.
    Offer("5,x|1,7|2|0|0,9|");
    // Split at the commas the text is "5", "x|1", "7|2|0|0" and "9|". Only the third has a numeric
    // id and a count, so bag 7 alone remains, although 5 and 9 are rows of the table.
    EXPECT_EQ(Bags().buyData, (std::map<std::int32_t, std::int32_t>{{7, 2}}));
    EXPECT_TRUE(Logged("\"5\" is malformed"));
    // A reset forgets the offer.
    Bags().Reset();
    // The optional must hold no value at all, which is a different state from holding a text
    // without bags.
    EXPECT_FALSE(Bags().GiftBagStr.has_value());
    EXPECT_TRUE(Bags().buyData.empty());
}

TEST_F(GiftBagAndMallTest, ThePopupShowsTheLimitAndPriceOrTheSoldOutLabel) {
    // One popup to open: the offer to feed, the bag to show, the label expected and whether the
    // bag is used up. The label's left number is the offer's second field and the right one the
    // table's limitNum, so "5|1|0|0" gives 1/3 and "5|3|0|0" gives 3/3, which is sold out.
    struct Case {
        const char* offer;
        std::int32_t bag;
        const char* limit;
        bool soldOut;
    };
    Hold(50, 0);
    for (const Case& c :
         {Case{"5|1|0|0", 5, "每日抢购1/3", false}, Case{"5|3|0|0", 5, "每日抢购3/3", true},
          Case{"7|0|0|0", 7, "限时抢购0/1", false}, Case{"9|0|0|0", 9, "每周抢购0/2", false}}) {
        Offer(c.offer);
        OpenPopup(c.bag);
        ShoppingTipsView& view = *Popup().mypanel();
        EXPECT_EQ(view.Text_discount->text, c.limit);
        // The sold-out label takes the place of the button and the price, so the three are checked
        // as opposites of one another.
        EXPECT_EQ(Shown(view.text_ysq), c.soldOut) << c.limit;
        EXPECT_EQ(Shown(view.btn_buy), !c.soldOut) << c.limit;
        EXPECT_EQ(Shown(view.Text_price), !c.soldOut) << c.limit;
        if (!c.soldOut) {  // 50 gold ingots: short of 100, enough for 10
            EXPECT_EQ(view.Text_price->text,
                      c.bag == 5 ? "<color=#c41435>100</color>" : "<color=#2f7305>10</color>");
        }
        // The icon's name is the part of smallIcon after the bar: "MallAssets|bag_5" gives bag_5.
        EXPECT_EQ(view.image_icon->sprite.name, "bag_" + std::to_string(c.bag));
        // Called directly because a sold-out bag hides its button, and the method has to hold back
        // by itself. In order, the four cases are too dear (50 against 100), sold out, bought and
        // bought.
        Popup().OnBuy();
        if (c.soldOut) {
            EXPECT_NE(Popup().mypanel(), nullptr);  // a sold-out bag does nothing
            Popup().Close();
        }
        // Lets the closed popup go, so that the next round waits for its own panel and not for
        // this one.
        Frames(2);
    }
    EXPECT_EQ(Count(N::SHOPPING_BUY), 2);            // bags 7 and 9
    EXPECT_EQ(Count(N::COMMERCETOTALVIEW_OPEN), 1);  // bag 5 short
}

TEST_F(GiftBagAndMallTest, BothGoldCurrenciesTogetherPayABag) {
    Offer("5|0|0|0");
    // Neither currency reaches the price of 100 alone, but 60 and 50 make 110. Further down, 60
    // and 30 make 90, which falls short.
    Hold(60, 50);
    OpenPopup(5);
    // The list follows the award text "200011|2,105148|1", one entry per item, with the id and
    // number kept as strings.
    ASSERT_EQ(Popup().listData.size(), 2u);
    EXPECT_EQ(Popup().listData[1]->id, "105148");
    EXPECT_EQ(Popup().listData[1]->number, "1");
    Click(Popup().mypanel()->btn_buy);
    EXPECT_EQ(Count(N::SHOPPING_BUY), 1);
    // The body must hold exactly an std::int32_t, as any_cast throws for another integer type. It
    // is the bag's id.
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard.back().body), 5);
    Frames(2);
    EXPECT_EQ(Popup().mypanel(), nullptr);
    Hold(60, 30);
    OpenPopup(5);
    Click(Popup().mypanel()->btn_buy);
    EXPECT_EQ(Count(N::SHOPPING_BUY), 1);
    // The newest notification is now the request for page 4, the recharge page, in place of a
    // second purchase.
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard.back().body), 4);
    // The backdrop closes; a new offer redraws an open popup.
    Frames(2);
    OpenPopup(5);
    // The offer comes before the update so that the redraw has the new count to show.
    Offer("5|2|0|0");
    Say(N::SHOPPINGTIPS_UPDATE, std::vector<std::int32_t>{5});
    EXPECT_EQ(Popup().mypanel()->Text_discount->text, "每日抢购2/3");
    Click(Popup().mypanel()->mask);
    EXPECT_EQ(Popup().mypanel(), nullptr);
}

TEST_F(GiftBagAndMallTest, ThePurchaseResultIsPassedOnAndACutMessageChangesNothing) {
    Feed(&Message::ShoppingMessage::ShopBuy, {0x02});
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard.back().body), 2);
    Offer("5|1|0|0");
    // One byte is too short for the two that open the message, so decoding fails before the offer
    // is touched; bag 5 keeps its count of 1 below.
    EXPECT_THROW(Feed(&Message::ShoppingMessage::ShopInfo, {0x09}), WireFormatError);
    EXPECT_THROW(Feed(&Message::ShoppingMessage::ShopBuy, {}), WireFormatError);
    EXPECT_EQ(Bags().buyData.at(5), 1);
}

TEST_F(GiftBagAndMallTest, TheMallListsAreReplacedWholeByEach8050) {
    StoreProxy& store = *StoreProxy::Current();
    // Puts a row 9 into the mall list beforehand. That the list holds only row 2 afterwards shows
    // a replacement, not a merge.
    store.ResponseStoreDeal(0, 9, 1);
    // Mall row 2 bought 3; month-card rows 1 bought 1 and 300 bought 2; a month card; refreshed.
    Feed(&Message::storeMessage::StoreShow,
         {0x01, 0x00, 0x02, 0x03, 0x02, 0x00, 0x01, 0x01, 0xAC, 0x02, 0x02, 0x01, 0x01});
    ASSERT_EQ(store.rmbShopPoList.size(), 1u);
    EXPECT_EQ(store.rmbShopPoList[0].id, 2);
    EXPECT_EQ(store.rmbShopPoList[0].buyNum, 3);
    ASSERT_EQ(store.moonShopPoList.size(), 2u);
    // An id of 300 does not fit in one byte and is sent as AC 02: 0x2C, or 44, plus 2 times 128.
    EXPECT_EQ(store.moonShopPoList[1].id, 300);
    EXPECT_EQ(store.moonShopPoList[1].isMouth, 1);
    EXPECT_EQ(store.havaMouthCard, 1);
    EXPECT_EQ(Count(N::MALL_RED_POINT), 1);
    EXPECT_EQ(Count(N::SHOW_STORE), 1);
    EXPECT_EQ(store.GetResidueNum(1, 1), 3);  // month-card row 1: 4 less 1
    // Empty lists, no refresh: both emptied, SHOW_STORE again, no red point.
    Feed(&Message::storeMessage::StoreShow, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    EXPECT_TRUE(store.rmbShopPoList.empty());
    EXPECT_TRUE(store.moonShopPoList.empty());
    EXPECT_EQ(Count(N::SHOW_STORE), 2);
    EXPECT_EQ(Count(N::MALL_RED_POINT), 1);
    // Asking shows the busy indicator; the lists' arrival hides it.
    store.RequestStoreShow();
    EXPECT_TRUE(ActivityIndicator::IsShown());
    Feed(&Message::storeMessage::StoreShow, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    EXPECT_FALSE(ActivityIndicator::IsShown());
    // An 8051 for a new row adds it; the reset clears the month card.
    Feed(&Message::storeMessage::StoreDeal, {0x01, 0x07, 0x02});
    // Row 7 is in no table of this fixture, so the list takes rows from the message without asking
    // the table.
    ASSERT_EQ(store.moonShopPoList.size(), 1u);
    EXPECT_EQ(store.moonShopPoList[0].buyNum, 2);
    // The last 8050 left this at 0, so it is raised by hand; otherwise the reset would have
    // nothing to clear.
    store.havaMouthCard = 1;
    store.Reset();
    EXPECT_EQ(store.havaMouthCard, 0);
}

TEST_F(GiftBagAndMallTest, AMallCellIsSoldOutAtItsLimitPlusTheVipExtraOnly) {
    VipProxy* vip = host::Facade::Current()->RetrieveProxy<VipProxy>();
    vip->CreateConfigs();
    // The answer's 10 equals the exp of the level 0 row, which brings the role to level 1 and its
    // extra buys.
    vip->OnResponseVipInfo(10);  // VIP level 1: two more buys of the pill
    ASSERT_EQ(vip->CurrentLevel(), 1);
    StoreProxy& store = *StoreProxy::Current();
    for (const auto& [bought, soldOut] :
         std::vector<std::pair<int, bool>>{{6, false}, {7, true}, {8, false}}) {
        // The cell reads the bought count from the proxy and not from its record, so the list is
        // set before the cell is drawn. The limit of 5 plus the extra 2 makes 7 the count that
        // shows the label.
        store.rmbShopPoList = {{0, 2, bought}};
        auto record = std::make_shared<Store_State>();
        record->rmbShopPo = *StaticDataManager::Instance().GetStaticData<RmbShopPo>(2);
        StoreItem& cell = Cell(record);
        EXPECT_EQ(cell.SellState->GetGameObject().ActiveSelf(), soldOut) << bought;
        EXPECT_EQ(cell.Text_price->text, "20");
        EXPECT_FALSE(cell.Img_selected->GetGameObject().ActiveSelf());
    }
}

TEST_F(GiftBagAndMallTest, AMonthCardCellShowsTheCardPriceAndBadgeOnlyToACardOwner) {
    auto record = std::make_shared<Moon_Store_State>();
    record->moonShopPo = *StaticDataManager::Instance().GetStaticData<MoonShopPo>(1);
    record->isSelect = true;
    StoreItem& plain = Cell(record);
    // Without a card the cell shows OrigPrice; the row's price of 80 is kept for owners.
    EXPECT_EQ(plain.Text_price->text, "100");
    EXPECT_NE(plain.Text_name->text.find("金创药*3"), std::string::npos);
    EXPECT_TRUE(plain.Img_selected->GetGameObject().ActiveSelf());
    EXPECT_NE(plain.Discount->sprite.name, "8z");
    SeamOverride seams;
    // Switched only after the plain cell was drawn. Both cells share one record, so the
    // differences below come from the card alone.
    seams.Set(ShopsSeams::Instance().isBuyMonthCard, [] { return std::int32_t{1}; });
    StoreItem& owner = Cell(record);
    EXPECT_EQ(owner.Text_price->text, "80");
    EXPECT_EQ(owner.Discount->sprite.name, "8z");
    EXPECT_TRUE(owner.Discount->GetGameObject().ActiveSelf());
}

}  // namespace
