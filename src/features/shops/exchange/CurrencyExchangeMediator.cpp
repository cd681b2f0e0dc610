/*
 * Runs the currency exchange window in four forms: 1 and 2 are opened by the player for copper or
 * silver ingots, 3 and 4 answer a shortage reported by another feature. An opening handler stores
 * the window type and amounts, Show opens the screen, and Ready fills the panel for that type.
 * Confirming sends SEND_EXCHANGE with an exchange type: 1 pays silver ingots and jade for copper,
 * 2 gold ingots for copper, 3 gold ingots for silver ingots. A shortage prompt may bring an
 * action, kept in callBack and run once the server confirms.
 */
#include "features/shops/exchange/CurrencyExchangeMediator.h"

#include <algorithm>
#include <any>
#include <utility>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "features/shops/exchange/CurrencyExchangeProxy.h"
#include "features/shops/exchange/CurrencyExchangeView.h"
#include "features/shops/exchange/SendExchangeVO.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

namespace {

// The trade hub's recharge page, where the player gets gold ingots.
constexpr std::int32_t kRechargePage = 4;

void SetKey(host::Text* text, const char* key) { SetTextOf(text, LocalizationText::GetText(key)); }

void SetIcon(host::Image* image, std::int32_t currency) {
    if (!image) return;
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(currency);
    // A currency without a static data row gets an empty sprite, so no icon from an earlier fill
    // stays on the image.
    image->sprite = row ? row->GetItemIcon().value_or(host::Sprite{}) : host::Sprite{};
}

std::string ItemName(std::int32_t id) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(id);
    return row ? row->name : std::string();
}

void Tip(const char* key) { PopTips::ShowPopTips(LocalizationText::GetText(key)); }

// Negative values become 0 and values beyond the int32 range become INT32_MAX, instead of wrapping
// in the cast.
std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, INT32_MAX));
}

}  // namespace

CurrencyExchangeMediator::CurrencyExchangeMediator()
    : TableMediator(NAME), self_(std::make_shared<CurrencyExchangeMediator*>(this)) {
    DataModelManager::RegisterDataModel(this);
    if (host::Facade* facade = host::Facade::Current()) {
        resourceProxy = facade->RetrieveProxy<ResourcePointProxy>();
        currencyExchangeProxy = facade->RetrieveProxy<CurrencyExchangeProxy>();
    }
    UIViewLoader::RegisterView<CurrencyExchangeView>(CurrencyExchangeView::kAssetName,
                                                     {CurrencyExchangeView::kAssetName});
}

// Click handlers and delayed calls share this pointer cell, so clearing it tells them that the
// mediator is gone even while one of them still keeps the cell alive.
CurrencyExchangeMediator::~CurrencyExchangeMediator() { *self_ = nullptr; }

host::InterestTable<CurrencyExchangeMediator> CurrencyExchangeMediator::Interests() {
    using M = CurrencyExchangeMediator;
    return {
        {N::OPEN_AE_SILVER, &M::OnOpenActiveSilver},   {N::OPEN_AE_GOLD, &M::OnOpenActiveGold},
        {N::OPEN_PE_SILVER, &M::OnOpenPassiveSilver},  {N::OPEN_PE_GOLD, &M::OnOpenPassiveGold},
        {N::SMALL_KEYBOARD_VIEW_SEND, &M::OnKeyboard}, {N::EXCHANGESUC, &M::OnExchanged},
        {N::CLOSE_EXCHANGECURRENCY, &M::OnCloseAsked}, {N::CLEARSTATCK, &M::OnCloseAsked},
    };
}

// Rounds up, so the exchange covers the whole shortage: 250 at a rate of 100 gives (250 + 99) /
// 100 = 3. The sum is made in 64 bits because a shortage near INT32_MAX would overflow when the
// rate is added. A shortage or rate of zero or less needs nothing.
std::int32_t CurrencyExchangeMediator::NeedFor(std::int32_t shortage, std::int32_t rate) {
    if (shortage <= 0 || rate <= 0) return 0;
    return Clamp32((static_cast<std::int64_t>(shortage) + rate - 1) / rate);
}

