// The gift-bag page: rows of four cards, the prices, labels and countdowns of ordinary, timed and
// rush offers, the buy button, and the refreshes of a bought bag, also after the page has gone.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "base/time/DateTime.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "features/shops/giftbag/GiftBagMedaitor.h"
#include "features/shops/giftbag/GiftBagView.h"
#include "features/shops/giftbag/GiftView.h"
#include "features/shops/giftbag/ShoppingProxy.h"
#include "features/shops/giftbag/ShoppingView.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/screen/UIManager.h"
#include "util/timer/TimerController.h"

namespace {

using N = NotificationConstant;

// 2027-01-02 10:00:00 on the server's clock.
constexpr std::int64_t kNow = 1798884000000;

class GiftBagPageTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        GameApp::SetCurrentTime(kNow);
        const std::string soon = At(90 * 60), later = At(30 * 3600), before = At(-3600);
        std::string rows;
        // The first row names every column the table reads. Ordinary daily bags 1 to 8; 9 timed, ending in 90
        // minutes; 10 timed, ending in 30 hours; 11 timed, already over; 12 a rush offer without a window; 13
        // a rush offer in a window.
        for (int id = 1; id <= 8; ++id)
            rows +=
                "<R id=\"" + std::to_string(id) +
                R"(" name="礼包" icon="bag" price="80" resourceType="100004" discount="8" limitTimeType="1" limitNum="3" startTime="" endTime="" serverLimitNum="0"/>)";
        rows +=
            R"(<R id="9" name="限时" icon="bag" price="10" resourceType="100004" discount="5" limitTimeType="0" limitNum="1" startTime=")" +
            before + R"(" endTime=")" + soon + R"("/>)";
        rows +=
            R"(<R id="10" name="限时" icon="bag" price="10" resourceType="100004" discount="5" limitTimeType="0" limitNum="1" startTime=")" +
            before + R"(" endTime=")" + later + R"("/>)";
        rows +=
            R"(<R id="11" name="限时" icon="bag" price="10" resourceType="100004" discount="5" limitTimeType="0" limitNum="2" startTime=")" +
            At(-7200) + R"(" endTime=")" + before + R"("/>)";
        rows +=
            R"(<R id="12" name="抢购" icon="bag" price="10" resourceType="100004" discount="5" limitTimeType="1" limitNum="1" serverLimitNum="50"/>)";
        rows +=
            R"(<R id="13" name="抢购" icon="bag" price="10" resourceType="100004" discount="5" limitTimeType="0" limitNum="1" serverLimitNum="50" startTime=")" +
            before + R"(" endTime=")" + soon + R"("/>)";
        WriteTables({{"LimitShop", rows}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<ShoppingProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<GiftBagMedaitor>()); },
            {N::SHOPPINGTIPS_UPDATE, N::SHOPPINGTIPS_OPEN, N::COMMERCETOTALVIEW_OPEN});
        ResourcePointProxy::Current()->SetNumById(100004, 1000, 1000);
    }
    static std::string At(std::int64_t seconds) {
        const DateTime t = DateTime::FromMillisecondsSince1970(
            GameApp::getDateTime().MillisecondsSince1970() + seconds * 1000);
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                      t.minute, t.second);
        return text;
    }
    void Open() {
        page =
            UIManager::ShowUI("UI/CommerceView/ShoppingView", CanvasLayerOption::Game, false, false, false);
        ASSERT_NE(page, nullptr);
        Frame();
        Say(N::SHOPPINGVIEW_OPEN, &page->GetGameObject());
    }
    void Offer(const std::string& text) { ShoppingProxy::Current()->OnOffer(text); }
    static GiftView& Card(std::size_t i) {
        return *ShoppingProxy::Current()->list.at(i)->GetComponent<GiftView>();
    }
    static GiftBagMedaitor& Mediator() {
        return *host::Facade::Current()->RetrieveMediator<GiftBagMedaitor>(GiftBagMedaitor::NAME);
    }
    // A second of frames (and a little, for the fixed steps' rounding), the timers passed at each
    // as the world's frame does.
    void Second() {
        for (int i = 0; i < 21; ++i) {
            Frame(0.05);
            TimerController::getInstance().update();
        }
    }
    static bool Shown(host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }

    BaseUIView* page = nullptr;
};

