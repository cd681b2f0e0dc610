/*
 * Runs the card purchase view from opening to closing. An open notification asks the server for
 * fresh card state and starts loading the view; Loaded then binds the buttons and draws state and
 * prices from MonthCardProxy. Each later state notification redraws the state alone, since prices
 * come from the recharge table and do not change with it. Clicks go to the proxy, which decides
 * whether a purchase or take is allowed. The view handle is empty before loading and after Close,
 * and the handlers test it for that reason.
 */
#include "features/welfare/cards/MonthCardBuyMediator.h"

#include <charconv>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/welfare/cards/MonthCardBuyView.h"
#include "features/welfare/cards/MonthCardProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/Selectable.h"
#include "ui/effects/NumberAtlasUtility.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/sceneobject/SceneObjectUtil.h"

namespace {

using N = NotificationConstant;

// Accepts a component or a bare object: a GameObject is switched directly, anything else through
// the object it sits on. A null widget is skipped.
template <class W>
void Shown(W* widget, bool shown) {
    if (!widget) return;
    if constexpr (std::is_same_v<W, host::GameObject>)
        widget->SetActive(shown);
    else
        widget->GetGameObject().SetActive(shown);
}

struct CardWidgets {
    host::Button* buy;
    host::GameObject* price;
    host::GameObject* sign;
    host::Text* remaining;
    host::Button* get;
    host::Image* getImage;
    host::Text* canTake;
};

// Switches one card between two exclusive layouts: buy button, price and sign while on sale; days,
// takes and take button otherwise. Texts are written only for the layout that shows them.
void FillCard(const CardWidgets& card, bool onSale, std::int32_t remainingDays, std::int32_t canTakeTime) {
    Shown(card.buy, onSale);
    Shown(card.price, onSale);
    Shown(card.sign, onSale);
    Shown(card.remaining, !onSale);
    Shown(card.get, !onSale);
    Shown(card.canTake, !onSale);
    if (!onSale) {
        // The day in progress is counted in, so a stored 29 reads as 30 and a stored 0 as 1.
        if (card.remaining) card.remaining->text = "剩余天数：" + std::to_string(remainingDays + 1) + "天";
        if (card.canTake) card.canTake->text = "当前可以领取" + std::to_string(canTakeTime) + "次";
    }
    // Gray marks a take button with nothing to take, as for a running card whose reward was
    // already collected today.
    if (card.getImage) KitLite::SetImageGray(*card.getImage, canTakeTime < 1);
}

// The whole yuan of a price text ("30", "6.00"); 0 for a text that starts with no digit.
std::uint32_t WholeYuan(const std::string& price) {
    // Stays 0 when from_chars finds no number, as with the empty price of a product without a row.
    // Parsing stops at the first character that is not a digit, so "6.00" gives 6.
    std::uint32_t value = 0;
    std::from_chars(price.data(), price.data() + price.size(), value);
    return value;
}

void DrawPrice(host::GameObject* holder, std::int32_t keyId) {
    if (!holder) return;
    // Clears the holder first, so that a redraw replaces the digits instead of adding a second
    // set.
    SceneObjectUtil::removeAllChild(holder);
    host::GameObject& number = NumberAtlasUtility::GetAssembledNumber(
        MonthCardBuyMediator::kDigitAtlas, {}, MonthCardBuyMediator::kDigitPrefix,
        WholeYuan(MonthCardProxy::PriceOf(keyId)), MonthCardBuyMediator::kDigitSpacing);
    number.SetParent(holder, false);
    // Stops the fitter from setting the number's width to its content.
    if (auto* fitter = number.GetComponent<host::ContentSizeFitter>())
        fitter->horizontalFit = host::ContentSizeFitter::FitMode::Unconstrained;
    // Set after SetParent, because a local position is measured from the parent.
    number.GetTransform().SetLocalPosition({MonthCardBuyMediator::kPriceX, 0, 0});
}

}  // namespace

// self_ is a shared cell holding this mediator's address. Callbacks keep only a weak reference to
// it, so they do not keep the mediator alive.
MonthCardBuyMediator::MonthCardBuyMediator()
    : TableMediator(NAME), self_(std::make_shared<MonthCardBuyMediator*>(this)) {
    UIViewLoader::RegisterView<MonthCardBuyView>(MonthCardBuyView::kAssetName,
                                                 {MonthCardBuyView::kAssetName});
}

