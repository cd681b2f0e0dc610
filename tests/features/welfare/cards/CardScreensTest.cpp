// The card page of the mall, the card purchase view and the first-recharge window: what each
// shows of the models' states and what their buttons do.

#include <gtest/gtest.h>

#include <memory>

#include "core/constants/NotificationConstant.h"
#include "features/items/widgets/PropTip.h"
#include "features/welfare/cards/CumulativeItem.h"
#include "features/welfare/cards/FirstRechargeMediator_New.h"
#include "features/welfare/cards/FirstRechargeMessage.h"
#include "features/welfare/cards/FirstRechargeProxy.h"
#include "features/welfare/cards/FirstRechargeView_New.h"
#include "features/welfare/cards/MonthCardBuyMediator.h"
#include "features/welfare/cards/MonthCardBuyView.h"
#include "features/welfare/cards/MonthCardMediator.h"
#include "features/welfare/cards/MonthCardProxy.h"
#include "features/welfare/cards/MonthCardView.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "tests/features/welfare/cards/CardsFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

// Runs the three card mediators on a real facade and loaded views. A test puts server state
// straight into the models with State or Awards, opens a window by notification, then reads its
// widgets or invokes their buttons. The models can also change while a window is open, which
// checks that it redraws.
class CardScreensTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // The Recharge rows give the prices the pages print, 30 for the month card and 12 for the
        // week card. The item rows cover rewards 200011 and 200021.
        WriteTables({{"FirstChargeReward", cards_test::kFirstChargeRows},
                     {"NewItem", R"(<R id="200011" name="银两" type="1" max="99"/>)"
                                 R"(<R id="200021" name="强化石" type="1" max="99"/>)"},
                     {"Recharge", R"(<R id="7" KeyID="1001" price="30" titleName="月卡"/>)"
                                  R"(<R id="8" KeyID="1003" price="12" titleName="周卡"/>)"}});
        // The purchase view greys an image by giving it this material, so it has to be among the
        // resources before the view opens.
        host::Resources::Instance().Add("SpriteDefaultGray", "shader=UI/Gray\n");
        // The first function registers the models and the second the mediators. The closing list
        // names the notification that the facade records in heard, which the pay button test
        // reads.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<MonthCardProxy>());
                f.RegisterProxy(std::make_unique<FirstRechargeProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<MonthCardMediator>());
                f.RegisterMediator(std::make_unique<MonthCardBuyMediator>());
                f.RegisterMediator(std::make_unique<FirstRechargeMediator_New>());
            },
            {N::COMMERCETOTALVIEW_OPEN});
        // The clan selects the day rows: clan 1 gets rows 11 to 13, and row 21 of clan 2 stays
        // out.
        RoleInfoProxy::Current()->roleBaseInfo().clan = 1;
        cards = MonthCardProxy::Current();
        first = FirstRechargeProxy::Current();
    }
    template <class M>
    static M& Mediator() {
        // The mediator must have been registered in SetUp, since the result is dereferenced at
        // once.
        return *host::Facade::Current()->RetrieveMediator<M>(M::NAME);
    }
    static bool Shown(const host::Component* widget) {
        // Activity is taken through the hierarchy, so a widget under a hidden parent counts as
        // hidden, and so does a null one.
        return widget && widget->GetGameObject().ActiveInHierarchy();
    }
    static bool Shown(const host::GameObject* object) { return object && object->ActiveInHierarchy(); }
    MonthCardView& OpenCardPage() {
        MonthCardView* page = UIViewLoader::LoadUIView<MonthCardView>(MonthCardView::kPath);
        EXPECT_NE(page, nullptr);
        // The cast settles the pointer type held by the notification body, because a std::any
        // gives its value back only for exactly the type stored.
        Say(N::MONTHCARDVIEWOPEN, static_cast<host::GameObject*>(&page->GetGameObject()));
        return *page;
    }
    // The days are those after today, so the pages print one more than is passed. The takes are
    // those waiting, not those done. The two zeros in the middle are record fields these tests
    // leave unset.
    void State(std::int32_t month, std::int32_t monthDays, std::int32_t monthTakes, std::int32_t week = 0,
               std::int32_t weekDays = 0, std::int32_t weekTakes = 0) {
        cards->OnState({month, monthDays, monthTakes, 0, 0, week, weekDays, weekTakes});
    }
    // The amount paid is in yuan. Each record pairs a reward id with its state: -1 not earned, 0
    // ready to take, 1 taken.
    void Awards(std::int32_t paid, std::vector<Message::FirstRechargeStateRecord> states) {
        first->OnAwardData({paid, std::move(states)});
    }
    FirstRechargeView_New& OpenFirstRecharge() {
        Say(N::FIRSTRECHARGEVIEWOPEN);
        // The view loads over several frames, and the mediator has none to return until that is
        // done.
        Frames(6);
        FirstRechargeView_New* view = Mediator<FirstRechargeMediator_New>().View();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // The sprite names of the digits shown in a container.
    static std::vector<std::string> Digits(const host::GameObject* container) {
        std::vector<std::string> names;
        // Inactive children are passed over, so just the digits on display are compared, in child
        // order. A null container gives an empty list.
        for (std::size_t k = 0; container && k < container->ChildCount(); ++k)
            if (const host::GameObject& child = container->GetChild(k); child.ActiveSelf())
                names.push_back(child.GetComponent<host::Image>()->sprite.name);
        return names;
    }

    // Both pointers are borrowed from the facade, which owns the models, and are set at the end of
    // SetUp.
    MonthCardProxy* cards = nullptr;
    FirstRechargeProxy* first = nullptr;
};

