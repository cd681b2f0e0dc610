// The market window over the screen framework: its tabs and pages, its openers, the own booth's
// red point, the child windows it routes, and the confirmation window's three questions.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/seam/SeamOverride.h"
#include "features/shops/SendBuyStallPropVO.h"
#include "features/shops/ShopsDump.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/market/StallBuyMediator.h"
#include "features/shops/market/StallMediator.h"
#include "features/shops/market/StallProxy.h"
#include "features/shops/market/StallTipMediator.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/system/LocalTime.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZADSeams.h"
#include "ui/widget/CommonWidget.h"

namespace {

using N = NotificationConstant;

// Keeps the type of the item searches the window starts.
class SearchEar : public host::Mediator {
public:
    // Static, so a test can read it without a handle on the mediator the facade owns. It outlives
    // that facade, which is why SetUp clears it.
    static inline std::vector<std::string> types;
    SearchEar() : host::Mediator("SearchEar") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {N::STALL_SEARCHAPPOINTPROP_SHOW};
    }
    // A notification without a type is kept as an empty string, so a missing type still leaves an
    // entry to compare.
    void HandleNotification(const host::Notification& n) override { types.push_back(n.Type().value_or("")); }
};

// The fixture runs the real window, confirmation and buy mediators over made-up tables and texts.
// Tests raise a notification or click a widget, then read what the facade heard, the tips and the
// widgets. The bag, the open systems and the free bag room come from the fields at the end of the
// class.
class StallWindowTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        SearchEar::types.clear();
        // The second piece of the parameter is the price of one more booth cell: "200011|500|4"
        // gives item 200011 at 500, which the cell question is later expected to show.
        WriteTables({{"NewItem", R"(<R id="200011" name="金创药" type="1" quality="2"/>)"
                                 R"(<R id="100002" name="铜钱" type="9" quality="1"/>)"
                                 R"(<R id="100003" name="银锭" type="9" quality="1"/>)"},
                     {"SystemParam", R"(<R id="36" param="200011|500|4"/>)"}});
        // The loader ignores both arguments and returns the same texts for whatever is asked. It
        // is a static hook, so TearDown has to take it out again.
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            return R"(<Root><Texts>)"
                   R"(<TextKey name="Stall_All"><CN>全部摊位</CN></TextKey>)"
                   R"(<TextKey name="Stall_Concern"><CN>关注摊位</CN></TextKey>)"
                   R"(<TextKey name="Stall_Shelves"><CN>我的摊位</CN></TextKey>)"
                   R"(<TextKey name="COMMERCE_DES01"><CN>购买</CN></TextKey>)"
                   R"(<TextKey name="Stall_Unit"><CN>个</CN></TextKey>)"
                   R"(<TextKey name="EQUIPMAKE_DES03"><CN>铜钱不足</CN></TextKey>)"
                   R"(<TextKey name="inputMax"><CN>已达上限</CN></TextKey>)"
                   R"(<TextKey name="PublicPropNotBuy"><CN>公示中</CN></TextKey>)"
                   R"(<TextKey name="GoldIngotNotEnough"><CN>元宝不足</CN></TextKey>)"
                   R"(</Texts></Root>)";
        };
        LocalizationText::ResetForTests();
        // Only system 5209 follows the flag; other ids read as open, so closing the market in a
        // test closes nothing else.
        seams.Set(SharedFactsSeams::Instance().isSystemOpen,
                  [this](std::int32_t id) { return id != 5209 || open; });
        // The lambda captures the fixture and reads the field when called, so a test can change
        // the count between two questions without setting the seam again.
        seams.Set(Util_ZADSeams::Instance().getParcelItemNumByID,
                  [this](std::int32_t itemId) { return itemId == 200011 ? held : 0; });
        seams.Set(Util_ZADSeams::Instance().canPutinBackpack, [this] { return bagRoom; });
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<StallProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<StallMediator>());
                f.RegisterMediator(std::make_unique<StallTipMediator>());
                f.RegisterMediator(std::make_unique<StallBuyMediator>());
                f.RegisterMediator(std::make_unique<SearchEar>());
            },
            {N::STALL_ALL_SHOW, N::STALL_CONCERNS_SHOW, N::STALL_SHELVESVIEW_SHOW, N::START_DO_NOVICE,
             N::STALL_SEARCHAPPOINTPROP_SHOW, N::STALL_SEARCHTYPEPROP_SHOW, N::OPEN_NAVIGATION,
             N::CLOSE_NAVIGATION, N::STALL_BUYPROP_SHOW, N::STALL_SEARCH_OPEN2, N::STALL_CHECKPROFIT_SHOW,
             N::STALL_SHELVESPER_SHOW, N::SEND_STALL_BUY, N::SEND_STALL_EXPAND, N::SEND_STALL_SHELVES,
             N::STALL_BUYTIP_SHOW, N::OPEN_PE_GOLD, N::SMALL_KEYBOARD_VIEW_SHOW});
    }
    // Undoes the statics that would otherwise reach the next test: the clock, which the buy window
    // tests set, and the text loader.
    void TearDown() override {
        host::LocalTime::SetForTests(std::nullopt);
        LocalizationText::loadSync = nullptr;
        LocalizationText::ResetForTests();
        RoleScreensTest::TearDown();
    }
    // Looked up at every call, so it follows the facade of the moment. The result is dereferenced
    // unchecked: the mediator has to be registered when this is called.
    static StallMediator& Window() {
        return *host::Facade::Current()->RetrieveMediator<StallMediator>(StallMediator::NAME);
    }
    static StallTipMediator& Tip() {
        return *host::Facade::Current()->RetrieveMediator<StallTipMediator>(StallTipMediator::NAME);
    }
    // Opens the window by the notification and waits until it has shown.
    void Open(const std::string& name, std::any body = {}) {
        // Cleared before the opening, so that whatever a test reads afterwards was raised by this
        // opening and not by an earlier step.
        facade->heard.clear();
        Say(name, std::move(body));
        // Both the window and its tab bar are awaited, because the tests go on to use the bar
        // through cwd. A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(FramesUntil([] { return Window().view() && Window().cwd; }));
    }
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const auto& h : facade->heard) names.push_back(h.name);
        return names;
    }
    std::size_t HeardCount(const std::string& name) const {
        const std::vector<std::string> names = Heard();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }
    // The guide steps asked for since the last clear, in order. An empty list therefore means that
    // the tab raised no guide.
    std::vector<std::int32_t> Novice() const {
        std::vector<std::int32_t> steps;
        for (const auto& h : facade->heard)
            if (h.name == N::START_DO_NOVICE) steps.push_back(std::any_cast<std::int32_t>(h.body));
        return steps;
    }
    // Returns the first match, so a test that raises the same name twice clears the list in
    // between. The cast needs the exact stored type: a FilterView* is not found as a BaseUIView*,
    // and a mismatch throws. A name not heard fails the test and yields an empty T.
    template <class T>
    T BodyOf(const std::string& name) const {
        for (const auto& h : facade->heard)
            if (h.name == name) return std::any_cast<T>(h.body);
        ADD_FAILURE() << name << " not heard";
        return T{};
    }
    static bool RedPointOnShelvesTab() {
        const std::vector<host::GameObject*> points = CommonWidget::GetRedPoint(Window().cwd.get());
        // The points are in tab order, and index 2 is the own booth. Too few points, or none at
        // that index, reads as not shown.
        return points.size() > 2 && points[2] && points[2]->ActiveSelf();
    }
    // A purchase of item 200011 paid in silver ingots (100003) from a stock of 9. The trade time
    // keeps its default here; Goods in the buy window tests sets it.
    static SendBuyStallPropVO Offer(std::int32_t quantity, std::int32_t price) {
        SendBuyStallPropVO offer;
        offer.roleId = 880003;
        offer.idx = 2;
        offer.itemId = 200011;
        offer.quantity = quantity;
        offer.price = price;
        offer.priceItem = 100003;
        offer.StockCount = 9;
        return offer;
    }

    SeamOverride seams;
    // The defaults describe a player with the market open, none of the item held and room in the
    // bag; a test changes only the one it is about.
    bool open = true;
    std::int32_t held = 0;
    bool bagRoom = true;
};

