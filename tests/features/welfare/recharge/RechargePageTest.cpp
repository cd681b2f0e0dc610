// The recharge tab of the trade hub: rows of four cards from the listed products, the bonus and
// first-purchase marks that follow the bought keys, the recommendation marks, and the tap that
// checks the VIP ticket before it asks the store channel for an order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text/FloatingTip.h"
#include "core/constants/NotificationConstant.h"
#include "features/welfare/RechargeProxy.h"
#include "features/welfare/RechargeSeams.h"
#include "features/welfare/cards/MonthCardProxy.h"
#include "features/welfare/recharge/Item_Recharge.h"
#include "features/welfare/recharge/Panel_Recharge.h"
#include "features/welfare/recharge/Panel_RechargeMediator.h"
#include "features/welfare/recharge/Panel_RechargeProxy.h"
#include "features/welfare/recharge/Template_Recharge.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "role/VipProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;

// A row of the recharge table; the table reads the columns its first row names, so every row
// names them all.
struct Cols {
    // A zero type stands for a plain product here; the tests pass 1 for the card products and 2
    // for one whose description is hidden. The reward columns hold "id|count" pairs parted by
    // commas, and an empty string means there is nothing to show.
    int type = 0;
    std::string firstReward;
    std::string reward;
    std::string getMoneyNum;
    std::string recommond;
    std::string des = "说明";
};
// The title is built from the id, so Row(3, 3, 0) gives the product 货3 with isShow 0, and a test
// can name a card by its id alone. The texts go into the attributes unescaped, so they must not
// hold quotes or angle brackets.
std::string Row(int id, int key, int show, const Cols& c = {}) {
    return "<R id=\"" + std::to_string(id) + "\" KeyID=\"" + std::to_string(key) + "\" isShow=\"" +
           std::to_string(show) + "\" titleName=\"货" + std::to_string(id) + "\" type=\"" +
           std::to_string(c.type) + "\" firstReward=\"" + c.firstReward + "\" reward=\"" + c.reward +
           "\" getMoneyNum=\"" + c.getMoneyNum + "\" recommond=\"" + c.recommond + "\" des=\"" + c.des +
           "\"/>";
}

// Tips and order requests end in lists instead of the real tip layer and store channel. A test
// first calls Open; Shown, Card and GridHeight use the page without a null check and so depend on
// it.
class RechargePageTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // The handler captures this fixture, which is why TearDown takes it out again before the
        // fixture goes.
        FloatingTip::Install([this](const std::string& text) { tips.push_back(text); });
        // Returning true reports that a store channel took the request. The handler only notes the
        // id, so no order is made and no reply follows.
        seams.Set(RechargeSeams::Instance().getOrder, [this](int id) {
            ordered.push_back(id);
            return true;
        });
    }
    void TearDown() override {
        FloatingTip::Install(nullptr);
        RoleScreensTest::TearDown();
    }
    // The tables, the facade, and the page as the hub hands it over.
    void Open(const std::string& rows) {
        // The tables are written before the proxies exist, because the page and the VIP configs
        // are built from them. Parameter 462 lists the keys 4, 5 and 6, the ones that need a
        // ticket; a key outside it, such as 77, is bought without the check.
        WriteTables({{"Recharge", rows},
                     {"SystemParam", R"(<R id="462" param="4|5|6"/>)"},
                     // The twelve-yuan ticket (function 6) comes with VIP level 1.
                     {"Vip", R"(<R id="1" level="0" exp="10" function=""/>)"
                             R"(<R id="2" level="1" exp="10" function="6|1"/>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RechargeProxy>());
                f.RegisterProxy(std::make_unique<Panel_RechargeProxy>());
                f.RegisterProxy(std::make_unique<VipProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<Panel_RechargeMediator>());
            },
            {N::RECHARGE_UPDATE});
        // The VIP configs come from the Vip table, so this runs after the tables are written and
        // the proxy is registered, and before a tap can ask for a ticket.
        host::Registered<VipProxy>()->CreateConfigs();
        shown = UIManager::ShowUI(Panel_Recharge::kPath, CanvasLayerOption::Game, false, false, false);
        ASSERT_NE(shown, nullptr);
        Frame();
        // The mediator has no view until this notification hands it the page's game object as the
        // body. Showing the screen alone is not enough for Page() to return something.
        Say(N::RECHARGE_OPEN, &shown->GetGameObject());
        ASSERT_NE(Page(), nullptr);
    }
    // Gives null both when the mediator is not registered and when it has no page yet, so a test
    // can also use it to prove that nothing was opened.
    static Panel_Recharge* Page() {
        auto* mediator =
            host::Facade::Current()->RetrieveMediator<Panel_RechargeMediator>(Panel_RechargeMediator::NAME);
        return mediator ? mediator->View() : nullptr;
    }
    // The shown cards' titles, row by row.
    static std::vector<std::vector<std::string>> Shown() {
        std::vector<std::vector<std::string>> rows;
        for (const auto& handle : Page()->List_Template) {
            // A handle may no longer lead to an object, and a row may be switched off; both are
            // skipped, so the result holds just what the player would see.
            host::GameObject* row = handle.Get();
            if (!row || !row->ActiveSelf()) continue;
            std::vector<std::string> titles;
            for (Item_Recharge* card : row->GetComponent<Template_Recharge>()->List_Item)
                if (card->GetGameObject().ActiveSelf()) titles.push_back(card->Text_TitleName->text);
            rows.push_back(titles);
        }
        return rows;
    }
    // Both indices count from zero with four cards to a row, so the fifth listed product is
    // Card(1, 0). Hidden cards count too, and neither index is checked against the list.
    static Item_Recharge& Card(std::size_t row, std::size_t k) {
        return *Page()->List_Template[row].Get()->GetComponent<Template_Recharge>()->List_Item[k];
    }
    static bool Active(const host::Graphic* graphic) { return graphic->GetGameObject().ActiveSelf(); }
    static float GridHeight() { return Page()->Grid->GetComponent<host::RectTransform>()->SizeDelta().y; }

    BaseUIView* shown = nullptr;
    std::vector<std::string> tips;
    // Holds product ids, not keys, in the order of the taps.
    std::vector<int> ordered;
};

