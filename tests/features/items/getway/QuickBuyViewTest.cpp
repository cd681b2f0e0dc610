/*
 * Drives the quick-buy window without a realm: the tests open it from a string of way ids, call
 * its handlers directly and read the widgets and the recorded notifications. The fixture's tables
 * decide which ways are enabled and which rows sell an item, and the mediator turns them into one
 * page per source. A purchase shows up as a notification carrying a row id and a count, and a test
 * that needs the answer sends it itself. Money sits in the shared resource proxy, so a test sets
 * it before opening the window or makes the page redraw afterwards.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "features/items/getway/QuickBuyVO.h"
#include "host/widgets/Selectable.h"
#include "tests/features/items/getway/GetWayFixture.h"
#include "ui/screen/UIManager.h"

namespace {

using namespace getway_test;

// The score shop rows and mall row 31 are all priced in this currency, so one call to Gold funds
// both kinds of page.
constexpr std::int32_t kGold = 100004;

// Builds one score shop row, always priced in 100004. ScoreRow(11, 2001, 1, 5, 10, 0, 1, 30) sells
// item 2001 under way 1 for 5 each, at most 10 at once, with no accumulated total needed and a
// daily quota of 30. A limitType of 2 makes the quota weekly.
std::string ScoreRow(std::int32_t id, std::int32_t item, std::int32_t tab, std::int32_t price,
                     std::int32_t oneMax, std::int32_t needTotal, std::int32_t limitType,
                     std::int32_t limitNum) {
    auto n = [](std::int32_t v) { return std::to_string(v); };
    return "<R id=\"" + n(id) + "\" itemId=\"" + n(item) + "\" shopName=\"\" tab=\"" + n(tab) +
           "\" resourceType=\"100004\" price=\"" + n(price) + "\" oneTimeMaxNum=\"" + n(oneMax) +
           "\" needTotalValue=\"" + n(needTotal) + "\" limitType=\"" + n(limitType) + "\" limitNum=\"" +
           n(limitNum) + "\" careerId=\"0\"/>";
}

class QuickBuyViewTest : public GetWayTest {
protected:
    void SetUp() override {
        GetWayTest::SetUp();
        // A score row's tab is the way id it serves: item 2001 has rows under 1 and 13, so its
        // ways 8 and 48 lead to no page. Item 2005 is sold outside the score shop: row 21 for way
        // 7, row 31 for way 8 and row 32 for way 48. Parameter 474 holds the enabled way ids.
        WriteTables(
            {{"NewItem", ItemRow(2001, "灵药", "1|3|13|8|48|10") + ItemRow(2002, "秘卷", "1") +
                             ItemRow(2003, "礼盒", "13") + ItemRow(2004, "长卷", "2") +
                             ItemRow(2005, "宝石", "7|8|48") + ItemRow(kGold, "元宝", "")},
             {"CommerceShop", R"(<R id="21" itemId="2005" resourceType="100003" price="10" oneTimeMaxNum="3")"
                              R"( limitType="1" limitNum="10"/>)"},
             {"RmbShop", R"(<R id="31" itemId="2005" resourceType="100004" price="2" oneTimeMaxNum="10")"
                         R"( limitType="1" limitNum="15" ShowConditionType="0" ShowConditionNum="1"/>)"
                         R"(<R id="32" itemId="2005" resourceType="100005" price="10" oneTimeMaxNum="20")"
                         R"( limitType="0" limitNum="0" ShowConditionType="0" ShowConditionNum="1"/>)"},
             {"ScoreShop",
              ScoreRow(11, 2001, 1, 5, 10, 0, 1, 30) + ScoreRow(12, 2001, 13, 7, 200, 0, 2, 300) +
                  ScoreRow(13, 2002, 1, 5, 10, 500, 1, 30) + ScoreRow(14, 2003, 13, 1, 10, 0, 1, 5) +
                  ScoreRow(15, 2004, 2, 1, 100, 0, 1, 300)},
             {"SystemParam", R"(<R id="474" name="" param="13,1,2,7,8,48"/>)"}});
        Facade();
        Gold(1000);
    }
    // Sets the amount held and the accumulated total together, so a call without the second
    // argument also puts the total back to 0.
    static void Gold(std::int32_t amount, std::int64_t total = 0) {
        ResourcePointProxy::Current()->SetNumById(kGold, amount, total);
    }
    // False means that no view came up within the frames allowed. The wait asks just for a view,
    // so it does not tell a new window from one that was already open.
    bool OpenBuy(std::int32_t item, std::int32_t count, const std::string& ways) {
        QuickBuyViewMediator::getWaysIdByStr(item, count, ways);
        return FramesUntil([] { return Buy().View() != nullptr; });
    }
    // Plays the small keyboard: a digit is sent as its own value, 10 is Back and 11 is Sure. The
    // source says whose input the key belongs to.
    void Key(std::int32_t key, const std::string& source = QuickBuyViewMediator::kKeyboardSource) {
        facade->SendNotification(N::SMALL_KEYBOARD_VIEW_SEND, key, source);
    }
    // Valid only while the window is open, as it dereferences the mediator's pointer. Tests call
    // it anew each time instead of keeping a reference across openings.
    static QuickBuyView& View() { return *Buy().View(); }
    // Reads the widget's own active flag, whatever the state of its parents.
    static bool Shown(host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
};

TEST_F(QuickBuyViewTest, Parameter474EnablesWholeWayIdsOnly) {
    // The result keeps the order of the item's string, not that of the parameter, which begins
    // with 13. Ways 8 and 48 stay in although no shop sells this item there: that sieve comes
    // later, when the window builds its pages.
    QuickBuyViewMediator::getWaysIdByStr(2001, 20, "1|3|13|8|48|10");
    EXPECT_EQ(QuickBuyViewMediator::List(), (std::vector<std::int32_t>{1, 13, 8, 48}));
    const auto shown = BodiesOf(N::SHOW_QUICK_BUY_VIEW);
    ASSERT_EQ(shown.size(), 1u);
    const auto& vo = std::any_cast<const QuickBuyVO&>(shown[0]);
    EXPECT_EQ(vo.buyItemId, 2001);
    EXPECT_EQ(vo.buyNum, 20);
    EXPECT_EQ(vo.getWaysId, (std::vector<std::int32_t>{1, 13, 8, 48}));

    // "13" admits neither 1 nor 3 by itself; nothing enabled opens nothing.
    facade->heard.clear();
    // 3 and 10 are not enabled, x is no number and the trailing bar leaves an empty piece. The
    // list of the first call must be emptied, not kept.
    QuickBuyViewMediator::getWaysIdByStr(2001, 1, "3|10|x|");
    EXPECT_TRUE(QuickBuyViewMediator::List().empty());
    EXPECT_TRUE(BodiesOf(N::SHOW_QUICK_BUY_VIEW).empty());
}

TEST_F(QuickBuyViewTest, OnePagePerSourceThatSellsTheItemWithArrowsAndTheCappedCount) {
    ASSERT_TRUE(OpenBuy(2001, 20, "1|3|13|8|48|10"));
    // The gold mall has no row for the item: two pages.
    EXPECT_EQ(Buy().getWays, (std::vector<std::int32_t>{1, 13}));
    EXPECT_EQ(View().txtWayName->text, "帮贡商店");
    EXPECT_FALSE(Shown(View().btnLeft));
    EXPECT_TRUE(Shown(View().btnRight));
    // Wanted 20, quota 30, one purchase at most 10.
    EXPECT_EQ(View().curBuyItemCount->text, "10");
    // 10 pieces at 5 each.
    EXPECT_EQ(View().txtNeedCurrencyCount->text, "50");
    EXPECT_EQ(View().txtOwnCurrencyCount->text, "1000");
    EXPECT_TRUE(Shown(View().txtLimtBuyCount));
    EXPECT_EQ(View().txtLimtBuyCount->text, "每日限购：30");
    EXPECT_TRUE(View().btnBuy->interactable);
    EXPECT_EQ(BodiesOf(N::START_DO_NOVICE).size(), 1u);
    EXPECT_EQ(std::any_cast<std::int32_t>(BodiesOf(N::START_DO_NOVICE)[0]), 58);

    Buy().OnRight();
    EXPECT_EQ(View().txtWayName->text, "礼品店");
    EXPECT_TRUE(Shown(View().btnLeft));
    EXPECT_FALSE(Shown(View().btnRight));
    // Each page caps the wanted 20 anew: 200 at once and 300 a week leave it whole, and the 10 of
    // the first page is not carried over.
    EXPECT_EQ(View().curBuyItemCount->text, "20");
    EXPECT_EQ(View().txtLimtBuyCount->text, "每周限购：300");

    // A new opening empties the old pages.
    ASSERT_TRUE(OpenBuy(2003, 2, "13"));
    EXPECT_EQ(Buy().getWays, (std::vector<std::int32_t>{13}));
    // The map goes from way id to shop row; the entries for ways 1 and 13 of item 2001 must be
    // gone, leaving row 14.
    EXPECT_EQ(Buy().scoreShopGetWaysDic.size(), 1u);
    EXPECT_EQ(Buy().scoreShopGetWaysDic.at(13).id, 14);
    EXPECT_FALSE(Shown(View().btnLeft));
    EXPECT_FALSE(Shown(View().btnRight));
}

TEST_F(QuickBuyViewTest, CountButtonsStayWithinTheQuotaAndTheOnePurchaseMaximum) {
    ASSERT_TRUE(OpenBuy(2001, 20, "1"));
    // The page opens at its cap of 10, so this press changes nothing.
    Buy().OnIncrease();
    EXPECT_EQ(View().curBuyItemCount->text, "10");
    Buy().OnDecrease();
    EXPECT_EQ(View().curBuyItemCount->text, "9");
    EXPECT_EQ(View().txtNeedCurrencyCount->text, "45");
    Buy().OnMax();
    EXPECT_EQ(View().curBuyItemCount->text, "10");
    // Nine of the twelve presses bring 10 down to 1, and the other three find the floor.
    for (int i = 0; i < 12; ++i) Buy().OnDecrease();
    EXPECT_EQ(View().curBuyItemCount->text, "1");
}

TEST_F(QuickBuyViewTest, KeypadDigitsBuildTheCountAndTheMaximumCutsItWithATip) {
    ASSERT_TRUE(OpenBuy(2001, 1, "13"));
    Buy().OnShowKeyboard();
    EXPECT_EQ(BodiesOf(N::SMALL_KEYBOARD_VIEW_SHOW).size(), 1u);
    struct Step {
        std::int32_t key;
        const char* count;
    };
    // The first digit replaces the 1 the window opened with. Later digits are appended, 12 x 10 +
    // 5 = 125, and Back drops the last one. Row 12 allows 200 at once, so nothing is cut here.
    for (const Step& s : {Step{1, "1"}, Step{2, "12"}, Step{5, "125"}, Step{10, "12"}}) {
        Key(s.key);
        EXPECT_EQ(View().curBuyItemCount->text, s.count) << s.key;
    }
    // Another source's keys are not quick buy's.
    Key(7, "Chat");
    EXPECT_EQ(View().curBuyItemCount->text, "12");
    EXPECT_TRUE(Tips().empty());

    // One purchase at most 100: the key 5 gives 100 and the tip, Back 10, 1, 0; Sure gives 1.
    ASSERT_TRUE(OpenBuy(2004, 1, "2"));
    Buy().OnShowKeyboard();
    // The cut value becomes the new input, so Back works on 100 and not on the typed 125. A 0 may
    // stand while typing, and Sure lifts it to the smallest purchase.
    for (const Step& s : {Step{1, "1"}, Step{2, "12"}, Step{5, "100"}, Step{10, "10"}, Step{10, "1"},
                          Step{10, "0"}, Step{11, "1"}}) {
        Key(s.key);
        EXPECT_EQ(View().curBuyItemCount->text, s.count) << s.key;
    }
    // One tip for the whole sequence, raised by the cut.
    EXPECT_EQ(Tips(), std::vector<std::string>{"单次输入已达最大数量！"});
}

TEST_F(QuickBuyViewTest, AnUnmetAccumulatedTotalShowsItsRequirementAndRefusesTheBuy) {
    // The 1000 held would pay for the item at 5; the total of 100 against the 500 that row 13 asks
    // for is the sole obstacle.
    Gold(1000, 100);
    ASSERT_TRUE(OpenBuy(2002, 1, "1"));
    EXPECT_TRUE(Shown(View().transNotEnoughTip));
    EXPECT_EQ(View().txtNotEnoughTipText->text, "500可购");
    EXPECT_FALSE(Shown(View().txtLimtBuyCount));
    EXPECT_FALSE(View().btnBuy->interactable);
    facade->heard.clear();
    // Calling the handler directly goes past the disabled button, so this shows that the handler
    // checks the requirement itself.
    Buy().OnBuy();
    EXPECT_EQ(Tips(), std::vector<std::string>{"历史帮贡不足"});
    EXPECT_TRUE(BodiesOf(N::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY).empty());
}

TEST_F(QuickBuyViewTest, ExactMoneyBuysAndThePurchaseAnswerClosesAndResets) {
    Gold(50);
    ASSERT_TRUE(OpenBuy(2001, 10, "1"));
    EXPECT_EQ(View().txtNeedCurrencyCount->text, "50");
    EXPECT_TRUE(View().btnBuy->interactable);
    Buy().OnIncrease();  // still 10: the one-purchase maximum
    Buy().OnBuy();
    const auto bought = BodiesOf(N::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY);
    ASSERT_EQ(bought.size(), 1u);
    // The body is the shop row's id 11, not the item id 2001, and then the count.
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(bought[0]), (std::vector<std::int32_t>{11, 10}));
    // The window waits for the answer.
    EXPECT_NE(Buy().View(), nullptr);
    // The test plays the realm's answer. It closes the window and puts the mediator's state back
    // to its defaults, so that nothing of this purchase leaks into the next opening.
    Say(N::SHOPVIEW_GET_SHOP_BUY, std::vector<std::int32_t>{11, 10});
    EXPECT_EQ(Buy().View(), nullptr);
    EXPECT_TRUE(QuickBuyViewMediator::List().empty());
    EXPECT_TRUE(Buy().getWays.empty());
    EXPECT_EQ(Buy().buyNum, 1);
    EXPECT_EQ(Buy().wayId, 0);
    // The mediator lets go of its view at once; the UI manager is asked two frames later.
    Frames(2);
    EXPECT_EQ(UIManager::GetUI(QuickBuyView::kAssetName), nullptr);

    // Short of money: red price, and the tip of the currency.
    Gold(40);
    ASSERT_TRUE(OpenBuy(2001, 10, "1"));
    // The count stays at the 10 wanted instead of dropping to the 8 that 40 would pay for; the
    // shortage shows in the colour and the disabled button.
    EXPECT_EQ(View().txtNeedCurrencyCount->text, "<color=red>50</color>");
    EXPECT_FALSE(View().btnBuy->interactable);
    Buy().OnBuy();
    EXPECT_EQ(Tips().back(), "帮贡不足");
    // An exchange redraws the shown page; one while the window is closed changes nothing.
    Gold(100);
    Say(N::EXCHANGESUC);
    EXPECT_TRUE(View().btnBuy->interactable);
    Say(N::HIDE_QUICK_BUY_VIEW);
    EXPECT_EQ(Buy().View(), nullptr);
    Say(N::EXCHANGESUC);
    EXPECT_EQ(Buy().View(), nullptr);
}

TEST_F(QuickBuyViewTest, TheChamberOfCommerceAndTheMallsCapTheirCountsAndAskForTheirCurrencies) {
    ResourcePointProxy::Current()->SetNumById(100003, 20, 0);
    ResourcePointProxy::Current()->SetNumById(100005, 5, 0);
    ASSERT_TRUE(OpenBuy(2005, 5, "7|8|48"));
    EXPECT_EQ(Buy().getWays, (std::vector<std::int32_t>{7, 8, 48}));
    // The chamber of commerce: quota 10, one trade at most 3.
    EXPECT_EQ(View().txtWayName->text, "商会");
    // The least of 5 wanted, 10 left in the quota and 3 per trade; at 10 each that costs 30
    // against the 20 held.
    EXPECT_EQ(View().curBuyItemCount->text, "3");
    EXPECT_EQ(View().txtNeedCurrencyCount->text, "<color=red>30</color>");
    Buy().OnIncrease();
    EXPECT_EQ(View().curBuyItemCount->text, "3");
    EXPECT_EQ(Tips(), std::vector<std::string>{"SHOPVIEW_DES04"});
    // Short of silver ingots: the exchange window for the 10 missing, which redraws the page after.
    Buy().OnBuy();
    const auto exchange = BodiesOf(N::OPEN_PE_SILVER);
    ASSERT_EQ(exchange.size(), 1u);
    // The body holds two values of different types: the missing amount, 30 - 20, and a callback to
    // run once the exchange is done.
    const auto& asked = std::any_cast<const std::vector<std::any>&>(exchange[0]);
    EXPECT_EQ(std::any_cast<std::int32_t>(asked[0]), 10);
    // The test stands in for the exchange window: it credits the 10 and then runs the callback, in
    // that order, because the redraw reads the amount held.
    ResourcePointProxy::Current()->SetNumById(100003, 30, 0);
    std::any_cast<std::function<void()>>(asked[1])();
    EXPECT_EQ(View().txtNeedCurrencyCount->text, "30");
    EXPECT_TRUE(View().btnBuy->interactable);
    Buy().OnBuy();
    const auto sent = BodiesOf(N::COMMERCETOTALVIEW_SEND_BUY);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(sent[0]), (std::vector<std::int32_t>{21, 3}));

    // The gold mall: wanted 5, 15 left, one purchase at most 10; the owned line replaces the divider.
    Buy().OnRight();
    EXPECT_EQ(View().txtWayName->text, "元宝商城");
    EXPECT_EQ(View().curBuyItemCount->text, "5");
    EXPECT_TRUE(Shown(View().info));
    EXPECT_EQ(View().info->text, "拥有元宝数量：1000");
    EXPECT_FALSE(Shown(View().splitLine));
    // Clears the earlier tip of the same text, so the one checked below comes from this page.
    PopTips::ResetForTests();
    Buy().OnMax();
    EXPECT_EQ(View().curBuyItemCount->text, "10");
    Buy().OnIncrease();
    EXPECT_EQ(View().curBuyItemCount->text, "10");
    EXPECT_EQ(Tips(), std::vector<std::string>{"SHOPVIEW_DES04"});

    // The silver mall counts jade and silver ingots together: 35 against 50.
    Buy().OnRight();
    EXPECT_EQ(View().txtWayName->text, "银两商城");
    EXPECT_EQ(View().info->text, "拥有银两数量：35");
    // Row 32 has limitType 0, so there is no quota to show.
    EXPECT_FALSE(Shown(View().txtLimtBuyCount));
    EXPECT_EQ(View().txtOwnCurrencyCount->text, "35");
    EXPECT_FALSE(View().btnBuy->interactable);
    facade->heard.clear();
    PopTips::ResetForTests();
    Buy().OnBuy();
    // Comparing the full list of names also proves that no buy went out: the refusal leads to this
    // one window and the tip.
    EXPECT_EQ(facade->Names(), std::vector<std::string>{N::OPEN_AE_GOLD});
    EXPECT_EQ(Tips(), std::vector<std::string>{"银两不足"});
}

}  // namespace