// Holding exactly the amount counts as enough; the first colour, a red, appears only when held is
// smaller.
std::string CurrencyExchangeMediator::Coloured(std::int64_t amount, std::int64_t held) {
    return (held < amount ? "<color=#ca0f31>" : "<color=#17334b>") + std::to_string(amount) + "</color>";
}

ResourcePointProxy* CurrencyExchangeMediator::Points() const {
    return resourceProxy ? resourceProxy : ResourcePointProxy::Current();
}

CurrencyExchangeProxy* CurrencyExchangeMediator::Model() const {
    return currencyExchangeProxy ? currencyExchangeProxy : CurrencyExchangeProxy::Current();
}

// Without a resource proxy every balance reads as 0, so the player is treated as holding nothing.
std::int32_t CurrencyExchangeMediator::Point(std::int32_t id) const {
    const ResourcePointProxy* points = Points();
    return points ? points->getPoint(id) : 0;
}

// Type 1 may be paid from silver ingots and jade together, so both balances are added, in 64 bits
// to avoid overflow. Types 2 and 3 are paid in gold ingots.
std::int64_t CurrencyExchangeMediator::HeldFor(std::int32_t type) const {
    if (type == 1) return static_cast<std::int64_t>(Point(kSilverIngot)) + Point(kJade);
    return Point(kGoldIngot);
}

void CurrencyExchangeMediator::OnOpenActiveSilver() {
    // An exchange of the player's own accord repeats nothing a prompt interrupted.
    callBack = nullptr;
    // The exchange type, count and held amount are not set here; FillActiveSilver sets them by
    // switching on its first toggle, which runs SelectType.
    CurrencyExchangeWindowType = 1;
    Show();
}

void CurrencyExchangeMediator::OnOpenActiveGold() {
    callBack = nullptr;
    CurrencyExchangeWindowType = 2;
    CurrencyExchangeType = 3;
    CurrencyExchangeCount = 1;
    haveCurrency = Point(kGoldIngot);
    Show();
}

// Reads a prompt body whose first entry is the missing amount as an int32 and whose optional
// second entry is the action to repeat. A missing, mistyped or non-positive amount returns false
// before callBack or shortage is touched, so a bad prompt leaves an earlier one intact.
bool CurrencyExchangeMediator::TakePrompt(const host::Notification& notification, std::int32_t& shortage) {
    const auto* body = notification.BodyAs<std::vector<std::any>>();
    const std::int32_t* amount = body && !body->empty() ? std::any_cast<std::int32_t>(&(*body)[0]) : nullptr;
    if (!amount) {
        host::Log::Error("exchange: " + notification.Name() + " without its missing amount is ignored");
        return false;
    }
    if (*amount <= 0) {
        host::Log::Error("exchange: " + notification.Name() + " for a shortage of " +
                         std::to_string(*amount) + " is ignored");
        return false;
    }
    shortage = *amount;
    // The any_cast matches the exact type, so the sender must store a std::function<void()>; a
    // bare lambda would count as no action.
    const std::function<void()>* action =
        body->size() > 1 ? std::any_cast<std::function<void()>>(&(*body)[1]) : nullptr;
    // Also replaces the action of an earlier prompt with null when this one brings none, so that a
    // later confirmation cannot run the old one.
    callBack = action ? *action : nullptr;
    return true;
}