TEST_F(RechargePageTest, FiveListedRowsMakeTwoRowsAndTheGridGrowsWithThem) {
    // Six products go in and the third is unlisted. The remaining five close the gap and split
    // into four and one, so 货4 takes the third place of the first row.
    Open(Row(1, 1, 1) + Row(2, 2, 1) + Row(3, 3, 0) + Row(4, 4, 1) + Row(5, 5, 1) + Row(6, 6, 1));
    EXPECT_EQ(Shown(), (std::vector<std::vector<std::string>>{{"货1", "货2", "货4", "货5"}, {"货6"}}));
    ASSERT_EQ(Page()->List_Template.size(), 2u);
    EXPECT_FALSE(Page()->GO_Template->ActiveSelf()) << "the template stays hidden";
    const float scroll =
        Page()->ScrollView->GetGameObject().GetComponent<host::RectTransform>()->LocalRect().size.y;
    // Each row takes half the height of the scroll view, so two rows come to exactly one full
    // view: at a height of 600 that is 600 * 0.5 * 2 = 600.
    EXPECT_FLOAT_EQ(GridHeight(), scroll * 0.5f * 2);
    // A redraw reuses the rows in place.
    host::GameObject* first = Page()->List_Template[0].Get();
    Say(N::RECHARGE_UPDATE);
    EXPECT_EQ(Page()->List_Template.size(), 2u);
    // Comparing the pointers catches a redraw that destroys the rows and builds equal ones, which
    // the count alone would let through.
    EXPECT_EQ(Page()->List_Template[0].Get(), first);
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(RechargePageTest, EightListedRowsFillTwoRowsAndNoneMakesNoRow) {
    std::string eight;
    // Eight is an exact multiple of four, the case where a wrong rounding up would add an empty
    // third row.
    for (int id = 1; id <= 8; ++id) eight += Row(id, id, 1);
    Open(eight);
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[1].size(), 4u);
}

TEST_F(RechargePageTest, NoListedRowMakesNoRowAndLeavesTheGrid) {
    // The table has a row but its isShow is 0, so the page opens with nothing to list and the grid
    // keeps a height of 0.
    Open(Row(1, 1, 0));
    EXPECT_TRUE(Page()->List_Template.empty());
    EXPECT_EQ(GridHeight(), 0);
}

