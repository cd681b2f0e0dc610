/*
 * Drives the card page inside the mall window. The page is not loaded here: it arrives as the body
 * of the open notification, is bound and given its tip texts the first time, and is reused
 * afterwards. Each opening asks the server for fresh state and meanwhile draws what MonthCardProxy
 * last stored; the answer then comes back as a state notification and redraws the counts. Button
 * clicks go to the proxy, except for the tip buttons, which only show or hide panels.
 */
#include "features/welfare/cards/MonthCardMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/welfare/cards/MonthCardProxy.h"
#include "features/welfare/cards/MonthCardView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

struct CardWidgets {
    host::Button* buy;
    host::Button* get;
    host::Text* canTake;
    host::Text* remaining;
    host::GameObject* redPoint;
};

// Swaps the buy button for the take button and the two texts once the card is no longer on sale.
void FillCard(const CardWidgets& card, bool onSale, std::int32_t remainingDays, std::int32_t canTakeTime) {
    SetShown(card.buy, onSale);
    SetShown(card.get, !onSale);
    SetShown(card.canTake, !onSale);
    SetShown(card.remaining, !onSale);
    if (!onSale) {
        // The server counts the day being run as gone; the player counts it still.
        if (card.remaining) card.remaining->text = "剩余天数" + std::to_string(remainingDays + 1) + "天";
        if (card.canTake) card.canTake->text = "当前可领取" + std::to_string(canTakeTime) + "次";
    }
    // Needs no test of onSale: a card counts as on sale only with no takes waiting, so the dot is
    // then hidden anyway.
    SetShown(card.redPoint, canTakeTime > 0);
}

}  // namespace

// self_ holds this mediator's address in a shared cell; button callbacks get a weak reference and
// so cannot prolong its life.
MonthCardMediator::MonthCardMediator()
    : TableMediator(NAME), self_(std::make_shared<MonthCardMediator*>(this)) {
    UIViewLoader::RegisterView<MonthCardView>(MonthCardView::kAssetName, {MonthCardView::kAssetName});
}

MonthCardMediator::~MonthCardMediator() { *self_ = nullptr; }

// OnOpen takes the notification because its body carries the page; OnState needs no body, as the
// values are read from the proxy. MonthCardBuyMediator listens for the same state notification, so
// one answer refreshes both.
host::InterestTable<MonthCardMediator> MonthCardMediator::Interests() {
    return {
        {N::MONTHCARDVIEWOPEN, &MonthCardMediator::OnOpen},
        {N::MONTHCARDUPDATEGETSTATE, &MonthCardMediator::OnState},
    };
}

void MonthCardMediator::OnOpen(const host::Notification& notification) {
    MonthCardProxy* cards = MonthCardProxy::Current();
    if (!cards) return;
    // Asked on every opening, not just the first, since the counts may have changed while the page
    // was hidden.
    cards->getData();
    // Setup happens only while no page is held; repeating it on each opening would bind the
    // buttons again.
    if (!view_) {
        // Three things can fail here: a body of another type, a null object, or an object without
        // a MonthCardView. All end in the same error and leave view_ empty, so the next opening
        // tries again.
        host::GameObject* const* object = notification.BodyAs<host::GameObject*>();
        MonthCardView* page = object && *object ? (*object)->GetComponent<MonthCardView>() : nullptr;
        if (!page) {
            host::Log::Error("MONTHCARDVIEWOPEN: the body is not the card page");
            return;
        }
        view_ = page;
        // Comes before Bind and the tip texts, which use the pointers it fills.
        page->DeclareWidgets();
        Bind(*page);
        page->tipsMonth->SetMarkup(
            host::Markup::Own("购买月卡直接获得300元宝\n每日领取10000绑定银两\n解锁月卡商店\n获得称号:" +
                              Util_ZAD::SetStringColor("大富翁", "0072ff")));
        page->tipsWeek->SetMarkup(
            host::Markup::Own("购买周卡直接获得120元宝\n每日领取1000绑定银两\n每日领取50万铜钱\n获得称号: " +
                              Util_ZAD::SetStringColor("精明人", "0072ff")));
    }
    FillState();
    FillPrices();
}