TEST_F(StallWindowTest, TabsShowTheirPagesLoadedOnceAndOnlyTheAllAndOwnTabsRaiseTheGuide) {
    Open(N::STALL_ALL_FILTERVIEW_OPEN);
    StallView* window = Window().view();
    EXPECT_EQ(window->TitleText->text, "全部摊位");
    FilterView* browser = Window().filterView();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->GetGameObject().Parent(), window->ViewParent);
    // Comparing the pointers proves that the page handed to the mediator is the very one under the
    // window, not a second copy.
    EXPECT_EQ(BodyOf<FilterView*>(N::STALL_ALL_SHOW), browser);
    EXPECT_EQ(BodyOf<std::string>(N::OPEN_NAVIGATION), "StallView");
    EXPECT_EQ(Novice(), (std::vector<std::int32_t>{252}));

    facade->heard.clear();
    CommonWidget::SetSelectedByIndex(Window().cwd.get(), 1, true);
    EXPECT_EQ(window->TitleText->text, "关注摊位");
    // The followed booths have no page of their own: the tab hands over the same browser under
    // another notification.
    EXPECT_EQ(BodyOf<FilterView*>(N::STALL_CONCERNS_SHOW), browser);
    EXPECT_TRUE(Novice().empty());

    facade->heard.clear();
    CommonWidget::SetSelectedByIndex(Window().cwd.get(), 2, true);
    BaseUIView* own = Window().shelvesView();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(BodyOf<BaseUIView*>(N::STALL_SHELVESVIEW_SHOW), own);
    // The two pages share one parent, so showing the own booth has to switch the browser off.
    EXPECT_FALSE(browser->GetGameObject().ActiveSelf());
    EXPECT_EQ(Novice(), (std::vector<std::int32_t>{257}));

    // Back to all and again to the own booth: the same pages, each switched in turn.
    CommonWidget::SetSelectedByIndex(Window().cwd.get(), 0, true);
    EXPECT_FALSE(own->GetGameObject().ActiveSelf());
    EXPECT_TRUE(browser->GetGameObject().ActiveSelf());
    CommonWidget::SetSelectedByIndex(Window().cwd.get(), 2, true);
    // The same pointers as before the round trip: the tabs switch their pages on and off and do
    // not load them again.
    EXPECT_EQ(Window().shelvesView(), own);
    EXPECT_TRUE(own->GetGameObject().ActiveSelf());
    EXPECT_EQ(Window().filterView(), browser);

    // Opened again while open (the bag's sale button): one tab bar still.
    Open(N::STALL_SHELVESVIEW_OPEN);
    EXPECT_EQ(Window().view(), window);
    EXPECT_EQ(window->TabParent->ChildCount(), 1u);
    EXPECT_EQ(window->TitleText->text, "我的摊位");
    // A role change forgets the bar; an opening of the window still shown replaces it.
    Window().Reset();
    Open(N::STALL_ALL_FILTERVIEW_OPEN);
    Frames(1);
    EXPECT_EQ(window->TabParent->ChildCount(), 1u);

    // Closing takes the window and its pages; the next opening builds them anew.
    facade->heard.clear();
    Window().CloseView();
    // Checked without running a frame: closing tells the navigation at once, while the window
    // itself goes only some frames later.
    EXPECT_EQ(BodyOf<std::string>(N::CLOSE_NAVIGATION), "StallView");
    // The hide animation runs first.
    EXPECT_TRUE(FramesUntil([] { return Window().view() == nullptr; }));
    EXPECT_EQ(Window().filterView(), nullptr);
}

