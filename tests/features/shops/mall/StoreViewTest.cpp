// The mall page: opening on a tab and a target row, the limit counter with the VIP extra, the
// count controls and keypad, the month-card prices and the purchase checks.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/seam/SeamOverride.h"
#include "core/wire/ByteArray.h"
#include "features/shops/ShopViewProxy.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/StoreProxy.h"
#include "features/shops/mall/Moon_Center.h"
#include "features/shops/mall/StoreView.h"
#include "features/shops/mall/StoreViewMediator.h"
#include "features/shops/storeMessage.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/VipProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/screen/UIManager.h"
#include "ui/util/Util_ZADSeams.h"

namespace {

using N = NotificationConstant;

// Sold by mall row 2: 20 each, five a day, ten at most per purchase.
constexpr std::int32_t kPill = 105148;
// Sold by mall row 4, whose show condition is not met here, so the row gets no cell.
constexpr std::int32_t kHidden = 300001;

// Opens the mall page the way the hub does, then works its mediator directly. The mediator keeps
// the selected row, the count and the price, and the widgets are read to see that they follow.
// Bought counts come in through the 8051 decoder and currencies through their proxy. Purchases
// going out are recognised by the lines written for the user log, which the fixture catches. VIP
// level and bought counts are set before opening when the first drawing has to include them.
class StoreViewTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // Each row tests one rule: row 1 has no period limit, row 2 a daily one, row 3 is paid in
        // the other currency and sits on the second tab, and row 4 is hidden by its condition.
        WriteTables(
            {{"NewItem", R"(<R id="200011" name="金创药" type="1" quality="2" descrip="一\n二"/>)"
                         R"(<R id="105148" name="双倍经验丹" type="1" quality="3"/>)"
                         R"(<R id="300001" name="高级礼盒" type="1" quality="4"/>)"
                         R"(<R id="100004" name="元宝" type="0" icon="100004"/>)"},
             // VIP level 1 grants one more mall buy of the pill.
             {"Vip", R"(<R id="1" level="0" exp="10" function=""/>)"
                     R"(<R id="2" level="1" exp="10" function="3|105148|1"/>)"},
             {"RmbShop",
              R"(<R id="1" itemId="200011" resourceType="100004" price="2" oneTimeMaxNum="3" limitType="0" limitNum="0" ShowConditionType="0" ShowConditionNum="1"/>)"
              R"(<R id="2" itemId="105148" resourceType="100004" price="20" oneTimeMaxNum="10" limitType="1" limitNum="5" ShowConditionType="0" ShowConditionNum="1"/>)"
              R"(<R id="3" itemId="200011" resourceType="100005" price="100" oneTimeMaxNum="20" limitType="2" limitNum="10" ShowConditionType="0" ShowConditionNum="1"/>)"
              R"(<R id="4" itemId="300001" resourceType="100004" price="500" oneTimeMaxNum="1" limitType="1" limitNum="1" ShowConditionType="1" ShowConditionNum="1000"/>)"},
             {"MoonShop",
              R"(<R id="1" itemId="200011" Num="3" resourceType="100004" Discount="2" OrigPrice="100" price="80" oneTimeMaxNum="5" limitNum="4"/>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<VipProxy>());
                f.RegisterProxy(std::make_unique<ShopViewProxy>());
                f.RegisterProxy(std::make_unique<StoreProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<StoreViewMediator>()); },
            {N::COMMERCETOTALVIEW_OPEN, N::COMMERCETOTALVIEW_RED_POINT, N::COMMERCETOTALVIEW_GET_BUY,
             N::WELFARE_AWARDGETSUCCESS, N::OPEN_AE_GOLD, N::OPEN_AE_SILVER, N::SKIP_MOUTHCARDVIEW});
        RoleInfoProxy::Current()->roleBaseInfo().level = 10;
        // Read at every call, so a test fills the bag just by setting bagRoom to false.
        seams.Set(Util_ZADSeams::Instance().canPutinBackpack, [this] { return bagRoom; });
        host::UserLines::SetSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // The sink writes into this fixture's own vector, so it must be removed before the fixture
        // is destroyed, or later lines would go to a dead object.
        host::UserLines::ResetForTests();
        RoleScreensTest::TearDown();
    }
    static StoreViewMediator& Mall() {
        return *host::Facade::Current()->RetrieveMediator<StoreViewMediator>(StoreViewMediator::NAME);
    }
    static StoreView& View() { return *Mall().mStoreView(); }
    // The mall page as the hub hands it over, on a tab with a target item.
    void Open(std::int32_t page, std::int32_t itemId = 0) {
        BaseUIView* shown = UIManager::ShowUI(StoreView::kPath, CanvasLayerOption::Game, false, false, false);
        ASSERT_NE(shown, nullptr);
        Frame();
        // After the root come 0, the target item and the page, which is the same shape the hub
        // sends. An item of 0 means no target, and the first row of the page is selected.
        Say(N::STORE_OPEN, std::vector<std::any>{&shown->GetGameObject(), std::int32_t{0}, itemId, page});
        ASSERT_NE(Mall().mStoreView(), nullptr);
    }
    // Feeds an 8051 answer; shop 0 is the mall. The count is the new total for the row, not an
    // addition. The overload without arguments does something else: it returns the purchases sent.
    static void Bought(std::uint8_t shop, std::uint8_t id, std::uint8_t count) {
        ByteArray msg = ByteArray::Create({shop, id, count});
        Message::storeMessage::StoreDeal(msg);
    }
    static void Points(std::int32_t id, std::int32_t value) {
        ResourcePointProxy::Current()->SetNumById(id, value, value);
    }
    static void Vip1() {
        VipProxy* vip = host::Registered<VipProxy>();
        vip->CreateConfigs();
        vip->OnResponseVipInfo(10);
    }
    static void Key(std::int32_t key) { Mall().OnKey(key); }
    std::vector<std::string> Bought() {
        std::vector<std::string> sent;
        for (const std::string& line : lines)
            if (line.rfind("mall: buys", 0) == 0) sent.push_back(line);
        // Emptying the lines makes each call report only the purchases since the previous one.
        lines.clear();
        return sent;
    }
    bool Heard(const std::string& name) const {
        for (const auto& h : facade->heard)
            if (h.name == name) return true;
        return false;
    }