TEST_F(RechargePageTest, TheFirstPurchaseMarkFollowsTheBoughtKeysAtOnce) {
    // The values follow the order of Cols: type, firstReward, reward, getMoneyNum, recommond, des.
    // The first product has both rewards, the second only the ordinary one, the third none.
    Open(Row(1, 1001, 1, {0, "100004|600", "100004|60", "100004|300,100005|9", "", "说明"}) +
         Row(2, 2, 1, {0, "", "100004|7", "", "", "说明"}) + Row(3, 3, 1, {2, "", "", "", "", "说明"}));
    // The reference stays usable across the redraw below because the rows and their cards are
    // reused, not rebuilt.
    Item_Recharge& first = Card(0, 0);
    EXPECT_TRUE(Active(first.firstRecharge));
    EXPECT_EQ(first.Text_Reward->text, "600");
    // Two pairs are given, "100004|300,100005|9", and the label takes the count of the first one.
    EXPECT_EQ(first.Text_GetNum->text, "300");
    EXPECT_TRUE(Active(first.Image_GetMoneyType));
    // The list holds keys, so 1001 matches the card whose product id is 1. No update is sent by
    // the test: taking in the list is itself what makes the page redraw.
    host::Registered<RechargeProxy>()->RechargedTemids({1001});
    EXPECT_FALSE(Active(first.firstRecharge)) << "the open page redraws on the bought keys";
    EXPECT_EQ(first.Text_Reward->text, "60");
    // A bonus without a first-purchase reward shows only once the first purchase no longer counts.
    Item_Recharge& plain = Card(0, 1);
    EXPECT_EQ(plain.Text_Reward->text, "");
    EXPECT_FALSE(Active(plain.Image_RewardBG));
    // The record is copied so that the flag can be turned without touching the one the card holds.
    // While the flag is true the card reads the empty firstReward; once it is false it reads
    // reward, "100004|7", and shows 7.
    RechargePo later = *plain.mPo;
    later.bFirstCharge = false;
    plain.UpdateUI(later, std::nullopt);
    EXPECT_EQ(plain.Text_Reward->text, "7");
    EXPECT_TRUE(Active(plain.Image_RewardBG));
    Item_Recharge& bare = Card(0, 2);
    EXPECT_EQ(bare.Text_Reward->text, "");
    EXPECT_FALSE(Active(bare.Image_RewardBG));
    // The description text is filled in for this product, so it is the type and not an empty
    // string that hides the label.
    EXPECT_FALSE(Active(bare.Text_Des)) << "a type-2 product hides its description";
    EXPECT_EQ(bare.Text_GetNum->text, "");
    EXPECT_FALSE(Active(bare.Image_GetMoneyType));
    // The icon's place differs between the layouts: y is 5 on this type-2 card without an amount,
    // and 25 on the first card, which has type 0 and shows one.
    EXPECT_EQ(bare.Image_Icon->GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition().y, 5);
    EXPECT_EQ(first.Image_Icon->GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition().y,
              25);
}

TEST_F(RechargePageTest, TheRecommendationMarksReadTheirNumber) {
    // Only 1 and 2 switch a mark on, and never both at once. An empty text, a text that is no
    // number and a number without a meaning all leave the card unmarked.
    const struct {
        const char* recommond;
        bool recommended;
        bool freePlay;
    } cases[] = {
        {"1", true, false}, {"2", false, true}, {"", false, false}, {"x", false, false}, {"3", false, false}};
    std::string rows;
    for (int k = 0; k < 5; ++k) rows += Row(k + 1, k + 1, 1, {0, "", "", "", cases[k].recommond, "说明"});
    Open(rows);
    for (std::size_t k = 0; k < 5; ++k) {
        // The cases run on over the row's end: k = 4 gives row 1, place 0, so the last case sits
        // alone in the second row.
        Item_Recharge& card = Card(k / 4, k % 4);
        EXPECT_EQ(Active(card.Image_Recommond), cases[k].recommended) << cases[k].recommond;
        EXPECT_EQ(Active(card.ImageFreePlay), cases[k].freePlay) << cases[k].recommond;
    }
}