TEST_F(StallWindowTest, SearchesHighlightTheAllTabWithoutItsHandlerAndAClosedMarketOpensNothing) {
    Open(N::STALL_OPEN_AND_SEARCHAPPOINT, std::int32_t{1001});
    EXPECT_EQ(Window().view()->TitleText->text, "全部摊位");
    // The title has changed, yet neither the guide nor the all-booths page was asked for. Had the
    // tab's handler run as well, its plain list would compete with the search.
    EXPECT_TRUE(Novice().empty());
    EXPECT_EQ(HeardCount(N::STALL_ALL_SHOW), 0u);
    EXPECT_EQ(BodyOf<FilterView*>(N::STALL_SEARCHAPPOINTPROP_SHOW), Window().filterView());
    // The item id travels as the notification's type, in decimal text (1001 becomes "1001"),
    // because the body is taken by the browser page.
    EXPECT_EQ(SearchEar::types, (std::vector<std::string>{"1001"}));

    facade->heard.clear();
    Say(N::STALL_OPEN_AND_SEARCH_TYPE, std::vector<std::int32_t>{16, 2, 0, 0, 0, -1});
    // The window is already open, so waiting for it would end at once; a few frames are run
    // instead to let the search go out.
    Frames(3);
    // The body is a list of two, with the six search conditions second, passed on unchanged.
    const auto list = BodyOf<std::vector<std::any>>(N::STALL_SEARCHTYPEPROP_SHOW);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(list[1]),
              (std::vector<std::int32_t>{16, 2, 0, 0, 0, -1}));

    Window().CloseView();
    // The window has to be gone before the market is closed, or the later check that no window
    // exists would say nothing about the refused opening.
    ASSERT_TRUE(FramesUntil([] { return Window().view() == nullptr; }));
    open = false;
    facade->heard.clear();
    Say(N::STALL_ALL_FILTERVIEW_OPEN);
    // Gives an opening that should have been refused the time to show itself before its absence is
    // checked.
    Frames(5);
    EXPECT_EQ(Window().view(), nullptr);
    // This text is not among the fixture's localized texts, so it does not come from the loader
    // above.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"摆摊功能未开启！"}));
    EXPECT_TRUE(Heard().empty());
}