void MonthCardMediator::OnState() {
    // The state can arrive before the page was ever opened; the proxy keeps it and OnOpen draws it
    // later.
    if (view_) FillState();
}

void MonthCardMediator::Bind(MonthCardView& view) {
    std::weak_ptr<MonthCardMediator*> self = self_;
    // Looks the proxy up at click time and does nothing if none is registered.
    auto card = [](auto action) {
        return [action](MonthCardMediator&) {
            if (MonthCardProxy* cards = MonthCardProxy::Current()) action(*cards);
        };
    };
    // Builds a handler that shows or hides one panel. The panel is passed as a pointer to member
    // and applied to the page held at the click, so no reference to the view is captured.
    auto tips = [](host::GameObject* MonthCardView::*panel, bool shown) {
        return [panel, shown](MonthCardMediator& m) {
            if (MonthCardView* page = m.view_.Get()) SetShown(page->*panel, shown);
        };
    };
    BindButton(view.btn_mouthcard_buy, self,
               card([](MonthCardProxy& c) { c.BuyCard(MonthCardProxy::kMonthCardKey); }));
    BindButton(view.btn_enjoycard_buy, self,
               card([](MonthCardProxy& c) { c.BuyCard(MonthCardProxy::kWeekCardKey); }));
    BindButton(view.btn_monthcard_get, self,
               card([](MonthCardProxy& c) { c.GetAward(MonthCardProxy::kMonthAward); }));
    BindButton(view.btn_enjoycard_get, self,
               card([](MonthCardProxy& c) { c.GetAward(MonthCardProxy::kWeekAward); }));
    BindButton(view.btn_openLeftTips, self, tips(&MonthCardView::tipsleft, true));
    BindButton(view.btn_leftTipsClose, self, tips(&MonthCardView::tipsleft, false));
    BindButton(view.btn_openRigthTips, self, tips(&MonthCardView::tipsRight, true));
    BindButton(view.btn_RightTipsClose, self, tips(&MonthCardView::tipsRight, false));
}

void MonthCardMediator::FillState() {
    MonthCardView* view = view_.Get();
    const MonthCardProxy* cards = MonthCardProxy::Current();
    if (!view || !cards) return;
    FillCard({view->btn_mouthcard_buy, view->btn_monthcard_get, view->txtMonthCardRewardCanTakeTime,
              view->text_monthCardRemainingDays, view->redPoint1},
             cards->MonthCardOnSale(), cards->monthCardRemainingDays, cards->monthCardCanTakeTime);
    FillCard({view->btn_enjoycard_buy, view->btn_enjoycard_get, view->txtWeekCardRewardCanTakeTime,
              view->text_weekCardRemainingDays, view->redPoint2},
             cards->WeekCardOnSale(), cards->weekCardRemainingDays, cards->weekCardCanTakeTime);
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    // Shows 0 when the points proxy is missing. The figure is redrawn only with the card state,
    // not when the points themselves change.
    if (view->text_yb) view->text_yb->text = std::to_string(points ? points->getPoint(kJade) : 0);
    if (!cards->MonthCardOnSale() && view->text_monthCardRemainingDays)
        host::UserLines::Say("month card: " + view->text_monthCardRemainingDays->text + ", " +
                             view->txtMonthCardRewardCanTakeTime->text);
}

void MonthCardMediator::FillPrices() {
    MonthCardView* view = view_.Get();
    if (!view) return;
    // A product without a row has an empty price, which leaves the unit alone on the label.
    if (view->monthPrice)
        view->monthPrice->text = MonthCardProxy::PriceOf(MonthCardProxy::kMonthCardKey) + "元";
    if (view->weekPrice) view->weekPrice->text = MonthCardProxy::PriceOf(MonthCardProxy::kWeekCardKey) + "元";
}
