// The put-on-sale child of the market window: the fee, the starting quantity and its digits, the
// keypad and the steps within their bounds, the recommendation's deviation (none without a
// recommended price), the tax bracket, the booth cell, the put-on with its confirmation and its
// exchange for short copper, and the take-off.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/shops/ShopsDump.h"
#include "features/shops/exchange/CurrencyExchangeMediator.h"
#include "features/shops/exchange/CurrencyExchangeProxy.h"
#include "features/shops/market/StallProxy.h"
#include "features/shops/market/StallRequests.h"
#include "features/shops/market/puton/StallShelvesMediator.h"
#include "features/shops/market/puton/StallShelvesView.h"
#include "features/shops/market/puton/StallTaxesInfoMediator.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/util/Util_ZADSeams.h"

namespace {

using N = NotificationConstant;
using M = StallShelvesMediator;

// With a recommendation of 1000 these goods can cost from 800 to 1200.
constexpr std::int32_t kBound = 200011;      // bound to the recommendation, ±20 %
constexpr std::int32_t kFree = 200012;       // any price
constexpr std::int32_t kAnnounced = 200013;  // bound, +50 %, announced before sale

// An item row: quality, icon, whether its price is free, how far a bound price may rise and fall
// in percent, and how long it is announced.
std::string Item(std::int32_t id, const char* name, int quality, const char* icon, int free, int up, int down,
                 int publicity) {
    // Name and icon are put into the markup unescaped, so they must not contain quotes, angle
    // brackets or ampersands.
    return "<R id=\"" + std::to_string(id) + "\" name=\"" + name + "\" type=\"1\" quality=\"" +
           std::to_string(quality) + "\" icon=\"" + icon + "\" isFreePrice=\"" + std::to_string(free) +
           "\" auctionUpPercentMax=\"" + std::to_string(up) + "\" auctionDownPercentMax=\"" +
           std::to_string(down) + "\" publicityTime=\"" + std::to_string(publicity) + "\"/>";
}

class StallShelvesWindowTest : public role_screens_test::RoleScreensTest {
protected:
    // The proxies and mediators are registered before the copper and the booth are set, since both
    // helpers go through the current facade's proxies. The SystemParam row adds 0, 5 or 10 points
    // to the base tax of 10 % from an income of 0, 5000 or 20000.
    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables({{"NewItem",
                      // Every row carries the same attributes in the same order.
                      Item(100002, "铜钱", 0, "icon_copper", 0, 0, 0, 0) +
                          Item(100003, "银锭", 0, "icon_silver", 0, 0, 0, 0) +
                          Item(100004, "元宝", 0, "icon_gold", 0, 0, 0, 0) +
                          Item(100005, "绑定银锭", 0, "icon_jade", 0, 0, 0, 0) +
                          Item(kBound, "金创药", 2, "i200011", 0, 20, 20, 0) +
                          Item(kFree, "回气丹", 3, "i200012", 1, 0, 0, 0) +
                          Item(kAnnounced, "玄铁", 4, "i200013", 0, 50, 20, 3600)},
                     {"SystemParam", R"(<R id="37" param="0|0,5000|5,20000|10"/>)"}});
        host::Resources::Instance().AddAtlas("SpriteSheet/icon",
                                             {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "icon_copper",
                                              "icon_silver", "icon_gold", "i200011"});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                // The put-on reads three models: the booth, the copper that pays the fee, and the
                // exchange that steps in when the copper is short.
                f.RegisterProxy(std::make_unique<StallProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<CurrencyExchangeProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<StallShelvesMediator>());
                f.RegisterMediator(std::make_unique<StallTaxesInfoMediator>());
                f.RegisterMediator(std::make_unique<CurrencyExchangeMediator>());
            },
            {N::SEND_STALL_SHELVES, N::STALL_SHELVESTIP_SHOW2, N::OPEN_PE_SILVER, N::SEND_STALL_SHELVES_OFF,
             N::SMALL_KEYBOARD_VIEW_SHOW});
        child = &host::GameObject::Create("StallShelvesView");
        // A million copper covers the highest fee of 100000, and eight empty cells leave room.
        // Tests meet the exchange or a full booth only after lowering these themselves.
        Copper(1000000);
        Booth(8, {});
    }
    // Window() needs the facade made in SetUp, and View() a window that has been opened; neither
    // checks for null.
    static M& Window() { return *host::Facade::Current()->RetrieveMediator<M>(M::NAME); }
    static StallShelvesView& View() { return *Window().View(); }
    static StallProxy& Model() { return *StallProxy::Current(); }
    // Item 100002 is the copper from which the fee is paid.
    static void Copper(std::int32_t amount) { ResourcePointProxy::Current()->SetNumById(100002, amount, 0); }
    // The own booth: its cells and the cells its goods take.
    static void Booth(std::int32_t capacity, const std::vector<std::int32_t>& taken) {
        // Cells are counted from 1 to the capacity. What lies in a taken cell does not matter to
        // these tests, so each gets one unit of the same item. The size is the length of the list,
        // so an index given twice would count twice.
        StallVO booth;
        booth.roleId = 77;
        booth.capacity = capacity;
        for (std::int32_t idx : taken) {
            StallPropVO goods;
            goods.idx = idx;
            goods.itemId = kBound;
            goods.quantity = 1;
            booth.stallPropList.push_back(goods);
        }
        booth.size = static_cast<std::int32_t>(taken.size());
        Model().setMyStallVData(booth);
    }
    // Opens the window on a stack of the bag (bag cell 5).
    void Open(std::int32_t itemId, std::int32_t num) {
        // shelvesType 0 asks for the put-on half of the window and 1 for the take-off half.
        // itemIdx is the bag cell, which is not the booth cell (idx) chosen later for the put-on.
        PropShelvesOrOffVO record;
        record.itemId = itemId;
        record.num = num;
        record.itemIdx = 5;
        record.shelvesType = 0;
        // The mediator expects this order: the window object first, the record second, each held
        // under its exact type. Open() does not switch a closed window back on.
        Say(N::STALL_SHELVESPER_SHOW, std::vector<std::any>{child, record});
    }
    // The answer to 8022: one other listing and the recommended price.
    static void Recommend(std::int32_t price, std::int32_t currency = 100003) {
        // The other listing stays at 990 whatever price is passed in, so a test can tell the
        // recommended price from the price of a competitor. Call this after Open(), since opening
        // on goods drops the previous recommendation.
        ShelvesPrePropVO listing;
        listing.priceItemId = 100003;
        listing.price = 990;
        listing.num = 4;
        Model().setPropPreData({listing}, {PaymentCurrencyVO{currency, price}});
    }
    static void Key(std::int32_t key) {
        // Keys 0 to 9 are digits, 10 takes back the last digit, and 11 is Sure. The source string
        // travels as the notification's type, and the window ignores keys that carry another
        // source.
        host::Facade::Current()->SendNotification(N::SMALL_KEYBOARD_VIEW_SEND, key,
                                                  std::string(M::kKeyboardSource));
    }
    // The step buttons act on pointer events, not on onClick. Down and up without a frame in
    // between give exactly one step, because the repeat needs time to pass.
    static void Press(host::Button* step) {
        host::PointerEventData data;
        step->GetGameObject().GetComponent<RepeatPressEventTrigger>()->OnPointerDown(data);
        step->GetGameObject().GetComponent<RepeatPressEventTrigger>()->OnPointerUp(data);
    }
    static void Click(host::Button* button) { button->onClick.Invoke(); }
    // Counts over the whole test unless the test clears the heard list, so later expectations
    // include earlier sends.
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& h : facade->heard) count += h.name == name;
        return count;
    }
    template <class T>
    T Last(const std::string& name) const {
        // Searches from the newest entry backwards. T has to be the exact type stored in the body;
        // any_cast throws on another one, including a different integer type.
        for (auto h = facade->heard.rbegin(); h != facade->heard.rend(); ++h)
            if (h->name == name) return std::any_cast<T>(h->body);
        // Marks the test as failed but returns an empty value, so the remaining checks still run.
        ADD_FAILURE() << name << " not heard";
        return T{};
    }
    // Counts the "inputMax" tips since the test began, which tells a value that was cut from one
    // that merely reached its limit.
    static int MaxTips() {
        int count = 0;
        for (const std::string& tip : Tips()) count += tip == "inputMax";
        return count;
    }
    // ActiveSelf is the object's own switch. A part can count as shown here while the window
    // around it is closed.
    static bool Shown(host::Component* part) { return part->GetGameObject().ActiveSelf(); }
    static bool Shown(host::GameObject* part) { return part->ActiveSelf(); }

    host::GameObject* child = nullptr;
};