void CurrencyExchangeMediator::OnOpenPassiveSilver(const host::Notification& notification) {
    std::int32_t shortage = 0;
    if (!TakePrompt(notification, shortage)) return;
    CurrencyExchangeWindowType = 3;
    LackCurrency = shortage;
    // One silver ingot yields 100 copper and one gold ingot 10000. A shortage of 25000 therefore
    // needs 250 silver ingots or, rounded up, 3 gold ingots.
    needGoldCount = NeedFor(shortage, 100);
    needGoldIngotCount = NeedFor(shortage, 10000);
    haveSilverCount = Point(kSilverIngot);
    haveGoldIngotCount = Point(kGoldIngot);
    haveBindSilverCount = Point(kJade);
    host::UserLines::Say("exchange: " + std::to_string(shortage) +
                         " copper short: " + std::to_string(needGoldCount) + " silver ingots (held " +
                         std::to_string(HeldFor(1)) + ") or " + std::to_string(needGoldIngotCount) +
                         " gold ingots (held " + std::to_string(haveGoldIngotCount) + ")");
    CurrencyExchangeProxy* model = Model();
    // With automatic exchange on, the request goes out without a window, trying silver ingots and
    // jade before gold ingots. callBack stays set, so OnExchanged can repeat the interrupted
    // action.
    if (model && model->AutoExchangeSilver) {
        if (HeldFor(1) >= needGoldCount) {
            AskExchange(1, needGoldCount);
            return;
        }
        if (HeldFor(2) >= needGoldIngotCount) {
            AskExchange(2, needGoldIngotCount);
            return;
        }
        // Neither balance covers the need, so the automatic mode is switched off before Show; the
        // window's toggle then appears off and the player chooses.
        model->AutoExchangeSilver = false;
    }
    Show();
}

void CurrencyExchangeMediator::OnOpenPassiveGold(const host::Notification& notification) {
    std::int32_t shortage = 0;
    if (!TakePrompt(notification, shortage)) return;
    CurrencyExchangeWindowType = 4;
    LackCurrency = shortage;
    // One gold ingot yields 100 silver ingots, so being 250 short asks for 3 gold ingots.
    CurrencyExchangeCount = NeedFor(shortage, 100);
    haveCurrency = Point(kGoldIngot);
    host::UserLines::Say("exchange: " + std::to_string(shortage) +
                         " silver ingots short: " + std::to_string(CurrencyExchangeCount) +
                         " gold ingots (held " + std::to_string(haveCurrency) + ")");
    CurrencyExchangeProxy* model = Model();
    if (model && model->AutoExchangeGold) {
        if (haveCurrency >= CurrencyExchangeCount) {
            AskExchange(3, CurrencyExchangeCount);
            return;
        }
        // As with copper, an automatic exchange that cannot be paid turns itself off and falls
        // back to the window.
        model->AutoExchangeGold = false;
    }
    Show();
}

// Wraps a member function so that it can outlive the mediator. The call is skipped when the shared
// cell is gone or when the destructor has set it to null.
std::function<void()> CurrencyExchangeMediator::Call(void (CurrencyExchangeMediator::*action)()) const {
    std::weak_ptr<CurrencyExchangeMediator*> self = self_;
    return [self, action] {
        if (const auto m = self.lock(); m && *m) ((**m).*action)();
    };
}

// CurrencyExchangeWindowType and the prompt's amounts must be stored before this call, because
// Ready chooses and fills the panel from them.
void CurrencyExchangeMediator::Show() {
    OpenScreenFor<CurrencyExchangeView>(self_, CurrencyExchangeView::kPath,
                                        {CanvasLayerOption::Game, false, true, false},
                                        &CurrencyExchangeMediator::Ready);
}

