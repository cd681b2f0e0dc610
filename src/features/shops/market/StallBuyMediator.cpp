/*
 * Runs the buy window for one offer: OnShow copies the offer, the quantity controls and the keypad
 * change that copy, and the buy button checks it and sends it on. The quantity in sendBuyPropVo is
 * the shared state, and each change is followed by updateUI so that the count and total match it.
 * Small purchases go straight out as a buy request, while those from a threshold up go to a
 * confirmation first. A shortage of silver leads to the exchange, which is given a callback to
 * continue the purchase.
 */
#include "features/shops/market/StallBuyMediator.h"

#include <ostream>
#include <string>
#include <utility>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "features/shops/market/BoothPropParts.h"
#include "features/shops/market/StallKeypad.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/system/LocalTime.h"
#include "role/ResourcePointProxy.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/RowWidget.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"

namespace {

using N = NotificationConstant;

void Tip(const char* key) { PopTips::ShowPopTips(LocalizationText::GetText(key)); }

// Dark text is the normal case; red marks an amount the balance does not cover.
std::string Priced(std::int64_t value, bool short_) {
    return std::string(short_ ? "<color=#ca0f31>" : "<color=#1c2832>") + std::to_string(value) + "</color>";
}

// A missing row leaves the image untouched, and a row without an icon leaves the former sprite in
// place.
void SetIcon(host::Image* image, const NewItemPo* row) {
    if (!image || !row) return;
    if (auto icon = row->GetItemIcon()) image->sprite = *icon;
    image->SetNativeSize();
}

// The trigger component is reused and its action overwritten, so showing the window again does not
// make one hold step twice.
void OnHold(host::GameObject* control, std::function<void()> action) {
    if (!control) return;
    control->GetOrAddComponent<RepeatPressEventTrigger>().m_OnLongpress = std::move(action);
}

}  // namespace

StallBuyMediator::StallBuyMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current())
        resourcePointProxy = facade->RetrieveProxy<ResourcePointProxy>();
    DataModelManager::RegisterDataModel(this);
}

host::InterestTable<StallBuyMediator> StallBuyMediator::Interests() {
    using M = StallBuyMediator;
    return {
        {N::STALL_BUYPROP_SHOW, &M::OnShow},
        {N::SMALL_KEYBOARD_VIEW_SEND, &M::OnKeyboard},
    };
}

void StallBuyMediator::OnShow(const std::vector<std::any>& body) {
    // The body must be exactly the window object followed by the offer. The pointer form of
    // any_cast yields null on a wrong type instead of throwing, so a bad body ends in the error
    // below.
    host::GameObject* const* child = body.size() == 2 ? std::any_cast<host::GameObject*>(&body[0]) : nullptr;
    const auto* offer = body.size() == 2 ? std::any_cast<SendBuyStallPropVO>(&body[1]) : nullptr;
    if (!child || !*child || !offer) {
        host::Log::Error("market: the buy window came without its window or its offer");
        return;
    }
    StallBuyView& v = (*child)->GetOrAddComponent<StallBuyView>();
    v.DeclareWidgets();
    view_ = &v;
    // A copy of the offer, so changing the quantity here leaves the sender's record alone.
    sendBuyPropVo = *offer;
    localizationView();
    using M = StallBuyMediator;
    BindButton(v.closeBtn, self_, &M::Hide);
    BindButton(v.countInputBtn, self_, [](M& m) {
        // Typing starts afresh each time the keypad is opened, without the state of the last
        // entry.
        m.lastKeyBoard = 0;
        if (StallBuyView* shown = m.view())
            m.SendNotification(N::SMALL_KEYBOARD_VIEW_SHOW, shown->CountKeyBoard,
                               std::string(kKeyboardSource));
    });
    BindButton(v.countMaxBtn, self_, &M::Max);
    BindButton(v.BuyBtn, self_, &M::buyBtnOnClick);
    // A held button steps the mediator of the moment; nothing once it is gone.
    const auto step = [weak = std::weak_ptr<M*>(self_)](void (M::*action)()) {
        return [weak, action] {
            if (const auto alive = weak.lock(); alive && *alive) ((*alive)->*action)();
        };
    };
    // Each step goes through Reduce or AddOne, so the limits hold for every repeat of a long
    // press.
    OnHold(v.countReduceBtn, step(&M::Reduce));
    OnHold(v.countAddBtn, step(&M::AddOne));
}