TEST_F(StallWindowTest, TheOwnTabsRedPointFollowsTheModelWhileOpenAndIsReadAtTheNextOpening) {
    StallProxy::Current()->ShowRedPoint(true);  // the window is closed: nothing to show
    // Opened on the followed booths, so the point is seen on a tab that is not the selected one.
    Open(N::STALL_CONCERNS_FILTERVIEW_OPEN);
    EXPECT_TRUE(RedPointOnShelvesTab());
    StallProxy::Current()->ShowRedPoint(false);
    EXPECT_FALSE(RedPointOnShelvesTab());
    StallProxy::Current()->ShowRedPoint(true);
    EXPECT_TRUE(RedPointOnShelvesTab());
}

TEST_F(StallWindowTest, ChildRoutesSwitchTheChildOnAndHandItWithItsRecordToItsMediator) {
    Open(N::STALL_ALL_FILTERVIEW_OPEN);
    StallView* window = Window().view();
    // Switched off by hand first; otherwise the check below could pass without the route having
    // switched it on.
    window->StallSearch->SetActive(false);
    Say(N::STALL_SEARCH_OPEN1);
    EXPECT_TRUE(window->StallSearch->ActiveSelf());
    EXPECT_EQ(BodyOf<host::GameObject*>(N::STALL_SEARCH_OPEN2), window->StallSearch);
    Say(N::STALL_CHECKPROFIT_SHOW2);
    EXPECT_EQ(BodyOf<host::GameObject*>(N::STALL_CHECKPROFIT_SHOW), window->StallProfit);
    Say(N::STALL_BUYPROP_SHOW2, Offer(1, 30));
    // Routes with a record send a list: the child object first, the record second. The search and
    // profit routes above send the child alone.
    const auto buy = BodyOf<std::vector<std::any>>(N::STALL_BUYPROP_SHOW);
    ASSERT_EQ(buy.size(), 2u);
    EXPECT_EQ(std::any_cast<host::GameObject*>(buy[0]), window->StallBuy);
    EXPECT_EQ(std::any_cast<SendBuyStallPropVO>(buy[1]).price, 30);
    PropShelvesOrOffVO goods;
    goods.itemId = 200011;
    Say(N::STALL_SHELVESPER_SHOW2, goods);
    const auto shelves = BodyOf<std::vector<std::any>>(N::STALL_SHELVESPER_SHOW);
    EXPECT_EQ(std::any_cast<host::GameObject*>(shelves[0]), window->StallShelves);
    EXPECT_TRUE(window->StallShelves->ActiveSelf());
}