void CurrencyExchangeMediator::Ready(CurrencyExchangeView& view) {
    if (!view_) view_ = &view;
    CurrencyExchangeView& shown = *view_;
    shown.DeclareWidgets();
    // The four panels share one window, so they are hidden first; otherwise the panel of an
    // earlier opening could stay visible beside the new one.
    SetShown(shown.ActiveExchangeSilver, false);
    SetShown(shown.ActiveExchangeGold, false);
    SetShown(shown.PassiveExchangeSilver, false);
    SetShown(shown.PassiveExchangeGold, false);
    using M = CurrencyExchangeMediator;
    BindClick(shown.CloseBtn, self_, &M::OnClose);
    switch (CurrencyExchangeWindowType) {
        case 1:
            FillActiveSilver(shown);
            break;
        case 2:
            FillActiveGold(shown);
            break;
        case 3:
            FillPassiveSilver(shown);
            break;
        case 4:
            FillPassiveGold(shown);
            break;
        default:
            break;
    }
}

void CurrencyExchangeMediator::FillActiveSilver(CurrencyExchangeView& view) {
    using M = CurrencyExchangeMediator;
    SetShown(view.ActiveExchangeSilver, true);
    SetKey(view.ExchangeSilverInfo, "Currency_ExchangeSilver");
    SetShown(view.ExchangeBtn, true);
    SetKey(view.ExchangeBtnText, "Currency_Exchange");
    SetShown(view.UseGoldBtn, false);
    SetShown(view.UseGoldIngotBtn, false);
    BindClick(view.ExchangeBtn, self_, &M::OnExchange);
    BindClick(view.InputBtn_AS, self_, &M::OnInput);
    // Assigned rather than added, so filling the panel again replaces the handler and one press
    // does not count twice.
    view.ReduceBtn_AS->GetGameObject().GetOrAddComponent<RepeatPressEventTrigger>().m_OnLongpress =
        Call(&M::OnReduce);
    view.AddBtn_AS->GetGameObject().GetOrAddComponent<RepeatPressEventTrigger>().m_OnLongpress =
        Call(&M::OnAdd);
    // No type is chosen yet. Without this reset, SelectType(1) would return early when type 1 was
    // also the last choice, and the count and balances would stay stale.
    index = -1;
    view.ToggleGroup->Register(*view.UseGold);
    view.ToggleGroup->Register(*view.UseGoldIngot);
    // Handlers from an earlier filling are removed before the toggles are reset, so they neither
    // pile up nor react to the reset.
    view.UseGold->onValueChanged.RemoveAllListeners();
    view.UseGoldIngot->onValueChanged.RemoveAllListeners();
    view.UseGold->SetIsOnWithoutNotify(false);
    view.UseGoldIngot->SetIsOnWithoutNotify(false);
    std::weak_ptr<CurrencyExchangeMediator*> self = self_;
    const auto select = [self](std::int32_t type) {
        return [self, type](bool on) {
            // Switching one toggle of the group on turns the other off; that second event carries
            // false and is ignored.
            if (const auto m = self.lock(); m && *m && on) (*m)->SelectType(type);
        };
    };
    view.UseGold->onValueChanged.AddListener(select(1));
    view.UseGoldIngot->onValueChanged.AddListener(select(2));
    SetKey(view.UseGoldLabel, "useGoldCoin");
    SetKey(view.UseGoldIngotLabel, "useGoldIngot");
    SetIcon(view.HaveCurrencyIcon, kSilverIngot);
    SetIcon(view.ExchangeCurrencyIcon_AS, kCopper);
    // Comes last because it is meant to notify: the handler added above runs SelectType(1), which
    // sets the type, count and balance and draws the amounts.
    view.UseGold->SetIsOn(true);
}