    bool bagRoom = true;
    std::vector<std::string> lines;
};

TEST_F(StoreViewTest, ASoldOutDailyRowWithItsVipExtraShowsTheFullCounterAndTakesNoCount) {
    Vip1();
    // The limit of 5 and the VIP extra of 1 make 6, so this uses the row up before the page opens.
    Bought(0, 2, 6);
    Open(1, kPill);
    StoreViewMediator& mall = Mall();
    EXPECT_EQ(mall.curId, 2);
    EXPECT_EQ(mall.curLimitNum, 6);
    EXPECT_EQ(View().grade->text, "<color=#43933d>6</color>/6");
    EXPECT_EQ(View().purchase->text, "每日限购:");
    EXPECT_FALSE(View().btn_Buy->interactable);
    EXPECT_EQ(mall.curNum, 0);
    mall.OnPlus();
    mall.OnMax();
    Key(3);
    EXPECT_EQ(mall.curNum, 0);
    // Three inputs are turned down, but only two of them give a tip.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"SHOPVIEW_DES04", "SHOPVIEW_DES04"}));
    // Called past the disabled button to show that the purchase itself refuses a count of 0.
    mall.BuyShop();
    EXPECT_TRUE(Bought().empty());
}

TEST_F(StoreViewTest, ARowWithoutAPeriodLimitShowsNoCounterAndStopsAtItsMostPerPurchase) {
    Points(100004, 1000);
    Open(1);
    StoreViewMediator& mall = Mall();
    EXPECT_EQ(mall.curId, 1);
    EXPECT_FALSE(View().grade->GetGameObject().ActiveSelf());
    EXPECT_FALSE(View().purchase->GetGameObject().ActiveSelf());
    EXPECT_TRUE(View().list_Toggle_Store[0]->IsOn());
    mall.OnPlus();
    mall.OnPlus();
    // The count starts at 1, so two steps reach the row's oneTimeMaxNum of 3, at a price of 3
    // times 2.
    EXPECT_EQ(mall.curNum, 3);
    EXPECT_EQ(View().price->text, "6");
    mall.OnPlus();
    EXPECT_EQ(mall.curNum, 3);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"SHOPVIEW_DES04"}));
    mall.OnMinus();
    EXPECT_EQ(View().inputField->GetText(), "2");
}