TEST_F(StallWindowTest, ABuyToConfirmShowsTheTotalAndSendsOnlyWhenConfirmed) {
    Open(N::STALL_ALL_FILTERVIEW_OPEN);
    Say(N::STALL_BUYTIP_SHOW2, Offer(3, 250));
    StallTipView* tip = Tip().view();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(Window().view()->StallTip->ActiveSelf());
    EXPECT_EQ(Tip().type, StallTipMediator::kBuy);
    EXPECT_TRUE(tip->BuyTip->ActiveSelf());
    EXPECT_FALSE(tip->UnlockShelves->ActiveSelf());
    EXPECT_FALSE(tip->ShelvesTip->ActiveSelf());
    // The total is price times quantity, 250 * 3; the offer itself still carries the unit price.
    EXPECT_EQ(tip->BuyPrice->text, "750");
    EXPECT_EQ(tip->BuyName->text, "购买3个金创药");

    tip->CancelBuy->onClick.Invoke();
    EXPECT_FALSE(tip->GetGameObject().ActiveSelf());
    EXPECT_EQ(HeardCount(N::SEND_STALL_BUY), 0u);
    EXPECT_EQ(Tip().sendBuyPropVo.quantity, 3);  // the record stays for the next question

    // Cancelling hid the question, so it is asked again before it is confirmed.
    Say(N::STALL_BUYTIP_SHOW2, Offer(3, 250));
    tip->ConfirmBuy->onClick.Invoke();
    const SendBuyStallPropVO sent = BodyOf<SendBuyStallPropVO>(N::SEND_STALL_BUY);
    EXPECT_EQ(sent.roleId, 880003);
    EXPECT_EQ(sent.quantity, 3);
    EXPECT_FALSE(tip->GetGameObject().ActiveSelf());

    // An expensive put-on: its own panel, and the put-on as it came.
    facade->heard.clear();
    // In order: booth cell 1, bag cell 5, the item, 3 of it, the currency, and 400 for each one.
    Say(N::STALL_SHELVESTIP_SHOW2, SendShelvesVO{1, 5, 200011, 3, 100003, 400});
    EXPECT_TRUE(tip->ShelvesTip->ActiveSelf());
    EXPECT_FALSE(tip->BuyTip->ActiveSelf());
    tip->ShelvesConfirm->onClick.Invoke();
    // The unit price goes out, not the 1200 that three of them come to.
    EXPECT_EQ(BodyOf<SendShelvesVO>(N::SEND_STALL_SHELVES).price, 400);
}

// A question still on screen after its mediator is gone, under the next facade: its confirm buttons
// call nobody, so neither the purchase nor the put-on is sent.
TEST_F(StallWindowTest, TheQuestionOfAWindowWhoseMediatorIsGoneSendsNothing) {
    Open(N::STALL_ALL_FILTERVIEW_OPEN);
    Say(N::STALL_BUYTIP_SHOW2, Offer(3, 250));
    StallTipView* tip = Tip().view();
    ASSERT_NE(tip, nullptr);
    // The old facade goes before the next one is made, and its mediators with it. The view belongs
    // to the scene, so the pointer taken above stays usable.
    facade.reset();
    // The new facade has no proxies or mediators and only listens for the three requests, so a
    // request heard below could come only from a leftover button handler.
    MakeFacade([](login_test::ScreensFacade&) {}, [](login_test::ScreensFacade&) {},
               {N::SEND_STALL_BUY, N::SEND_STALL_SHELVES, N::SEND_STALL_EXPAND});
    tip->ConfirmBuy->onClick.Invoke();
    tip->ShelvesConfirm->onClick.Invoke();
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(tip->GetGameObject().ActiveSelf()) << "nobody hid the question";
}

TEST_F(StallWindowTest, OneMoreCellShowsTheItemHeldAndIsBoughtOnlyWithEnoughCopper) {
    Open(N::STALL_SHELVESVIEW_OPEN);
    // With none held the plus sign shows, a single one shows no number, and 12 lights the ones and
    // the tens.
    const struct {
        std::int32_t held;
        bool plus;
        bool ones;
        bool tens;
    } counts[] = {{0, true, false, false}, {1, false, false, false}, {12, false, true, true}};
    for (const auto& c : counts) {
        held = c.held;
        Say(N::STALL_ADDCELL_SHOW2);
        StallTipView* tip = Tip().view();
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->UnlockShelves->ActiveSelf());
        EXPECT_EQ(tip->Add->GetGameObject().ActiveSelf(), c.plus) << c.held;
        EXPECT_EQ(tip->Count1->GetGameObject().ActiveSelf(), c.ones) << c.held;
        EXPECT_EQ(tip->Count2->GetGameObject().ActiveSelf(), c.tens) << c.held;
        EXPECT_FALSE(tip->Count3->GetGameObject().ActiveSelf()) << c.held;
    }
    StallTipView* tip = Tip().view();
    EXPECT_EQ(tip->UnlockPrice->text, "500");
    EXPECT_EQ(Tip().UnlockPrice, 500);

    // One copper short: the tip and no request; exactly the price: the request.
    facade->heard.clear();
    // 499 against the price of 500. The refusal also hides the question, which is why it is asked
    // again before the second try.
    ResourcePointProxy::Current()->SetNumById(100002, 499, 499);
    tip->UnlockConfirm->onClick.Invoke();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"铜钱不足"}));
    EXPECT_FALSE(tip->GetGameObject().ActiveSelf());
    Say(N::STALL_ADDCELL_SHOW2);
    ResourcePointProxy::Current()->SetNumById(100002, 500, 500);
    tip->UnlockConfirm->onClick.Invoke();
    // The list was cleared before the first try, so a count of one also proves that the try with
    // 499 sent nothing.
    EXPECT_EQ(HeardCount(N::SEND_STALL_EXPAND), 1u);
}