TEST_F(StallShelvesWindowTest, TheFeeIsTheValueAHundredfoldForGoldWithinItsBounds) {
    struct Case {
        std::int32_t price, quantity, currency, fee;
    };
    // The fee is price x quantity, times 100 for gold, held between 1000 and 100000. 11 gold give
    // 1100; 100 silver give 100 and are raised to 1000; 9999 x 30 gold are cut to 100000. The last
    // case overflows 32 bits, so the product has to be made in a wider type before it is cut.
    for (const Case& c :
         {Case{100, 1, 100003, 1000}, Case{5, 2, 100004, 1000}, Case{9999, 30, 100004, 100000},
          Case{999, 1, 100003, 1000}, Case{1000, 3, 100003, 3000}, Case{11, 1, 100004, 1100},
          Case{0, 5, 100003, 1000}, Case{2147483647, 30, 100003, 100000}})
        EXPECT_EQ(M::Fee(c.price, c.quantity, c.currency), c.fee) << c.price << " x" << c.quantity;
}

TEST_F(StallShelvesWindowTest, TheStackSetsTheStartingQuantityAndItsDigits) {
    struct Case {
        std::int32_t num, quantity;
        int digits;
    };
    // The quantity starts at the stack but at no more than 30. The digits show the stack itself:
    // 250 starts at 30 yet shows three digits. A single item shows none, and neither does 1000,
    // which does not fit three images.
    for (const Case& c : {Case{45, 30, 2}, Case{30, 30, 2}, Case{12, 12, 2}, Case{1, 1, 0}, Case{1000, 30, 0},
                          Case{250, 30, 3}}) {
        Open(kBound, c.num);
        EXPECT_EQ(Window().sendShelvesVo.quantity, c.quantity) << c.num;
        EXPECT_EQ(View().count->text, std::to_string(c.quantity)) << c.num;
        // Each visible image adds 1, so the sum is the number of digits shown.
        const int shown = Shown(View().Count1) + Shown(View().Count2) + Shown(View().Count3);
        EXPECT_EQ(shown, c.digits) << c.num;
    }
    Open(kBound, 12);
    // The units are in the first image and the tens in the second.
    EXPECT_EQ(View().Count1->sprite.name, "2");
    EXPECT_EQ(View().Count2->sprite.name, "1");
    EXPECT_TRUE(Shown(View().shelves));
    EXPECT_FALSE(Shown(View().shelvesOff));
    EXPECT_EQ(View().propName->text.find("金创药") != std::string::npos, true);
    EXPECT_EQ(View().localizationshelvesBtnText->text, "Shelves");
}