TEST_F(CardScreensTest, TheCardPageShowsARunningCardWithItsDaysAndTakes) {
    // The month card runs with 29 further days and no take waiting; the week values default to 0,
    // which puts that card on sale.
    State(1, 29, 0);
    MonthCardView& page = OpenCardPage();
    EXPECT_FALSE(Shown(page.btn_mouthcard_buy));
    EXPECT_TRUE(Shown(page.btn_monthcard_get));
    EXPECT_EQ(page.text_monthCardRemainingDays->text, "剩余天数30天");
    EXPECT_EQ(page.txtMonthCardRewardCanTakeTime->text, "当前可领取0次");
    EXPECT_FALSE(Shown(page.redPoint1));
    // The week card is on sale with its price.
    EXPECT_TRUE(Shown(page.btn_enjoycard_buy));
    EXPECT_FALSE(Shown(page.btn_enjoycard_get));
    EXPECT_FALSE(Shown(page.text_weekCardRemainingDays));
    EXPECT_EQ(page.monthPrice->text, "30元");
    EXPECT_EQ(page.weekPrice->text, "12元");
    EXPECT_EQ(page.tipsMonth->text,
              "购买月卡直接获得300元宝\n每日领取10000绑定银两\n解锁月卡商店\n获得称号:<color=#0072ff>大富翁</"
              "color>");
    EXPECT_EQ(page.tipsWeek->text,
              "购买周卡直接获得120元宝\n每日领取1000绑定银两\n每日领取50万铜钱\n获得称号: "
              "<color=#0072ff>精明人</color>");

    // The take button stays usable with no takes left; the click is answered with a tip.
    page.btn_monthcard_get->onClick.Invoke();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"当前可领取月卡次数已用完"}));

    // A state that follows redraws the page: a take waits, the red point shows.
    State(1, 28, 1, 0, 0, 1);
    EXPECT_EQ(page.text_monthCardRemainingDays->text, "剩余天数29天");
    EXPECT_EQ(page.txtMonthCardRewardCanTakeTime->text, "当前可领取1次");
    EXPECT_TRUE(Shown(page.redPoint1));
    EXPECT_TRUE(Shown(page.redPoint2));
    EXPECT_TRUE(Shown(page.btn_enjoycard_get)) << "a week take waiting: running";
    EXPECT_EQ(page.txtWeekCardRewardCanTakeTime->text, "当前可领取1次");
}

TEST_F(CardScreensTest, ACardWithATakeWaitingCannotBeBought) {
    // The month card has run out with one take left over, so it is still treated as held until
    // that take is used.
    State(0, 0, 1);
    MonthCardView& page = OpenCardPage();
    EXPECT_FALSE(Shown(page.btn_mouthcard_buy));
    EXPECT_TRUE(Shown(page.btn_monthcard_get));
    // The buy button, though hidden, still refuses.
    page.btn_mouthcard_buy->onClick.Invoke();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"您还有奖励未领取"}));
    // The benefit panels open and close.
    page.btn_openLeftTips->onClick.Invoke();
    EXPECT_TRUE(Shown(page.tipsleft));
    page.btn_leftTipsClose->onClick.Invoke();
    EXPECT_FALSE(Shown(page.tipsleft));
}