// The buy window opened on an offer through the market window, on the device clock of 2024-03-01
// 00:00:00 UTC (1709251200).
class StallBuyWindowTest : public StallWindowTest {
protected:
    static constexpr std::int32_t kNow = 1709251200;
    void SetUp() override {
        StallWindowTest::SetUp();
        host::LocalTime::SetForTests(host::LocalTimeReading{2024, 3, 1, 0, 0, 0, 0, 0});
        // The buy window is a child of the market window and is reached through its route, so the
        // market has to be open before Show is called.
        Open(N::STALL_ALL_FILTERVIEW_OPEN);
    }
    StallBuyView* Show(SendBuyStallPropVO offer) {
        Say(N::STALL_BUYPROP_SHOW2, offer);
        return Buy().view();
    }
    static StallBuyMediator& Buy() {
        return *host::Facade::Current()->RetrieveMediator<StallBuyMediator>(StallBuyMediator::NAME);
    }
    // The notification's type names the window that opened the keypad; the key is the body.
    // Passing another source plays the keys of a different window.
    void Key(std::int32_t key, const std::string& source = StallBuyMediator::kKeyboardSource) {
        facade->SendNotification(N::SMALL_KEYBOARD_VIEW_SEND, key, source);
    }
    static void Points(std::int32_t silver, std::int32_t gold) {
        ResourcePointProxy::Current()->SetNumById(100003, silver, silver);
        ResourcePointProxy::Current()->SetNumById(100004, gold, gold);
    }
    // The offer arrives with a quantity of 5, so the tests can see that the window starts at one
    // regardless. A trade time one minute back puts the goods past their publicity.
    static SendBuyStallPropVO Goods(std::int32_t stock, std::int32_t price, std::int32_t currency = 100003) {
        SendBuyStallPropVO offer = Offer(5, price);
        offer.StockCount = stock;
        offer.priceItem = currency;
        offer.tradeSec = kNow - 60;
        return offer;
    }
};