// Switches the paying currency of the copper window. The count returns to 1, since a count typed
// for one currency may exceed what is held of the other, and haveCurrency becomes the new limit
// for OnAdd and OnKey.
void CurrencyExchangeMediator::SelectType(std::int32_t type) {
    CurrencyExchangeView* view = View();
    if (!view || type == index) return;
    index = type;
    CurrencyExchangeType = type;
    CurrencyExchangeCount = 1;
    haveCurrency = HeldFor(type);
    SetIcon(view->HaveCurrencyIcon, type == 1 ? kSilverIngot : kGoldIngot);
    const bool silver = type == 1;
    // The split into jade and silver ingots matters just for type 1, where both pay together; for
    // gold ingots these widgets are hidden.
    for (host::Component* widget : std::initializer_list<host::Component*>{
             view->SurplusBindGoldIngot, view->SurplusBindGoldIngotCount, view->SurplusGoldIngot,
             view->SurplusGoldIngotCount, view->BindGoldIngotInfo})
        SetShown(widget, silver);
    if (silver) {
        SetTextOf(view->SurplusBindGoldIngot, "剩余" + ItemName(kJade));
        SetTextOf(view->SurplusBindGoldIngotCount, std::to_string(Point(kJade)));
        SetIcon(view->SurplusBindGoldIngotIcon, kJade);
        SetTextOf(view->SurplusGoldIngot, "剩余" + ItemName(kSilverIngot));
        SetTextOf(view->SurplusGoldIngotCount, std::to_string(Point(kSilverIngot)));
        SetIcon(view->SurplusGoldIngotIcon, kSilverIngot);
        SetKey(view->BindGoldIngotInfo, "Currency_UseFirst");
    }
    Redraw();
}

void CurrencyExchangeMediator::FillActiveGold(CurrencyExchangeView& view) {
    using M = CurrencyExchangeMediator;
    // Set again now that the window is ready, so the count starts at 1 and the balance is the one
    // held at this moment rather than when the opening was asked for.
    CurrencyExchangeType = 3;
    CurrencyExchangeCount = 1;
    haveCurrency = Point(kGoldIngot);
    SetShown(view.ActiveExchangeGold, true);
    SetKey(view.ExchangeGoldInfo, "Currency_ExchangeGoldIngot");
    SetShown(view.ExchangeBtn, true);
    SetKey(view.ExchangeBtnText, "Currency_Exchange");
    SetShown(view.UseGoldBtn, false);
    SetShown(view.UseGoldIngotBtn, false);
    SetIcon(view.HaveCurrencyIcon_AG, kGoldIngot);
    SetIcon(view.ExchangeCurrencyIcon_AG, kSilverIngot);
    BindClick(view.ExchangeBtn, self_, &M::OnExchange);
    BindClick(view.InputBtn_AG, self_, &M::OnInput);
    view.ReduceBtn_AG->GetGameObject().GetOrAddComponent<RepeatPressEventTrigger>().m_OnLongpress =
        Call(&M::OnReduce);
    view.AddBtn_AG->GetGameObject().GetOrAddComponent<RepeatPressEventTrigger>().m_OnLongpress =
        Call(&M::OnAdd);
    Redraw();
}