TEST_F(CardScreensTest, ThePurchaseViewGreysATakeWithNothingToTakeAndClosesForGood) {
    // The two cards differ in their takes, 0 for the month and 2 for the week, so one view shows
    // both a greyed and a normal take image.
    State(1, 29, 0, 1, 6, 2);
    Say(N::MONTHCARDBUYVIEWOPEN);
    Frames(6);
    MonthCardBuyView* view = Mediator<MonthCardBuyMediator>().View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text_monthCardRemainingdays->text, "剩余天数：30天");
    EXPECT_EQ(view->text_monthCardRewardTakeTime->text, "当前可以领取0次");
    EXPECT_EQ(view->monthGetImage->material.name, "SpriteDefaultGray");
    EXPECT_EQ(view->text_weekCardRewardTakeTime->text, "当前可以领取2次");
    EXPECT_EQ(view->weekGetImage->material.name, "");
    // A running card hides all that belongs to its sale: the buy button, the price and the sign.
    EXPECT_FALSE(Shown(view->btn_monthcardbuy));
    EXPECT_FALSE(Shown(view->monthPriceHolder));
    EXPECT_FALSE(Shown(view->monthSign));
    view->btn_monthCardget->onClick.Invoke();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"当前可领取月卡次数已用完"}));

    // The price digits of a card on sale, drawn again on each opening.
    State(0, 0, 0, 1, 6, 2);
    EXPECT_TRUE(Shown(view->btn_monthcardbuy));
    EXPECT_TRUE(Shown(view->monthPriceHolder));
    EXPECT_FALSE(Shown(view->text_monthCardRemainingdays));
    // The holder gets one child named after the price, with one image per digit: "30" has two.
    ASSERT_EQ(view->monthPriceHolder->ChildCount(), 1u);
    const host::GameObject& digits = view->monthPriceHolder->GetChild(0);
    EXPECT_EQ(digits.GetTransform().LocalPosition(), glm::vec3(30, 0, 0));
    EXPECT_EQ(digits.Name(), "30");
    EXPECT_EQ(digits.GetComponentsInChildren<host::Image>(true).size(), 2u);

    view->btn_close1->onClick.Invoke();
    // The closed view goes away over the next frames, after which the mediator no longer holds it.
    // The next opening therefore builds a new view, so the old pointer must not be used.
    Frames(2);
    EXPECT_EQ(Mediator<MonthCardBuyMediator>().View(), nullptr);
    Say(N::MONTHCARDBUYVIEWOPEN);
    Frames(6);
    ASSERT_NE(Mediator<MonthCardBuyMediator>().View(), nullptr) << "loaded again";
    // One child again, so the digits of an earlier opening do not pile up.
    EXPECT_EQ(Mediator<MonthCardBuyMediator>().View()->monthPriceHolder->ChildCount(), 1u);
}