TEST_F(StallBuyWindowTest, TheStockBadgeAndTheControlsKeepTheQuantityWithinTheStock) {
    // One badge part per digit of the stock. A stock of 1 shows no number, and neither does 1500,
    // which has more digits than the badge has parts.
    const struct {
        std::int32_t stock;
        bool ones, tens, hundreds;
    } badges[] = {{1, false, false, false},
                  {7, true, false, false},
                  {60, true, true, false},
                  {999, true, true, true},
                  {1500, false, false, false}};
    for (const auto& b : badges) {
        StallBuyView* v = Show(Goods(b.stock, 10));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Count1->GetGameObject().ActiveSelf(), b.ones) << b.stock;
        EXPECT_EQ(v->Count2->GetGameObject().ActiveSelf(), b.tens) << b.stock;
        EXPECT_EQ(v->Count3->GetGameObject().ActiveSelf(), b.hundreds) << b.stock;
        EXPECT_EQ(v->Inputcount->text, "1") << b.stock;  // every opening starts at one
    }

    // Stock 1: plus tips at once, maximum changes nothing.
    StallBuyView* v = Show(Goods(1, 10));
    // The plus and minus buttons act through their repeat-press trigger, so the tests call that
    // and not onClick.
    v->countAddBtn->GetComponent<RepeatPressEventTrigger>()->m_OnLongpress();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"已达上限"}));
    v->countMaxBtn->onClick.Invoke();
    EXPECT_EQ(Buy().sendBuyPropVo.quantity, 1);

    // Stock 60: 7, then 5 stops at 60 with the tip, and 3 again; back divides what was typed.
    Points(10000, 0);
    v = Show(Goods(60, 10));
    v->countInputBtn->onClick.Invoke();
    EXPECT_EQ(BodyOf<host::GameObject*>(N::SMALL_KEYBOARD_VIEW_SHOW), v->CountKeyBoard);
    // The tips are counted from the start of the test, so the first row already has the one from
    // stock 1. Traced: 7; 75 cut to 60; 603 cut to 60; back gives 6; key 11 changes nothing; back
    // gives 0, read as 1; back again stays at 1.
    const struct {
        std::int32_t key;
        std::int32_t quantity;
        std::size_t tips;
    } keys[] = {{7, 7, 1}, {5, 60, 2}, {3, 60, 3}, {10, 6, 3}, {11, 6, 3}, {10, 1, 3}, {10, 1, 3}};
    for (const auto& k : keys) {
        Key(k.key);
        EXPECT_EQ(Buy().sendBuyPropVo.quantity, k.quantity) << k.key;
        EXPECT_EQ(Tips().size(), k.tips) << k.key;
    }
    EXPECT_EQ(v->Inputcount->text, "1");
    // Another keypad's keys are not this window's.
    Key(9, "StallShelvesView");
    EXPECT_EQ(Buy().sendBuyPropVo.quantity, 1);

    // A first 0 reads as one; a following 4 gives 4; the total follows, red beyond the balance.
    v->countInputBtn->onClick.Invoke();
    Key(0);
    EXPECT_EQ(v->Inputcount->text, "1");
    // The typed 0 is kept apart from the 1 on show: 0 * 10 + 4 gives 4, where typing on from the
    // shown number would give 14.
    Key(4);
    EXPECT_EQ(v->Inputcount->text, "4");
    EXPECT_EQ(v->totalPrice->text, "<color=#1c2832>40</color>");
    // The balance is compared whenever the total is written: 3 * 10 fits into 39, while 4 * 10
    // does not and turns red.
    Points(39, 0);
    v->countReduceBtn->GetComponent<RepeatPressEventTrigger>()->m_OnLongpress();
    EXPECT_EQ(v->totalPrice->text, "<color=#1c2832>30</color>");
    v->countAddBtn->GetComponent<RepeatPressEventTrigger>()->m_OnLongpress();
    EXPECT_EQ(v->totalPrice->text, "<color=#ca0f31>40</color>");
}