TEST_F(StoreViewTest, TheKeypadKeepsTheCountWithinTheBuysLeft) {
    Open(1, kPill);
    StoreViewMediator& mall = Mall();
    ASSERT_EQ(mall.curId, 2);
    // A key pressed, then the count and the total number of tips expected after it. Key 10 is the
    // back key.
    struct Step {
        std::int32_t key;
        std::int32_t count;
        std::size_t tips;
    };
    // Five left of ten at most: 12 and 53 are cut to 5 with the tip; back drops a digit.
    for (const Step& step : {Step{1, 1, 0}, Step{2, 5, 1}, Step{3, 5, 2}, Step{10, 1, 2}}) {
        // The first digit replaces the starting 1 and does not follow it: 11 would have been cut
        // to 5 with a tip. Going back from 5 leaves no digit, and the count falls to 1, not 0.
        Key(step.key);
        EXPECT_EQ(mall.curNum, step.count) << "key " << step.key;
        EXPECT_EQ(Tips().size(), step.tips) << "key " << step.key;
    }
    mall.curNum = 7;
    // Dropping the only digit of 7 leaves the count at 1 but tempNum at 0, so a digit typed next
    // starts a new number. From 23 the 2 stays in both.
    Key(10);
    EXPECT_EQ(mall.curNum, 1);
    EXPECT_EQ(mall.tempNum, 0);
    mall.curNum = 23;
    Key(10);
    EXPECT_EQ(mall.curNum, 2);
    EXPECT_EQ(mall.tempNum, 2);
}

TEST_F(StoreViewTest, EachPagePaysWithItsOwnCurrencies) {
    // Gold: 99 ingots do not pay 5 pills at 20; 100 pay them exactly.
    Points(100004, 99);
    Open(1, kPill);
    StoreViewMediator& mall = Mall();
    for (int i = 0; i < 4; ++i) mall.OnPlus();
    ASSERT_EQ(mall.curNum, 5);
    // Five pills cost 100 against 99 held, so the price is already red before buying is tried.
    EXPECT_EQ(View().price->color, (glm::vec4{1, 0, 0, 1}));
    mall.BuyShop();
    EXPECT_TRUE(Bought().empty());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"COMMERCE_DES08"}));
    EXPECT_TRUE(Heard(N::COMMERCETOTALVIEW_OPEN));
    Points(100004, 100);
    // The amount held is read anew at the purchase, so no redraw is needed after the change.
    mall.BuyShop();
    EXPECT_EQ(Bought(), (std::vector<std::string>{"mall: buys 5 of row 2"}));
    // Silver: bound silver and silver ingots together.
    Points(100005, 150);
    Points(100003, 50);
    // Switching the tab selects its own first row, here row 3 at 100 each.
    View().list_Toggle_Store[1]->SetIsOn(true);
    ASSERT_EQ(mall.curId, 3);
    mall.OnPlus();
    mall.BuyShop();
    EXPECT_EQ(Bought(), (std::vector<std::string>{"mall: buys 2 of row 3"}));
    // The count stayed at 2 after the purchase, so this makes 3. That costs 300, while 150 and 50
    // together pay only 200.
    mall.OnPlus();
    mall.BuyShop();
    EXPECT_TRUE(Bought().empty());
    EXPECT_TRUE(Heard(N::OPEN_AE_GOLD));
    // A full bag stops every purchase.
    bagRoom = false;
    // Back to 2, which the silver does pay, so only the full bag can be what stops this purchase.
    mall.OnMinus();
    mall.BuyShop();
    EXPECT_TRUE(Bought().empty());
    EXPECT_EQ(Tips().back(), "背包已满!");
}