void CurrencyExchangeMediator::FillPassiveSilver(CurrencyExchangeView& view) {
    using M = CurrencyExchangeMediator;
    SetShown(view.PassiveExchangeSilver, true);
    const CurrencyExchangeProxy* model = Model();
    std::weak_ptr<CurrencyExchangeMediator*> self = self_;
    view.ExchangeAutoToggle_PS->onValueChanged.RemoveAllListeners();
    view.ExchangeAutoToggle_PS->SetIsOnWithoutNotify(model && model->AutoExchangeSilver);
    view.ExchangeAutoToggle_PS->onValueChanged.AddListener([self](bool on) {
        // The toggle writes straight into the model, where the next copper prompt reads it;
        // switching it on does not start an exchange for the open prompt.
        if (const auto m = self.lock(); m && *m)
            if (CurrencyExchangeProxy* proxy = (*m)->Model()) proxy->AutoExchangeSilver = on;
    });
    SetKey(view.ExchangeAutoText_PS, "Currency_ExchangeTipSilver");
    SetShown(view.ExchangeBtn, false);
    SetShown(view.UseGoldIngotBtn, true);
    SetKey(view.UseGoldIngotText, "useGoldIngot");
    SetShown(view.UseGoldBtn, true);
    SetKey(view.UseGoldBtnText, "useGoldCoin");
    BindClick(view.UseGoldBtn, self_, &M::OnUseGold);
    BindClick(view.UseGoldIngotBtn, self_, &M::OnUseGoldIngot);
    SetKey(view.LackText_PS, "Currency_Lack");
    SetKey(view.SurplusText_PS, "Currency_Surplus");
    SetKey(view.Title_PS, "Currency_ExchangeTitle");
    SetKey(view.TitleInfo_PS, "Currency_ExchangeInfo");
    // Adds the balances stored when the prompt arrived, so the display matches the needs worked
    // out then. The buttons check the current balances again through HeldFor.
    const std::int64_t silver = static_cast<std::int64_t>(haveSilverCount) + haveBindSilverCount;
    SetTextOf(view.LackSilverCount_PS, std::to_string(LackCurrency));
    SetIcon(view.LackSilverIcon_PS, kCopper);
    SetTextOf(view.SurplusGoldIngotCount_PS, std::to_string(haveGoldIngotCount));
    SetIcon(view.SurplusGoldIngotIcon_PS, kGoldIngot);
    SetTextOf(view.SurplusBindGoldIngotCount_PS, std::to_string(silver));
    SetIcon(view.SurplusBindGoldIngotIcon_PS, kSilverIngot);
    SetTextOf(view.NeedGoldCount, Coloured(needGoldCount, silver));
    SetIcon(view.NeedGoldIcon, kSilverIngot);
    SetTextOf(view.NeedGoldIngotCount_PS, Coloured(needGoldIngotCount, haveGoldIngotCount));
    SetIcon(view.NeedGoldIngotIcon_PS, kGoldIngot);
}

void CurrencyExchangeMediator::FillPassiveGold(CurrencyExchangeView& view) {
    std::weak_ptr<CurrencyExchangeMediator*> self = self_;
    // The confirm button runs the shared OnExchange, which reads the type from this field; the
    // count was already set by OnOpenPassiveGold.
    CurrencyExchangeType = 3;
    SetShown(view.PassiveExchangeGold, true);
    SetKey(view.ExchangeAutoText_PG, "Currency_ExchangeTipGoldCoin");
    SetKey(view.Title_PG, "Currency_ExchangeTitle");
    SetKey(view.TitleInfo_PG, "Currency_ExchangeInfo");
    SetKey(view.LackText_PG, "Currency_Lack");
    SetKey(view.SurplusText_PG, "Currency_Surplus");
    SetShown(view.ExchangeBtn, true);
    SetKey(view.ExchangeBtnText, "useGoldIngot");
    BindClick(view.ExchangeBtn, self_, &CurrencyExchangeMediator::OnExchange);
    const CurrencyExchangeProxy* model = Model();
    view.ExchangeAutoToggle_PG->onValueChanged.RemoveAllListeners();
    view.ExchangeAutoToggle_PG->SetIsOnWithoutNotify(model && model->AutoExchangeGold);
    view.ExchangeAutoToggle_PG->onValueChanged.AddListener([self](bool on) {
        if (const auto m = self.lock(); m && *m)
            if (CurrencyExchangeProxy* proxy = (*m)->Model()) proxy->AutoExchangeGold = on;
    });
    SetShown(view.UseGoldBtn, false);
    SetShown(view.UseGoldIngotBtn, false);
    SetTextOf(view.LackSilverCount_PG, std::to_string(LackCurrency));
    SetIcon(view.LackSilverIcon_PG, kSilverIngot);
    SetTextOf(view.SurplusGoldIngotCount_PG, std::to_string(haveCurrency));
    SetIcon(view.SurplusGoldIngotIcon_PG, kGoldIngot);
    SetTextOf(view.NeedGoldIngotIconCount_PG, Coloured(CurrencyExchangeCount, haveCurrency));
    SetIcon(view.NeedGoldIngotIcon_PG, kGoldIngot);
}