TEST_F(StallBuyWindowTest, ABuyAsksSendsOrOffersTheExchangeByCurrencyCostAndBalance) {
    // The total decides, not the unit price: gold asks from 100 and silver from 10000, so 2500 * 4
    // asks while 9999 * 1 is sent straight away. A short balance comes first: gold 100 against 99
    // gives the tip and no question.
    const struct {
        const char* what;
        std::int32_t currency, price, quantity, silver, gold;
        const char* heard;
        const char* tip;
    } cases[] = {
        {"gold 100 asks", 100004, 100, 1, 0, 1000, N::STALL_BUYTIP_SHOW, nullptr},
        {"gold 99 sends", 100004, 99, 1, 0, 1000, N::SEND_STALL_BUY, nullptr},
        {"gold short tips", 100004, 100, 1, 0, 99, nullptr, "元宝不足"},
        {"silver 10000 asks", 100003, 2500, 4, 10000, 0, N::STALL_BUYTIP_SHOW, nullptr},
        {"silver 9999 sends", 100003, 9999, 1, 10000, 0, N::SEND_STALL_BUY, nullptr},
        {"silver short offers the exchange", 100003, 250, 4, 300, 0, N::OPEN_PE_GOLD, nullptr},
    };
    for (const auto& c : cases) {
        Points(c.silver, c.gold);
        StallBuyView* v = Show(Goods(9, c.price, c.currency));
        // The window opens at one, so quantity minus one presses reach the wanted number.
        for (std::int32_t i = 1; i < c.quantity; ++i)
            v->countAddBtn->GetComponent<RepeatPressEventTrigger>()->m_OnLongpress();
        facade->heard.clear();
        PopTips::ResetForTests();
        v->BuyBtn->onClick.Invoke();
        // The window closes in all six cases, also when the balance is short.
        EXPECT_FALSE(v->GetGameObject().ActiveSelf()) << c.what;
        // At most one of the three notifications may be heard; a null in the table stands for none
        // of them.
        EXPECT_EQ(HeardCount(N::SEND_STALL_BUY),
                  std::string(c.heard ? c.heard : "") == N::SEND_STALL_BUY ? 1u : 0u)
            << c.what;
        EXPECT_EQ(HeardCount(N::STALL_BUYTIP_SHOW),
                  std::string(c.heard ? c.heard : "") == N::STALL_BUYTIP_SHOW ? 1u : 0u)
            << c.what;
        EXPECT_EQ(HeardCount(N::OPEN_PE_GOLD),
                  std::string(c.heard ? c.heard : "") == N::OPEN_PE_GOLD ? 1u : 0u)
            << c.what;
        EXPECT_EQ(Tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.what;
    }
    // The exchange asked for 700 of 1000; once it succeeds the purchase goes on.
    const auto prompt = BodyOf<std::vector<std::any>>(N::OPEN_PE_GOLD);
    ASSERT_EQ(prompt.size(), 2u);
    // What is missing, not the whole cost: 250 * 4 = 1000, less the 300 held.
    EXPECT_EQ(std::any_cast<std::int32_t>(prompt[0]), 700);
    // Called by hand in place of a successful exchange. The window is already hidden and the
    // balance still 300, so the purchase goes out from the kept record without another look at the
    // balance.
    std::any_cast<std::function<void()>>(prompt[1])();
    const SendBuyStallPropVO sent = BodyOf<SendBuyStallPropVO>(N::SEND_STALL_BUY);
    EXPECT_EQ(sent.quantity, 4);
    EXPECT_EQ(sent.price, 250);
}

TEST_F(StallBuyWindowTest, GoodsUnderPublicityOrAFullBagKeepTheWindowAndSendNothing) {
    Points(10000, 0);
    SendBuyStallPropVO offer = Goods(9, 10);
    offer.tradeSec = kNow;  // exactly now: still under publicity
    StallBuyView* v = Show(offer);
    facade->heard.clear();
    v->BuyBtn->onClick.Invoke();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"公示中"}));
    EXPECT_TRUE(v->GetGameObject().ActiveSelf());
    EXPECT_EQ(HeardCount(N::SEND_STALL_BUY), 0u);

    // The clock moves just past the trade time, so publicity no longer holds the purchase back and
    // the full bag is what stops it.
    host::LocalTime::SetForTests(host::LocalTimeReading{2024, 3, 1, 0, 0, 0, 1, 0});
    bagRoom = false;
    v->BuyBtn->onClick.Invoke();
    EXPECT_TRUE(v->GetGameObject().ActiveSelf());
    EXPECT_EQ(HeardCount(N::SEND_STALL_BUY), 0u);
    bagRoom = true;
    v->BuyBtn->onClick.Invoke();
    // Counted over all three presses since the list was cleared: only the last one, with the goods
    // on sale and room in the bag, sent anything.
    EXPECT_EQ(HeardCount(N::SEND_STALL_BUY), 1u);
    EXPECT_FALSE(v->GetGameObject().ActiveSelf());
}

TEST_F(StallBuyWindowTest, TheDumpShowsTheTabTheOpenChildrenTheOfferAndTheQuestion) {
    Show(Goods(9, 250));
    Buy().view()->countAddBtn->GetComponent<RepeatPressEventTrigger>()->m_OnLongpress();
    // The question gets an offer of its own, 3 against the 2 in the buy window, so the dump has to
    // read the two records separately: 500 and 750.
    Say(N::STALL_BUYTIP_SHOW2, Offer(3, 250));
    std::ostringstream out;
    ShopsDump::Write(out, *host::Facade::Current());
    const std::string text = out.str();
    // The line break at the end is part of the match, so nothing may follow the last field. The
    // open children are listed with the buy window before the question.
    EXPECT_NE(text.find("market window open=1 tab=0 title=全部摊位 children=buy,tip redPoint=0\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("market buy item=200011 quantity=2 price=250 currency=100003 total=500 stock=9\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("market tip question=buy quantity=3 total=750\n"), std::string::npos) << text;
}

}  // namespace