// A currency other than gold ingots is measured against the silver balance, matching the branches
// in buyBtnOnClick.
std::int32_t StallBuyMediator::Balance() const {
    const ResourcePointProxy* points =
        resourcePointProxy ? resourcePointProxy : ResourcePointProxy::Current();
    if (!points) return 0;
    return points->getPoint(sendBuyPropVo.priceItem == kGoldIngot ? kGoldIngot : kSilverIngot);
}

std::int64_t StallBuyMediator::Cost() const {
    // One factor is widened before multiplying: 100000 times 30000 is 3000000000, which a 32-bit
    // product could not hold.
    return std::int64_t{sendBuyPropVo.price} * sendBuyPropVo.quantity;
}

// Besides the captions this loads the offer's item and currency rows, and it starts the quantity
// over.
void StallBuyMediator::localizationView() {
    StallBuyView* v = view();
    if (!v) return;
    SetTextOf(v->localizationPrice, LocalizationText::GetText("Stall_Price"));
    SetTextOf(v->localizationCount, LocalizationText::GetText("Stall_Count"));
    SetTextOf(v->localizationTotalPrice, LocalizationText::GetText("Stall_TotalPrice"));
    SetTextOf(v->localizationBuyBtn, LocalizationText::GetText("COMMERCE_DES01"));
    StaticDataManager& tables = StaticDataManager::Instance();
    pricePo = tables.GetStaticData<NewItemPo>(sendBuyPropVo.priceItem);
    SetIcon(v->priceIcon, pricePo);
    SetIcon(v->totalPriceIcon, pricePo);
    itemPo = tables.GetStaticData<NewItemPo>(sendBuyPropVo.itemId);
    if (itemPo) {
        if (v->qualityImg)
            if (auto frame = itemPo->GetQualityIconSprite()) v->qualityImg->sprite = *frame;
        if (v->iconImg)
            if (auto icon = itemPo->GetItemIcon()) v->iconImg->sprite = *icon;
    }
    BoothPropParts::SetCountDigits(sendBuyPropVo.StockCount, v->Count1, v->Count2, v->Count3);
    SetTextOf(v->propName, itemPo ? ColorUtil::GetColorStringByQuality(KitLite::GetItemName(itemPo, nullptr),
                                                                     itemPo->quality)
                                : std::string());
    // Set before updateUI, which works out the total from it.
    sendBuyPropVo.quantity = 1;
    const std::int32_t balance = Balance();
    // Coloured by the price of one item, separately from the total. With a balance of 500 and a
    // price of 200, three items leave the price dark and turn the total of 600 red.
    SetTextOf(v->price, Priced(sendBuyPropVo.price, balance < sendBuyPropVo.price));
    updateUI();
    host::UserLines::Say("market: buy window for " + (itemPo ? KitLite::GetItemName(itemPo, nullptr) : "?") +
                         " at " + std::to_string(sendBuyPropVo.price) + ", " +
                         std::to_string(sendBuyPropVo.StockCount) + " on offer");
}

// Call after each change of quantity. The stored total serves the display and Dump; buying works
// it out again through Cost().
void StallBuyMediator::updateUI() {
    StallBuyView* v = view();
    if (!v) return;
    totalPrice = Cost();
    SetTextOf(v->Inputcount, std::to_string(sendBuyPropVo.quantity));
    SetTextOf(v->totalPrice, Priced(totalPrice, Balance() < totalPrice));
}

void StallBuyMediator::Reduce() {
    if (sendBuyPropVo.quantity <= 1) return;
    sendBuyPropVo.quantity -= 1;
    updateUI();
}

// At the stock limit the quantity stays as it is and the player gets a tip, whereas Reduce stops
// at 1 silently.
void StallBuyMediator::AddOne() {
    if (sendBuyPropVo.quantity >= sendBuyPropVo.StockCount) {
        Tip("inputMax");
        return;
    }
    sendBuyPropVo.quantity += 1;
    updateUI();
}