TEST_F(StallShelvesWindowTest, TypedQuantitiesStopAtThirtyThenAtTheStack) {
    Open(kBound, 12);
    // This opens the keypad and directs the following keys to the quantity instead of the price.
    Click(View().countInputBtn);
    ASSERT_EQ(Count(N::SMALL_KEYBOARD_VIEW_SHOW), 1);
    // The first digit replaces the starting quantity of 12; it is not appended to it.
    Key(3);
    EXPECT_EQ(Window().sendShelvesVo.quantity, 3);
    Key(5);
    // 35: 30 with "inputMax", then the stack of 12 with "inputMax" again.
    EXPECT_EQ(Window().sendShelvesVo.quantity, 12);
    // The keypad's own value has to follow the cut. If it stayed at 35, the next digit or deletion
    // would work on a number that is not on screen.
    EXPECT_EQ(Window().lastKeyBoard, 12);
    EXPECT_EQ(MaxTips(), 2);
    // Taking back a digit turns 12 into 1. The second deletion would leave 0, which is raised to 1
    // at once, unlike a price, which may stay at 0 until Sure.
    Key(10);
    Key(10);
    EXPECT_EQ(Window().sendShelvesVo.quantity, 1);
    Key(11);
    EXPECT_EQ(Window().sendShelvesVo.quantity, 1);
    EXPECT_EQ(View().count->text, "1");
    // Keys of another source are not this window's.
    host::Facade::Current()->SendNotification(N::SMALL_KEYBOARD_VIEW_SEND, std::int32_t{7},
                                              std::string("ShopView"));
    EXPECT_EQ(Window().sendShelvesVo.quantity, 1);
}