TEST_F(RechargePageTest, ATapAsksTheChannelUnlessTheVipTicketIsMissing) {
    // Ids and keys differ on purpose, so the list of orders shows which of the two is handed to
    // the channel.
    Open(Row(10, 4, 1) + Row(11, 6, 1) + Row(12, 77, 1));
    Card(0, 0).Btn_Main->onClick.Invoke();  // key 4: the first ticket, which no level grants
    Card(0, 1).Btn_Main->onClick.Invoke();  // key 6: the twelve-yuan ticket of VIP 1
    EXPECT_TRUE(ordered.empty());
    // The refusal goes to PopTips and not to FloatingTip, which is why the exact comparison of
    // tips at the end finds the text of the recharge button alone.
    ASSERT_FALSE(PopTips::waiting().empty()) << "the VIP check tips";
    EXPECT_NE(PopTips::waiting().back().text.find("vipalert"), std::string::npos)
        << PopTips::waiting().back().text;
    Card(0, 2).Btn_Main->onClick.Invoke();  // a key the list lacks needs no ticket
    Card(0, 2).Btn_Main->onClick.Invoke();  // and the card holds nothing back
    // Product 12 appears twice because each tap asks anew; 10 and 11 were stopped at the ticket
    // check and never reached the channel.
    EXPECT_EQ(ordered, (std::vector<int>{12, 12}));
    Page()->Btn_Recharge->onClick.Invoke();
    EXPECT_EQ(tips, (std::vector<std::string>{"打开如何充值界面"}));
}

TEST_F(RechargePageTest, AnUpdateBeforeThePageWasOpenedDoesNothing) {
    // No screen is shown here, so the mediator is registered but has no view when the
    // notifications arrive.
    WriteTables({{"Recharge", Row(1, 1, 1)}});
    MakeFacade(
        [](login_test::ScreensFacade& f) {
            f.RegisterProxy(std::make_unique<RechargeProxy>());
            f.RegisterProxy(std::make_unique<Panel_RechargeProxy>());
        },
        [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<Panel_RechargeMediator>()); },
        {});
    Say(N::RECHARGE_UPDATE);
    // A body of another type must be refused with a log line and leave the view unset, rather than
    // be taken for the page.
    Say(N::RECHARGE_OPEN, std::string("not a page"));
    EXPECT_EQ(Page(), nullptr);
    EXPECT_TRUE(Logged("RECHARGE_OPEN: the body is not the recharge page"));
}

// The month and week cards count their days left from the card state, today included; a card
// not bought and any other product leave the label empty.
TEST_F(RechargePageTest, TheCardsShowTheirDaysLeftCountingTodayOnlyWhileBought) {
    Cols card;
    card.type = 1;
    // All three products have type 1, and the third has a key that belongs to neither card. Its
    // empty label shows that the key decides which card's days are read, not the type.
    Open(Row(1, MonthCardProxy::kMonthCardKey, 1, card) + Row(2, MonthCardProxy::kWeekCardKey, 1, card) +
         Row(3, 4001, 1, card));
    // The card state joins after the page was first drawn, so the labels can fill in only with the
    // next redraw.
    host::Facade::Current()->RegisterProxy(std::make_unique<MonthCardProxy>());
    MonthCardProxy& cards = *MonthCardProxy::Current();
    // These are plain fields, and setting them tells nobody; the update below makes the page read
    // them. The month card has 29 days after today, shown as 29 + 1 = 30.
    cards.isBuyMonthCard = 1;
    cards.monthCardRemainingDays = 29;
    // Days are set although the week card is not bought, so the empty label must come from the
    // bought flag and not from a zero count.
    cards.weekCardRemainingDays = 6;
    Say(N::RECHARGE_UPDATE);
    EXPECT_EQ(Card(0, 0).Text_LeftDay->text, "剩<color=#1f4f84>30</color>天");
    EXPECT_EQ(Card(0, 1).Text_LeftDay->text, "") << "the week card is not bought";
    EXPECT_EQ(Card(0, 2).Text_LeftDay->text, "") << "no card";
    // Just the flag changes, and the 6 days set before now show as 6 + 1 = 7.
    cards.isBuyWeekCard = 1;
    Say(N::RECHARGE_UPDATE);
    EXPECT_EQ(Card(0, 1).Text_LeftDay->text, "剩<color=#1f4f84>7</color>天");
}

}  // namespace