TEST_F(GiftBagPageTest, OffersFillRowsOfFourAndARebuildReusesThem) {
    Open();
    Offer("1|0|0|0,2|0|0|0,3|0|0|0,4|0|0|0,5|1|0|0");
    ASSERT_EQ(Mediator().perfabList.size(), 2u);
    EXPECT_EQ(ShoppingProxy::Current()->list.size(), 5u);
    GiftBagView* second = Mediator().perfabList[1]->GetComponent<GiftBagView>();
    EXPECT_TRUE(second->listGift[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(second->listGift[1]->GetGameObject().ActiveSelf());
    // Discount 8 on a price of 80: the original price 100.
    EXPECT_EQ(Card(0).Text_originalPrice->text, "<color=#2f7305>100</color>");
    EXPECT_EQ(Card(0).Text_curPrice->text, "<color=#2f7305>80</color>");
    EXPECT_EQ(Card(0).Text_purchase->text, "8折");
    EXPECT_EQ(Card(0).Text_discount->text, "每日限购3次");
    // The page opened again asks anew and builds on the same rows.
    Open();
    Offer("1|0|0|0,2|0|0|0,3|0|0|0,4|0|0|0,5|0|0|0,6|0|0|0,7|0|0|0,8|3|0|0");
    ASSERT_EQ(Mediator().perfabList.size(), 2u);
    EXPECT_EQ(ShoppingProxy::Current()->list.size(), 8u);
    EXPECT_TRUE(Shown(Card(7).Text_ysq));
    EXPECT_EQ(Card(7).Text_ysq->text, "已售罄");
    EXPECT_FALSE(Shown(Card(7).Btn_buy));
}

TEST_F(GiftBagPageTest, TimedOffersShowDaysLeftOrACountdownAndAnOfferOverShowsItsLimit) {
    Open();
    Offer("9|0|0|0,10|0|0|0,11|0|0|0");
    EXPECT_EQ(Card(1).Text_discount->text, "距结束:2天");
    EXPECT_TRUE(Shown(Card(1).Text_discount));
    EXPECT_EQ(Card(2).Text_discount->text, "限时抢购2次");
    EXPECT_TRUE(Card(2).price1->ActiveSelf());
    GiftView& soon = Card(0);
    EXPECT_TRUE(soon.Obj_jjs->ActiveSelf());
    EXPECT_TRUE(soon.price2->ActiveSelf());
    EXPECT_EQ(soon.CurTime, 5400);
    Second();
    EXPECT_EQ(soon.Text_time->text, "01:29:59");
    soon.CurTime = 2;
    for (int i = 0; i < 4; ++i) Second();
    EXPECT_EQ(soon.Text_time->text, "00:00:00");
    EXPECT_EQ(GiftView::TimeText(36000), "10:00:00");
}

TEST_F(GiftBagPageTest, RushOffersCountTheServersUnitsLeft) {
    Open();
    Offer("12|0|0|0,13|0|0|20");
    EXPECT_EQ(Card(0).Text_ysq->text, "已售罄");
    EXPECT_TRUE(Shown(Card(0).Text_ysq));
    EXPECT_EQ(Card(0).Text_purchase->text, "抢购");
    EXPECT_EQ(Card(1).Text_JinDu->text, "20/50");
    EXPECT_FLOAT_EQ(Card(1).Img_jd->fillAmount, 0.6f);
    EXPECT_TRUE(Card(1).Obj_jindu2->ActiveSelf());
    // Bought up to the personal limit while units remain.
    ShoppingProxy::Current()->curBuyId = 12;
    Offer("12|1|0|5,13|0|0|20");
    EXPECT_EQ(Card(0).Text_ysq->text, "已抢购");
    EXPECT_TRUE(Shown(Card(0).Text_ysq));
    EXPECT_FALSE(Shown(Card(0).Btn_buy));
}

TEST_F(GiftBagPageTest,
       BuyingWithoutTheIngotsOpensTheRechargePageAndABoughtBagIsRedrawnOnlyWhileItsCardLives) {
    Open();
    Offer("1|0|0|0,2|0|0|0");
    ResourcePointProxy::Current()->SetNumById(100004, 50, 50);
    Card(0).Btn_buy->onClick.Invoke();
    ASSERT_FALSE(facade->heard.empty());
    EXPECT_EQ(facade->heard.back().name, N::COMMERCETOTALVIEW_OPEN);
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard.back().body), 4);
    // The bag bought: its card counts it; the popup hears of the refresh.
    ShoppingProxy::Current()->curBuyId = 2;
    Offer("1|0|0|0,2|3|0|0");
    EXPECT_EQ(Card(1).CurBuy, 3);
    EXPECT_EQ(facade->heard.back().name, N::SHOPPINGTIPS_UPDATE);
    // The hub closed: the cards are gone and a later answer draws nothing.
    host::Engine::DestroyImmediate(page->GetGameObject());
    Offer("1|0|0|0,2|2|0|0");
    Say(N::SHOPPING_BUY_RESULT, std::int32_t{0});
    EXPECT_EQ(ShoppingProxy::Current()->list.at(1).Get(), nullptr);
}

}  // namespace