TEST_F(StallShelvesWindowTest, AFreePriceTypedAndTakenBackIsRaisedToTheCurrencysLeastOnSure) {
    Open(kFree, 5);
    // A free price begins at silver's least of 100, but the field shows the prompt until something
    // is entered. The currency choice is visible, and the recommendation is hidden because it does
    // not bind these goods.
    EXPECT_EQ(Window().sendShelvesVo.price, 100);
    EXPECT_EQ(View().price->text, "InputPrice");
    EXPECT_TRUE(Shown(View().monetaryunitToggleGroup));
    EXPECT_FALSE(Shown(View().recommendPrice));
    // An answer without a recommended price sets the price to 0, below the least. This is allowed
    // while editing.
    Recommend(0);
    EXPECT_EQ(Window().sendShelvesVo.price, 0);
    EXPECT_EQ(Window().sendShelvesVo.priceItemId, 100003);
    Click(View().priceInputBtn);
    Key(7);
    // Taking back the single digit leaves 0. The least is applied on Sure, so that a number can be
    // typed from its first digit without being raised on the way.
    Key(10);
    EXPECT_EQ(Window().sendShelvesVo.price, 0);
    Key(11);
    EXPECT_EQ(Window().sendShelvesVo.price, 100);
    // Gold ingots: at most 9999, at least 10.
    View().goldIngotToggle->SetIsOn(true);
    EXPECT_EQ(Window().sendShelvesVo.priceItemId, 100004);
    // Changing the currency clears the price, since the bounds of silver and gold differ. The two
    // toggles exclude each other.
    EXPECT_EQ(Window().sendShelvesVo.price, 0);
    EXPECT_FALSE(View().goldToggle->IsOn());
    Click(View().priceInputBtn);
    // Four nines are the highest gold price. The fifth makes 99999, which is cut back to 9999 with
    // a single tip.
    for (std::int32_t digit : {9, 9, 9, 9, 9}) Key(digit);
    EXPECT_EQ(Window().sendShelvesVo.price, 9999);
    EXPECT_EQ(MaxTips(), 1);
    // Pressing the field again starts a new entry, so the 3 stands alone and is not added to 9999.
    // Key 12 also ends the entry and raises the price to gold's least of 10.
    Click(View().priceInputBtn);
    Key(3);
    Key(12);
    EXPECT_EQ(Window().sendShelvesVo.price, 10);
}

TEST_F(StallShelvesWindowTest, TheDeviationFromTheRecommendationReadsInItsColour) {
    Open(kBound, 5);
    // Before a recommendation has come the deviation is plain text without a colour tag.
    EXPECT_EQ(View().recommendPrice->text, "RecommendPrice+0%");
    Recommend(1000);
    // The recommended price becomes the starting price of bound goods, and the total follows from
    // it: 1000 x 5.
    EXPECT_EQ(Window().sendShelvesVo.price, 1000);
    EXPECT_EQ(View().price->text, "1000");
    EXPECT_EQ(View().totalPrice->text, "5000");
    EXPECT_EQ(View().otherPropParent->ChildCount(), 1u);
    struct Case {
        std::int32_t price, recommended;
        const char* text;
    };
    // The percentage is cut towards zero: 1199 gives +19, not +20, and 999 gives +0 in the neutral
    // colour although it lies below 1000. A recommendation of zero or less must not be divided by,
    // so it reads +0%.
    for (const Case& c :
         {Case{950, 1000, "<color=#ca0f31>-5%</color>"}, Case{1000, 1000, "<color=#17334b>+0%</color>"},
          Case{1199, 1000, "<color=#17334b>+19%</color>"}, Case{999, 1000, "<color=#17334b>+0%</color>"},
          Case{500, 0, "<color=#17334b>+0%</color>"}, Case{500, -3, "<color=#17334b>+0%</color>"}})
        EXPECT_EQ(M::DeviationText(c.price, c.recommended), c.text)
            << c.price << " against " << c.recommended;
    // On screen, by the keypad: 950 against 1000.
    Click(View().priceInputBtn);
    // The price passes through 9 and 95, both under the lowest of 800, and is left alone until the
    // entry is finished.
    for (std::int32_t digit : {9, 5, 0}) Key(digit);
    EXPECT_EQ(View().recommendPrice->text, "RecommendPrice<color=#ca0f31>-5%</color>");
    // The shops' dump shows what the window edits.
    std::ostringstream dump;
    // The dump asks the open window for its state. The fee is 950 x 5 = 4750, which lies between
    // its bounds and so appears unchanged.
    ShopsDump::Write(dump, *facade);
    EXPECT_NE(dump.str().find(
                  "market put-on quantity=5 price=950 currency=100003 fee=4750 tax=10% deviation=-5%\n"),
              std::string::npos)
        << dump.str();
    // Switching the object off is enough for the dump to report it as closed, even though the
    // mediator still holds its view.
    child->SetActive(false);
    dump.str("");
    ShopsDump::Write(dump, *facade);
    EXPECT_NE(dump.str().find("market put-on closed\n"), std::string::npos) << dump.str();
}