TEST_F(StoreViewTest, AMonthRowCostsTheCardPriceToAHolderOnlyAndPageZeroShowsIt) {
    StoreProxy::Current()->moonShopPoList = {{1, 1, 1}};
    StoreProxy::Current()->isReflush = 1;
    for (const std::int32_t holder : {0, 1}) {
        // Declared inside the loop so that each round opens the page with its own holder value.
        SeamOverride card;
        card.Set(ShopsSeams::Instance().isBuyMonthCard, [holder] { return holder; });
        Open(0);
        StoreViewMediator& mall = Mall();
        EXPECT_EQ(mall.curPrice, holder ? 80 : 100) << holder;
        EXPECT_EQ(View().ditance->text, "8");
        EXPECT_EQ(View().grade->text, "<color=#43933d>1</color>/4");
        EXPECT_FALSE(View().objRect->ActiveSelf());
        EXPECT_TRUE(View().moon_Text->GetGameObject().ActiveSelf());
        // A holder gets the count input and anyone else the lock, so exactly one of the two is
        // shown.
        EXPECT_EQ(View().inputButton->GetGameObject().ActiveSelf(), holder == 1);
        EXPECT_EQ(View().img_Lock->GetGameObject().ActiveSelf(), holder == 0);
        // The page is put away and given frames to go, so the next round draws from a new opening.
        UIManager::HideUI(StoreView::kAssetName, true, false);
        Frames(3);
    }
    // The first showing of the month card clears the mall tab's red point once.
    std::size_t cleared = 0;
    // The record covers both rounds. The first opening sets isReflush back to 0, so the second
    // finds nothing to clear.
    for (const auto& h : facade->heard) cleared += h.name == N::COMMERCETOTALVIEW_RED_POINT;
    EXPECT_EQ(cleared, 1u);
    EXPECT_EQ(StoreProxy::Current()->isReflush, 0);
}

TEST_F(StoreViewTest, ATargetHiddenByItsConditionIsSelectedWithoutACell) {
    Open(1, kHidden);
    StoreViewMediator& mall = Mall();
    EXPECT_EQ(mall.curId, 4);
    // Rows 1 and 2 are the gold rows with cells. Row 4 is the current row all the same, so neither
    // cell may be marked as selected.
    EXPECT_EQ(mall.listGold.size(), 2u);
    for (const auto& cell : mall.listGold) EXPECT_FALSE(cell->isSelect);
    // An item no gold row sells is logged and selects nothing.
    UIManager::HideUI(StoreView::kAssetName, true, false);
    Frames(3);
    Open(1, 999999);
    EXPECT_TRUE(Logged("商品没有找到：999999"));
    // The row pointer is null after a failed search, so the row chosen in the previous opening
    // does not linger.
    EXPECT_EQ(Mall().rmbpo, nullptr);
}

TEST_F(StoreViewTest, APurchaseAnsweredForAnotherScreenUpdatesTheCounterAndIsPassedOn) {
    Open(1, kPill);
    // Drops what the opening itself sent, so the two checks below can be met only by the answer.
    facade->heard.clear();
    Bought(0, 2, 4);
    EXPECT_EQ(View().grade->text, "<color=#43933d>4</color>/5");
    EXPECT_TRUE(Heard(N::COMMERCETOTALVIEW_GET_BUY));
    EXPECT_TRUE(Heard(N::WELFARE_AWARDGETSUCCESS));
    // Buying the last one closes the row.
    Mall().curNum = 1;
    // Five is the total, which reaches the limit of 5 without any VIP extra. The count set to 1
    // just above has to fall to 0, and the price with it.
    Bought(0, 2, 5);
    EXPECT_FALSE(View().btn_Buy->interactable);
    EXPECT_EQ(Mall().curNum, 0);
    EXPECT_EQ(View().price->text, "0");
}

}  // namespace