// Empties the cell for a callback that may still hold a locked reference to it.
MonthCardBuyMediator::~MonthCardBuyMediator() { *self_ = nullptr; }

host::InterestTable<MonthCardBuyMediator> MonthCardBuyMediator::Interests() {
    return {
        {N::MONTHCARDBUYVIEWOPEN, &MonthCardBuyMediator::OnOpen},
        {N::MONTHCARDUPDATEGETSTATE, &MonthCardBuyMediator::OnState},
    };
}

void MonthCardBuyMediator::OnOpen() {
    MonthCardProxy* cards = MonthCardProxy::Current();
    if (!cards) return;
    // The answer may come before or after the view is loaded: an early one is stored in the proxy
    // and read by Loaded, a late one arrives through OnState.
    cards->getData();
    OpenScreenFor<BaseUIView>(self_, MonthCardBuyView::kPath, {CanvasLayerOption::Game, true, true, false},
                              &MonthCardBuyMediator::Loaded);
}

void MonthCardBuyMediator::Loaded(BaseUIView& shown) {
    // The loader hands over the base type; a view of another class is ignored and view_ stays as
    // it was.
    auto* view = dynamic_cast<MonthCardBuyView*>(&shown);
    if (!view) return;
    view_ = view;
    // Must precede Bind and the fills, which read the widget pointers it sets.
    view->DeclareWidgets();
    Bind(*view);
    FillState();
    FillPrices();
    host::UserLines::Say("card purchase view: opened");
}

void MonthCardBuyMediator::OnState() {
    if (view_) FillState();
}

void MonthCardBuyMediator::Bind(MonthCardBuyView& view) {
    std::weak_ptr<MonthCardBuyMediator*> self = self_;
    // Wraps a proxy action as a click handler. The proxy is looked up at the click, not captured,
    // and without one the click does nothing.
    auto card = [](auto action) {
        return [action](MonthCardBuyMediator&) {
            if (MonthCardProxy* cards = MonthCardProxy::Current()) action(*cards);
        };
    };
    BindButton(view.btn_monthcardbuy, self,
               card([](MonthCardProxy& c) { c.BuyCard(MonthCardProxy::kMonthCardKey); }));
    BindButton(view.btn_enjoycardbuy, self,
               card([](MonthCardProxy& c) { c.BuyCard(MonthCardProxy::kWeekCardKey); }));
    BindButton(view.btn_monthCardget, self,
               card([](MonthCardProxy& c) { c.GetAward(MonthCardProxy::kMonthAward); }));
    BindButton(view.btn_zzkget, self,
               card([](MonthCardProxy& c) { c.GetAward(MonthCardProxy::kWeekAward); }));
    BindButton(view.btn_close1, self, &MonthCardBuyMediator::Close);
    BindButton(view.btn_close2, self, &MonthCardBuyMediator::Close);
}

void MonthCardBuyMediator::FillState() {
    MonthCardBuyView* view = view_.Get();
    const MonthCardProxy* cards = MonthCardProxy::Current();
    if (!view || !cards) return;
    // The braces follow the field order of CardWidgets; several neighbours share a type, so the
    // compiler would not notice a swap.
    FillCard(
        {view->btn_monthcardbuy, view->monthPriceHolder, view->monthSign, view->text_monthCardRemainingdays,
         view->btn_monthCardget, view->monthGetImage, view->text_monthCardRewardTakeTime},
        cards->MonthCardOnSale(), cards->monthCardRemainingDays, cards->monthCardCanTakeTime);
    FillCard({view->btn_enjoycardbuy, view->weekPriceHolder, view->weekSign, view->text_weekCardRemainingdays,
              view->btn_zzkget, view->weekGetImage, view->text_weekCardRewardTakeTime},
             cards->WeekCardOnSale(), cards->weekCardRemainingDays, cards->weekCardCanTakeTime);
}

void MonthCardBuyMediator::FillPrices() {
    MonthCardBuyView* view = view_.Get();
    if (!view) return;
    DrawPrice(view->monthPriceHolder, MonthCardProxy::kMonthCardKey);
    DrawPrice(view->weekPriceHolder, MonthCardProxy::kWeekCardKey);
}

void MonthCardBuyMediator::Close() {
    if (!view_) return;
    UIManager::HideUI(MonthCardBuyView::kAssetName, true, false);
    // Dropping the handle makes a second close click and any later state notification do nothing.
    view_ = nullptr;
}