TEST_F(StallShelvesWindowTest, ARecommendationOfZeroReadsPlusZeroAndLeavesThePriceToTheSteps) {
    Open(kBound, 5);
    Recommend(0);
    // Limits of plus and minus 20 % of zero leave no range to move in. The step down therefore
    // ends at silver's least of 100, and the deviation has no base to be worked out from.
    EXPECT_EQ(Window().sendShelvesVo.price, 0);
    Press(View().priceReduceBtn);
    EXPECT_EQ(Window().sendShelvesVo.price, 100);
    EXPECT_EQ(View().recommendPrice->text, "RecommendPrice<color=#17334b>+0%</color>");
    EXPECT_NE(Window().Describe().find("deviation=+0%"), std::string::npos) << Window().Describe();
}

TEST_F(StallShelvesWindowTest, BoundStepsMoveByFivePercentWithinTheLimits) {
    Open(kBound, 2);
    Recommend(1000);
    // One step is 5 % of the recommended price, not of the current one: 50 each time, so 1050,
    // 1100, 1150, 1200.
    Press(View().priceAddBtn);
    EXPECT_EQ(Window().sendShelvesVo.price, 1050);
    for (int i = 0; i < 3; ++i) Press(View().priceAddBtn);
    EXPECT_EQ(Window().sendShelvesVo.price, 1200);
    // Landing exactly on the highest price of 1200 is not a refusal. The tip comes with the next
    // press, which would go past it.
    EXPECT_EQ(MaxTips(), 0);
    Press(View().priceAddBtn);
    EXPECT_EQ(Window().sendShelvesVo.price, 1200);
    EXPECT_EQ(MaxTips(), 1);
    // Eight steps of 50 lead from 1200 to 800; the ninth checks that the price stays at the
    // lowest.
    for (int i = 0; i < 9; ++i) Press(View().priceReduceBtn);
    EXPECT_EQ(Window().sendShelvesVo.price, 800);
    // Held: a step on press, then one each half second.
    RepeatPressEventTrigger& up =
        *View().priceAddBtn->GetGameObject().GetComponent<RepeatPressEventTrigger>();
    host::PointerEventData data;
    up.OnPointerDown(data);
    EXPECT_EQ(Window().sendShelvesVo.price, 850);
    // After 0.3 s the half second is not over; after 0.6 s it is, and one more step follows. The
    // price has to stand still after the release, or a finger lifted from the button would go on
    // changing it.
    Frame(0.3);
    EXPECT_EQ(Window().sendShelvesVo.price, 850);
    Frame(0.3);
    EXPECT_EQ(Window().sendShelvesVo.price, 900);
    up.OnPointerUp(data);
    Frame(1.0);
    EXPECT_EQ(Window().sendShelvesVo.price, 900);
    // Typed above the highest: the highest.
    Click(View().priceInputBtn);
    // 5, 50 and 500 are accepted on the way, and 5000 is cut to 1200 as soon as the last digit
    // arrives.
    for (std::int32_t digit : {5, 0, 0, 0}) Key(digit);
    EXPECT_EQ(Window().sendShelvesVo.price, 1200);
    // Typed below the lowest: raised on Sure.
    Click(View().priceInputBtn);
    Key(5);
    Key(11);
    EXPECT_EQ(Window().sendShelvesVo.price, 800);
}