TEST_F(CardScreensTest, BeforeAnyPaymentTheWindowOpensOnDayOneWithTheWayToPay) {
    // No Awards call precedes this, so the models hold no payment and no reward state. The pay
    // button shows, and crBtn stays hidden until something is paid.
    FirstRechargeView_New& view = OpenFirstRecharge();
    EXPECT_TRUE(Shown(view.firstRecharge));
    EXPECT_FALSE(Shown(view.cumulativeRecharge));
    EXPECT_TRUE(view.dayToggles[0]->IsOn());
    EXPECT_FALSE(view.dayToggles[1]->IsOn());
    EXPECT_TRUE(Shown(view.rechargeBtn));
    EXPECT_FALSE(Shown(view.crBtn));
    for (const host::Component* hidden : {static_cast<host::Component*>(view.getRewardBtn)})
        EXPECT_FALSE(Shown(hidden));
    for (const host::GameObject* mark : {view.hasGet, view.nextGet, view.threeGet}) EXPECT_FALSE(Shown(mark));
    // The picture is named by the resourceId of row 11, the first day of clan 1.
    EXPECT_EQ(view.wImg->sprite.name, "day1");
    // Day 1's two items.
    ASSERT_GE(view.itemlist->ChildCount(), 2u);
    EXPECT_TRUE(view.itemlist->GetChild(0).ActiveSelf());
    EXPECT_TRUE(view.itemlist->GetChild(1).ActiveSelf());
    // A tap on an item opens its tip and lifts the overlay, where the tip lies, above the window.
    host::GameObject& cell = view.itemlist->GetChild(0);
    PointerClickListener::Get(cell).onClick(&cell);
    host::Canvas* overlay = UIManager::GetCanvasLayer(CanvasLayerOption::Overlay);
    ASSERT_NE(overlay, nullptr);
    // The sorting order changes with the click itself, while the tip still needs frames to load,
    // hence the wait below.
    EXPECT_TRUE(overlay->overrideSorting);
    EXPECT_EQ(overlay->sortingOrder, 11);
    EXPECT_TRUE(FramesUntil([] { return PropTip::IsActivated(); }));
    // The tip is shared by the whole program, so it is hidden before the test goes on.
    PropTip::Hide();
    view.rechargeBtn->onClick.Invoke();
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(facade->heard.size(), 1u);
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard[0].body), 4);
    // Day 3 chosen: one item, the other cell hidden.
    view.dayToggles[2]->SetIsOn(true);
    EXPECT_EQ(Mediator<FirstRechargeMediator_New>().ShownDay(), 3);
    EXPECT_TRUE(view.itemlist->GetChild(0).ActiveSelf());
    EXPECT_FALSE(view.itemlist->GetChild(1).ActiveSelf());
}

TEST_F(CardScreensTest, TheDayPageShowsTheTakeStateOfItsDay) {
    struct Case {
        std::int32_t day2, day3;
        std::int32_t shownDay;
        const char* shows;
    };
    // Day 1 taken in each case; the day the window opens on and the mark it shows there.
    const Case cases[] = {
        {0, -1, 2, "getRewardBtn"},
        {1, 0, 3, "getRewardBtn"},
    };
    // The window opens on the day whose reward is ready: with day 1 taken and day 2 at 0 that is
    // day 2, and with day 2 taken as well it is day 3.
    for (const Case& c : cases) {
        Awards(6, {{11, 1}, {12, c.day2}, {13, c.day3}});
        FirstRechargeView_New& view = OpenFirstRecharge();
        EXPECT_EQ(Mediator<FirstRechargeMediator_New>().ShownDay(), c.shownDay);
        EXPECT_TRUE(Shown(view.getRewardBtn)) << c.shows;
        EXPECT_FALSE(Shown(view.rechargeBtn)) << "paid";
        EXPECT_TRUE(Shown(view.crBtn));
    }
    // Days 2 and 3 not earned: day 3 says it comes after day 2, day 2 that it comes tomorrow.
    Awards(6, {{11, 1}, {12, -1}, {13, -1}});
    FirstRechargeView_New& view = OpenFirstRecharge();
    // Choosing a toggle redraws the page for that day, so one open window covers all three marks,
    // with day 1 showing that it was taken.
    view.dayToggles[2]->SetIsOn(true);
    EXPECT_TRUE(Shown(view.threeGet));
    EXPECT_FALSE(Shown(view.nextGet));
    view.dayToggles[1]->SetIsOn(true);
    EXPECT_TRUE(Shown(view.nextGet));
    view.dayToggles[0]->SetIsOn(true);
    EXPECT_TRUE(Shown(view.hasGet));
    EXPECT_FALSE(Shown(view.getRewardBtn));
}