void StallBuyMediator::Max() {
    if (sendBuyPropVo.quantity == sendBuyPropVo.StockCount) return;
    sendBuyPropVo.quantity = sendBuyPropVo.StockCount;
    updateUI();
}

void StallBuyMediator::OnKeyboard(const host::Notification& notification) {
    // The keypad's notification carries the source name given when it was opened, so keys typed
    // for another window are ignored here.
    if (!view() || notification.Type() != std::optional<std::string>(kKeyboardSource)) return;
    const auto* key = notification.BodyAs<std::int32_t>();
    if (!key) return;
    // The keypad object lives for one key press; lastKeyBoard carries what it needs to know from
    // one press to the next.
    StallKeypad keypad(sendBuyPropVo.StockCount, lastKeyBoard);
    if (!keypad.Press(*key, sendBuyPropVo.quantity)) return;
    lastKeyBoard = keypad.typed();
    if (keypad.stopped()) Tip("inputMax");
    updateUI();
}

void StallBuyMediator::buyBtnOnClick() {
    // The bag and the publicity period are checked before the money, and a refusal by either
    // leaves the window open. Past them every branch ends in Hide(), even the one that just
    // reports too little gold.
    if (!Util_ZAD::canPutinBackpack()) return;
    // The second equal to tradeSec still counts as publicity, so buying starts one second later.
    if (host::LocalTime::SecondsSince1970() <= static_cast<double>(sendBuyPropVo.tradeSec)) {
        Tip("PublicPropNotBuy");
        return;
    }
    const std::int64_t cost = Cost();
    const std::int32_t balance = Balance();
    // Gold has its own confirmation threshold and no exchange; a shortage ends with a tip.
    if (sendBuyPropVo.priceItem == kGoldIngot) {
        if (balance < cost) {
            Tip("GoldIngotNotEnough");
        } else if (cost >= kGoldConfirm) {
            SendNotification(N::STALL_BUYTIP_SHOW2, sendBuyPropVo);
        } else {
            SendNotification(N::SEND_STALL_BUY, sendBuyPropVo);
        }
    } else if (balance < cost) {
        host::UserLines::Say("market: " + std::to_string(cost - balance) +
                             " silver ingots short, the exchange is offered");
        // The exchange answers later: by then this mediator may be gone.
        const std::function<void()> again = [self = std::weak_ptr<StallBuyMediator*>(self_)] {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->Buy();
        };
        // The body is the missing amount and then the callback: a cost of 500 with a balance of
        // 300 asks for 200.
        SendNotification(N::OPEN_PE_GOLD,
                         std::vector<std::any>{static_cast<std::int32_t>(cost - balance), again});
    } else {
        Buy();
    }
    Hide();
}

// Shared by the direct silver purchase and the exchange's callback, so the confirmation threshold
// applies to both. A cost equal to kSilverConfirm already asks first.
void StallBuyMediator::Buy() {
    if (Cost() < kSilverConfirm) {
        host::UserLines::Say("market: buys " + std::to_string(sendBuyPropVo.quantity) + " at " +
                             std::to_string(sendBuyPropVo.price));
        SendNotification(N::SEND_STALL_BUY, sendBuyPropVo);
    } else {
        SendNotification(N::STALL_BUYTIP_SHOW2, sendBuyPropVo);
    }
}

void StallBuyMediator::Hide() {
    // The window is switched off, not destroyed, and the offer stays in sendBuyPropVo, which the
    // exchange's callback still needs.
    if (StallBuyView* v = view()) v->GetGameObject().SetActive(false);
}

// Writes nothing unless the window is really visible, parents included.
void StallBuyMediator::Dump(std::ostream& out) const {
    const StallBuyView* v = view();
    if (!v || !v->GetGameObject().ActiveInHierarchy()) return;
    out << "market buy item=" << sendBuyPropVo.itemId << " quantity=" << sendBuyPropVo.quantity
        << " price=" << sendBuyPropVo.price << " currency=" << sendBuyPropVo.priceItem
        << " total=" << totalPrice << " stock=" << sendBuyPropVo.StockCount << "\n";
}