TEST_F(StallShelvesWindowTest, TheFeeTurnsRedAsSoonAsAStepPassesTheCopper) {
    // The amount lies between the second and third fee below, so one step carries the fee over it.
    Copper(2999);
    Open(kBound, 3);
    Recommend(950);
    EXPECT_EQ(View().shelvesFee->text, "<color=#1c2832>2850</color>");
    // 5 % of 950 is 47.5, and the step is cut to 47. The prices are 997 and 1044, the fees 2991
    // and 3132; just the latter is above 2999. The colour has to be worked out after the new fee,
    // or it would lag one step behind.
    Press(View().priceAddBtn);  // 997 x 3
    EXPECT_EQ(View().shelvesFee->text, "<color=#1c2832>2991</color>");
    Press(View().priceAddBtn);  // 1044 x 3
    EXPECT_EQ(View().shelvesFee->text, "<color=#ca0f31>3132</color>");
    Press(View().countReduceBtn);
    EXPECT_EQ(View().shelvesFee->text, "<color=#1c2832>2088</color>");
    // The quantity goes from 2 to 1 and then stays there. This lower stop gives no "inputMax" tip,
    // so the tips counted below come from adding.
    Press(View().countReduceBtn);
    Press(View().countReduceBtn);
    EXPECT_EQ(Window().sendShelvesVo.quantity, 1);
    // Two presses bring the quantity back to the stack of 3, and the other three are refused with
    // a tip each.
    for (int i = 0; i < 5; ++i) Press(View().countAddBtn);
    EXPECT_EQ(Window().sendShelvesVo.quantity, 3);
    EXPECT_EQ(MaxTips(), 3);
}

TEST_F(StallShelvesWindowTest, TheIncomeBracketSetsTheTaxShown) {
    struct Case {
        std::int32_t income, tax;
    };
    for (const Case& c : {Case{0, 10}, Case{4999, 10}, Case{5000, 15}, Case{6000, 15}, Case{20000, 20}}) {
        // The income is set before opening, so that the window draws its tax from it.
        Model().totalIncome = c.income;
        Open(kBound, 5);
        Recommend(1000);
        // The base rate of 10 % stays on screen in every bracket. The second rate and the line
        // through the first appear when the bracket's tax differs from it.
        EXPECT_EQ(View().nowTaxrate->text, "10%") << c.income;
        EXPECT_EQ(Shown(View().vipTaxrate), c.tax != 10) << c.income;
        EXPECT_EQ(Shown(View().vipDiscountline), c.tax != 10) << c.income;
        if (c.tax != 10) {
            EXPECT_EQ(View().vipTaxrate->text, std::to_string(c.tax) + "%") << c.income;
        }
        EXPECT_EQ(Window().getTax(c.income), c.tax);
    }
}

TEST_F(StallShelvesWindowTest, APutOnGoesIntoTheLowestFreeCellOrIsRefusedOnAFullBooth) {
    // Cells 4 and 10 are free, and the lower one has to be taken. The size of 8 is no guide to a
    // free cell, since the taken cells have a gap.
    Booth(10, {1, 2, 3, 5, 6, 7, 8, 9});
    Open(kBound, 3);
    Recommend(100);
    // The fee is raised to 1000, which the copper covers, so the put-on goes out at once. It
    // carries both cells, the booth's as idx and the bag's as itemIdx, and then the window closes.
    Click(View().shelvesBtn);
    ASSERT_EQ(Count(N::SEND_STALL_SHELVES), 1);
    const auto sent = Last<SendShelvesVO>(N::SEND_STALL_SHELVES);
    EXPECT_EQ(sent.idx, 4);
    EXPECT_EQ(sent.itemIdx, 5);
    EXPECT_EQ(sent.itemId, kBound);
    EXPECT_EQ(sent.quantity, 3);
    EXPECT_EQ(sent.price, 100);
    EXPECT_EQ(sent.priceItemId, 100003);
    EXPECT_FALSE(child->ActiveSelf());

    Booth(8, {1, 2, 3, 4, 5, 6, 7, 8});
    // The first put-on switched the window off, so it is switched on again before the next
    // opening.
    child->SetActive(true);
    Open(kBound, 3);
    Recommend(100);
    Click(View().shelvesBtn);
    // The count is still that of the first put-on. A refusal leaves the window open, so that the
    // player keeps the entry.
    EXPECT_EQ(Count(N::SEND_STALL_SHELVES), 1);
    EXPECT_EQ(Tips().back(), "StallShelvesNotEnough");
    EXPECT_TRUE(child->ActiveSelf());
}