// Refreshes the cost, the yield and the input field of windows 1 and 2; the shortage windows have
// fixed amounts and need no redraw.
void CurrencyExchangeMediator::Redraw() {
    CurrencyExchangeView* view = View();
    if (!view) return;
    // Widened to 64 bits because the yield can pass the int32 range: 300000 gold ingots make
    // 3000000000 copper.
    const std::int64_t count = CurrencyExchangeCount;
    if (CurrencyExchangeWindowType == 1) {
        SetTextOf(view->HaveCurrencyCount, Coloured(count, haveCurrency));
        SetTextOf(view->ExchangeCurrencyCount_AS,
                std::to_string(count * (CurrencyExchangeType == 1 ? 100 : 10000)));
        SetTextOf(view->InputValue_AS, std::to_string(count));
    } else if (CurrencyExchangeWindowType == 2) {
        SetTextOf(view->HaveCurrencyCount_AG, Coloured(count, haveCurrency));
        SetTextOf(view->ExchangeCurrencyCount_AG, std::to_string(count * 100));
        SetTextOf(view->InputValue_AG, std::to_string(count));
    }
}

void CurrencyExchangeMediator::OnReduce() {
    if (!View()) return;
    // Stops at 1, and leaves a count of 0, which typing a zero can produce, as it is.
    if (CurrencyExchangeCount != 1 && CurrencyExchangeCount > 0) {
        --CurrencyExchangeCount;
        Redraw();
    }
}

void CurrencyExchangeMediator::OnAdd() {
    if (!View()) return;
    // haveCurrency is the ceiling. With nothing held the count stays at its starting 1 and the
    // player gets the tip.
    if (CurrencyExchangeCount < haveCurrency)
        ++CurrencyExchangeCount;
    else
        Tip("Currency_NotEnough");
    Redraw();
}

void CurrencyExchangeMediator::OnInput() {
    CurrencyExchangeView* view = View();
    if (!view) return;
    // Typing starts a new number instead of extending the shown one: with 5 on display, the keys 1
    // and 2 give 12, not 512.
    lastKeyBoard = 0;
    NotifyFacade(N::SMALL_KEYBOARD_VIEW_SHOW, &view->CountKeyBoard->GetGameObject(),
                 std::string(kKeyboardSource));
}

void CurrencyExchangeMediator::OnKeyboard(const host::Notification& notification) {
    // The keypad notification carries its requester's name as the type, so keys meant for another
    // page are ignored here.
    if (notification.Type().value_or("") != kKeyboardSource) return;
    const auto* key = notification.BodyAs<std::int32_t>();
    if (!key) return;
    OnKey(*key);
}

// Applies one keypad key to the count of windows 1 and 2. Keys 0 to 9 append a digit, 10 removes
// the last one, and 11 or 12 raise a count below 1 to 1. lastKeyBoard holds the number typed so
// far and can be 0 while the count shows 1.
void CurrencyExchangeMediator::OnKey(std::int32_t key) {
    if (!View() || (CurrencyExchangeWindowType != 1 && CurrencyExchangeWindowType != 2)) return;
    if (key >= 0 && key <= 9) {
        const std::int64_t typed = static_cast<std::int64_t>(lastKeyBoard) * 10 + key;
        // The limit is the smaller of the balance and kInputMax. With 50 held and a larger
        // kInputMax, typing 7 then 3 gives 73, so the count becomes 50 with a tip, and a following
        // key 10 leaves 5.
        if (typed > haveCurrency || typed > kInputMax) {
            CurrencyExchangeCount = Clamp32(std::min<std::int64_t>(haveCurrency, kInputMax));
            Tip("inputMax");
            lastKeyBoard = CurrencyExchangeCount;
        } else {
            CurrencyExchangeCount = static_cast<std::int32_t>(typed);
            lastKeyBoard = CurrencyExchangeCount;
        }
    } else if (key == 10) {
        lastKeyBoard /= 10;
        // Deleting the last digit shows 1 but keeps lastKeyBoard at 0, so the next digit starts
        // afresh: after 7 and key 10, typing 4 gives 4, not 14.
        CurrencyExchangeCount = lastKeyBoard == 0 ? 1 : lastKeyBoard;
    } else if (key == 11 || key == 12) {
        if (CurrencyExchangeCount < 1) CurrencyExchangeCount = 1;
    } else {
        return;
    }
    Redraw();
}