TEST_F(CardScreensTest, AllDaysTakenOpensTheCumulativePage) {
    // With rows 11 to 13 all at 1 no day is left, so the window skips the day page and hides the
    // button that leads back to it. Of the thresholds, 6 yuan is taken, 98 and 648 are not earned.
    Awards(60, {{11, 1}, {12, 1}, {13, 1}, {1, 1}, {2, -1}, {3, -1}});
    FirstRechargeView_New& view = OpenFirstRecharge();
    EXPECT_FALSE(Shown(view.firstRecharge));
    EXPECT_TRUE(Shown(view.cumulativeRecharge));
    EXPECT_FALSE(Shown(view.nextDayBtn));
    EXPECT_TRUE(Shown(view.chargeTip));
    // Each digit is a sprite named "A-" plus the digit. Paid 60 with the next threshold at 98
    // leaves 98 - 60 = 38.
    EXPECT_EQ(Digits(view.alreadyCharge), (std::vector<std::string>{"A-6", "A-0"}));
    EXPECT_EQ(Digits(view.needCharge), (std::vector<std::string>{"A-3", "A-8"}));
    // One row per threshold, in table order.
    ASSERT_EQ(view.cumulativeParent->ChildCount(), 3u);
    const CumulativeItem* row = view.cumulativeParent->GetChild(0).GetComponent<CumulativeItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rechargeText->text, "充值满\n<color=#ffffff>6</color>元");
    EXPECT_TRUE(Shown(row->received));
    EXPECT_FALSE(Shown(row->canReward));
    // This pointer is used again after the update below, which works because the rows are filled
    // anew and not replaced.
    const CumulativeItem* second = view.cumulativeParent->GetChild(1).GetComponent<CumulativeItem>();
    EXPECT_TRUE(Shown(second->notSuc));
    // Row 2 lists two rewards, each drawn at half size to fit the row.
    EXPECT_EQ(second->rewardParent->ChildCount(), 2u);
    EXPECT_EQ(second->rewardParent->GetChild(0).GetTransform().LocalScale(), glm::vec3(0.5f));
    // A row's item opens its tip above the window too.
    host::GameObject& cell = second->rewardParent->GetChild(1);
    PointerClickListener::Get(cell).onClick(&cell);
    EXPECT_TRUE(FramesUntil([] { return PropTip::IsActivated(); }));
    host::Canvas* overlay = UIManager::GetCanvasLayer(CanvasLayerOption::Overlay);
    ASSERT_NE(overlay, nullptr);
    // The overlay stands at 11 while the tip is open and returns to 5 when it closes.
    EXPECT_EQ(overlay->sortingOrder, 11);
    PropTip::Hide();
    EXPECT_EQ(overlay->sortingOrder, 5) << "the closing tip puts it back";

    // Paid past the last threshold: the amounts go; a threshold ready shows its button.
    Awards(648, {{2, 0}});
    EXPECT_FALSE(Shown(view.chargeTip));
    EXPECT_FALSE(Shown(view.alreadyCharge));
    EXPECT_FALSE(Shown(view.needCharge));
    EXPECT_TRUE(Shown(second->canReward));
    EXPECT_EQ(view.cumulativeParent->ChildCount(), 3u) << "rows reused";
}

TEST_F(CardScreensTest, TheDayAndCumulativePagesTurnToEachOther) {
    Awards(6, {{11, 0}});
    FirstRechargeView_New& view = OpenFirstRecharge();
    view.crBtn->onClick.Invoke();
    EXPECT_TRUE(Shown(view.cumulativeRecharge));
    EXPECT_FALSE(Mediator<FirstRechargeMediator_New>().clickNext);
    // Day 1 is not taken yet, so the way back to the day page is offered, unlike when all days are
    // taken.
    EXPECT_TRUE(Shown(view.nextDayBtn));
    // An update while on the cumulative page stays there.
    Awards(6, {{12, -1}});
    EXPECT_TRUE(Shown(view.cumulativeRecharge));
    view.nextDayBtn->onClick.Invoke();
    EXPECT_TRUE(Shown(view.firstRecharge));
    EXPECT_TRUE(view.dayToggles[0]->IsOn());
    view.closeBtn->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Mediator<FirstRechargeMediator_New>().View(), nullptr);
}

TEST_F(CardScreensTest, TheShownButtonsPulseEveryHalfSecond) {
    FirstRechargeView_New& view = OpenFirstRecharge();
    host::Transform& pay = view.rechargeBtn->GetGameObject().GetTransform();
    EXPECT_EQ(pay.LocalScale(), glm::vec3(1));
    // Thirty frames make one second, so a half-second phase is fifteen frames. The scale is only
    // compared for change, since its exact value depends on the easing.
    Frames(30);  // 1 s: towards 0.97, then back up
    const float first = pay.LocalScale().x;
    EXPECT_NE(first, 1.0f);
    Frames(15);
    EXPECT_NE(pay.LocalScale().x, first);
    // A button that is not shown keeps its full scale, so it does not appear mid-pulse later.
    EXPECT_EQ(view.getRewardBtn->GetGameObject().GetTransform().LocalScale(), glm::vec3(1))
        << "hidden: still";
}

}  // namespace