TEST_F(StallShelvesWindowTest, AnnouncedGoodsAboveThirtyPercentOverAskToConfirm) {
    struct Case {
        std::int32_t item, price;
        bool confirm;
    };
    // The question is asked strictly above 30 %: 1350 asks, 1300 does not. The announced goods may
    // rise by 50 %, so both prices are within their limits. The third case has no announcement and
    // is sent directly.
    for (const Case& c :
         {Case{kAnnounced, 1350, true}, Case{kAnnounced, 1300, false}, Case{kBound, 1200, false}}) {
        // Clearing the list makes the counts below belong to this case alone.
        facade->heard.clear();
        child->SetActive(true);
        Open(c.item, 2);
        Recommend(1000);
        Click(View().priceInputBtn);
        for (char digit : std::to_string(c.price)) Key(digit - '0');
        // Makes sure that the typed price was not cut; otherwise the checks that follow would be
        // about another deviation.
        ASSERT_EQ(Window().sendShelvesVo.price, c.price);
        Click(View().shelvesBtn);
        EXPECT_EQ(Count(N::STALL_SHELVESTIP_SHOW2), c.confirm ? 1 : 0) << c.item << " at " << c.price;
        EXPECT_EQ(Count(N::SEND_STALL_SHELVES), c.confirm ? 0 : 1) << c.item << " at " << c.price;
        if (c.confirm) {
            // The question carries the complete put-on as its body, and nothing has been sent to
            // the booth yet.
            EXPECT_EQ(Last<SendShelvesVO>(N::STALL_SHELVESTIP_SHOW2).price, c.price);
        }
    }
}

TEST_F(StallShelvesWindowTest, AFreePriceUnderItsLeastAsksForAPrice) {
    Open(kFree, 2);
    Recommend(0);
    // The price is 0 here and has not gone through Sure, so the put-on itself has to check the
    // least.
    Click(View().shelvesBtn);
    EXPECT_EQ(Count(N::SEND_STALL_SHELVES), 0);
    EXPECT_EQ(Tips().back(), "PleaseSetPrice");
    // One step up from 0 gives 100, silver's least, and the same button then sends.
    Press(View().priceAddBtn);
    EXPECT_EQ(Window().sendShelvesVo.price, 100);
    Click(View().shelvesBtn);
    EXPECT_EQ(Count(N::SEND_STALL_SHELVES), 1);
}

TEST_F(StallShelvesWindowTest, BeforeItsRecommendationABoundPriceStaysAndThePutOnWaits) {
    Open(kBound, 2);
    Recommend(1000);
    Click(View().shelvesBtn);
    ASSERT_EQ(Count(N::SEND_STALL_SHELVES), 1);
    // The next item, whose 8022 has not come: the old recommendation moves nothing.
    child->SetActive(true);
    // Opening on other goods has to drop the recommendation of 1000. Kept, it would set limits and
    // a price for the wrong item.
    Open(kAnnounced, 2);
    const std::int32_t before = Window().sendShelvesVo.price;
    // Without a recommendation a bound price has no limits, so steps and keys are ignored and the
    // put-on is held back. Its count stays at the 1 of the first item.
    Press(View().priceAddBtn);
    Press(View().priceReduceBtn);
    Click(View().priceInputBtn);
    Key(9);
    EXPECT_EQ(Window().sendShelvesVo.price, before);
    Click(View().shelvesBtn);
    EXPECT_EQ(Count(N::SEND_STALL_SHELVES), 1);
    // The arriving recommendation sets the price to 2000 and releases the put-on.
    Recommend(2000);
    Click(View().shelvesBtn);
    EXPECT_EQ(Count(N::SEND_STALL_SHELVES), 2);
    EXPECT_EQ(Last<SendShelvesVO>(N::SEND_STALL_SHELVES).price, 2000);
}