// Pays the current type and count if the balance, read afresh, covers them. A shortfall of type 1
// gives a tip and leaves the window open; for types 2 and 3 it opens the recharge page and closes
// the window.
void CurrencyExchangeMediator::OnExchange() {
    if (!View()) return;
    if (HeldFor(CurrencyExchangeType) >= CurrencyExchangeCount) {
        AskExchange(CurrencyExchangeType, CurrencyExchangeCount);
        // Passing true keeps callBack for the server's confirmation.
        Hide(true);
        return;
    }
    if (CurrencyExchangeType == 1) {
        Tip("COMMERCE_DES010");
        return;
    }
    NotifyFacade(N::COMMERCETOTALVIEW_OPEN, kRechargePage);
    Hide(false);
}

void CurrencyExchangeMediator::OnUseGold() {
    if (!View()) return;
    // Type and count come from the prompt's need and must be set before OnExchange, which takes
    // both from these fields.
    CurrencyExchangeType = 1;
    CurrencyExchangeCount = needGoldCount;
    if (HeldFor(1) < needGoldCount) {
        Tip("COMMERCE_DES010");
        return;
    }
    OnExchange();
}

void CurrencyExchangeMediator::OnUseGoldIngot() {
    if (!View()) return;
    CurrencyExchangeType = 2;
    CurrencyExchangeCount = needGoldIngotCount;
    if (HeldFor(2) >= needGoldIngotCount) {
        OnExchange();
        return;
    }
    // The shortfall is handled here rather than in OnExchange because this path also sends
    // HIDE_SKILLS_UI before the recharge page opens.
    NotifyFacade(N::HIDE_SKILLS_UI);
    NotifyFacade(N::COMMERCETOTALVIEW_OPEN, kRechargePage);
    Hide(false);
}

void CurrencyExchangeMediator::OnClose() { Hide(false); }

void CurrencyExchangeMediator::OnCloseAsked() {
    // These notifications can arrive with no window open, for instance while an automatic exchange
    // awaits its answer; calling Hide(false) then would drop the action still to be repeated.
    if (View()) Hide(false);
}

// The notification is picked up by CurrencyExchangeCommand, which passes it to the proxy; success
// comes back separately as EXCHANGESUC and reaches OnExchanged.
void CurrencyExchangeMediator::AskExchange(std::int32_t type, std::int32_t count) {
    NotifyFacade(N::SEND_EXCHANGE, SendExchangeVO{type, count});
}

void CurrencyExchangeMediator::Hide(bool sent) {
    // A window closed without an exchange leaves nothing to repeat.
    if (!sent) callBack = nullptr;
    if (CurrencyExchangeView* view = View()) {
        // Released before the screen is hidden, so handlers that check View() first do nothing for
        // a window that is closing.
        view_ = nullptr;
        UIManager::HideUI(view->uiAssetName(), true, true);
        host::UserLines::Say(sent ? "exchange: closed, waiting for the server" : "exchange: closed");
    }
}

void CurrencyExchangeMediator::OnExchanged() {
    host::UserLines::Say("exchange: the server confirmed the exchange");
    // Exchanges the player started have no action to repeat, nor do prompts that brought none.
    if (!callBack) return;
    // Taken before it runs: the repeated request may store a prompt of its own.
    const std::function<void()> action = std::move(callBack);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
    // confirmation then finds nothing to run.
    callBack = nullptr;
    action();
}