TEST_F(StallShelvesWindowTest, ShortCopperOpensTheExchangeAndThePutOnFollowsItsSuccess) {
    Copper(400);
    Open(kBound, 3);
    Recommend(500);
    // The fee is 500 x 3 = 1500. With 400 copper in hand, 1100 are missing, and that is the amount
    // passed to the exchange, not the whole fee.
    EXPECT_EQ(Window().fee, 1500);
    Click(View().shelvesBtn);
    EXPECT_EQ(Count(N::SEND_STALL_SHELVES), 0);
    ASSERT_EQ(Count(N::OPEN_PE_SILVER), 1);
    const auto prompt = Last<std::vector<std::any>>(N::OPEN_PE_SILVER);
    ASSERT_EQ(prompt.size(), 2u);
    EXPECT_EQ(std::any_cast<std::int32_t>(prompt[0]), 1100);
    // The test does not raise the copper before the success, so the put-on follows the
    // notification itself. Its quantity shows that the entry survived the detour.
    Say(N::EXCHANGESUC);
    ASSERT_EQ(Count(N::SEND_STALL_SHELVES), 1);
    EXPECT_EQ(Last<SendShelvesVO>(N::SEND_STALL_SHELVES).quantity, 3);
    // The exchange forgets the put-on once it ran.
    Say(N::EXCHANGESUC);
    EXPECT_EQ(Count(N::SEND_STALL_SHELVES), 1);
}

TEST_F(StallShelvesWindowTest, ListedGoodsShowTheirSaleAndComeOffWhenTheBagHasRoom) {
    bool room = false;
    // The flag is captured by reference so that the test can change the answer later. The function
    // must not be called once this test body has ended.
    seams.Set(Util_ZADSeams::Instance().canPutinBackpack, [&room] { return room; });
    PropShelvesOrOffVO listed;
    listed.itemId = kBound;
    // idex is the booth cell of the listed goods. It is all that the take-off sends, as a plain
    // int32.
    listed.idex = 3;
    listed.num = 4;
    listed.price = 250;
    listed.priceItemId = 100004;
    listed.shelvesType = 1;
    Say(N::STALL_SHELVESPER_SHOW, std::vector<std::any>{child, listed});
    EXPECT_FALSE(Shown(View().shelves));
    EXPECT_TRUE(Shown(View().shelvesOff));
    EXPECT_EQ(View().offPrice->text, "250");
    EXPECT_EQ(View().offCount->text, "4");
    // The total is 250 x 4, in the currency of the listing, whose icon has to stand beside it.
    EXPECT_EQ(View().offTotalPrice->text, "1000");
    EXPECT_EQ(View().offTotalPriceImg->sprite.name, "icon_gold");
    // A full bag stops the take-off before it is sent, and the window stays open for another try.
    Click(View().shelvesOffBtn);
    EXPECT_EQ(Count(N::SEND_STALL_SHELVES_OFF), 0);
    EXPECT_TRUE(child->ActiveSelf());
    room = true;
    Click(View().shelvesOffBtn);
    ASSERT_EQ(Count(N::SEND_STALL_SHELVES_OFF), 1);
    EXPECT_EQ(Last<std::int32_t>(N::SEND_STALL_SHELVES_OFF), 3);
    EXPECT_FALSE(child->ActiveSelf());
}

TEST_F(StallShelvesWindowTest, ReopeningBindsEachControlOnceAndABadBodyOpensNothing) {
    // If listeners piled up over three openings, the single press below would move the price to
    // 1150 and the single click would send three times.
    for (int i = 0; i < 3; ++i) Open(kBound, 2);
    Recommend(1000);
    Press(View().priceAddBtn);
    EXPECT_EQ(Window().sendShelvesVo.price, 1050);
    Click(View().shelvesBtn);
    EXPECT_EQ(Count(N::SEND_STALL_SHELVES), 1);
    // The put-on has already closed the window, but Invoke calls the listeners directly and
    // Shown() reads the part's own switch, so the fee panel can still be checked.
    Click(View().feeInfo);
    EXPECT_TRUE(Shown(View().FeeBtn));
    Click(View().FeeBtn);
    EXPECT_FALSE(Shown(View().FeeBtn));

    const std::int32_t before = Window().nowShelvesVo.itemId;
    // The three bodies are a list that is too short, a value that is not a list, and a list whose
    // first entry is not a window. The last one does hold a valid record with another item id, so
    // taking over the goods before checking the window would be noticed.
    Say(N::STALL_SHELVESPER_SHOW, std::vector<std::any>{child});
    Say(N::STALL_SHELVESPER_SHOW, std::int32_t{4});
    Say(N::STALL_SHELVESPER_SHOW, std::vector<std::any>{std::string("x"), PropShelvesOrOffVO{}});
    EXPECT_EQ(Window().nowShelvesVo.itemId, before);
    EXPECT_TRUE(Logged("the put-on window came without its window or its goods"));
}

}  // namespace
