/*
 * Runs the put-on window, which either lists goods from the bag or shows goods already listed so
 * they can be taken off. OnShow copies the goods, binds the controls and fills the window; the
 * recommendation arrives later as a notification and completes price, fee, tax and the other
 * listings. Step buttons and keypad edit sendShelvesVo and then redraw through changeShelvesUI,
 * which also recomputes the fee. shelvesBtnOnClick checks the free cells, the price and the copper
 * before buy sends the record. The flag recommended_ ties the proxy's recommendation to the
 * current goods and gates every change of a bound price.
 */
#include "features/shops/market/puton/StallShelvesMediator.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/market/BoothPropParts.h"
#include "features/shops/market/OtherPropParts.h"
#include "features/shops/market/StallChildView.h"
#include "features/shops/market/StallProxy.h"
#include "features/shops/market/puton/StallShelvesView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/RowWidget.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;

namespace {

// The copper fee for a listing stays between these two bounds, whatever the goods are worth.
constexpr std::int32_t kFeeMin = 1000;
constexpr std::int32_t kFeeMax = 100000;
// Upper limits of a free price, one for kSilverIngot and one for the other currency.
constexpr std::int32_t kSilverFreeMax = 999999;
constexpr std::int32_t kGoldFreeMax = 9999;
constexpr const char* kRed = "#ca0f31";

// A float or double truncated toward zero into an int32; values past either end take that end
// (a recommendation near the int32 limit, raised by its percentage, no longer fits).
template <class F>
std::int32_t Truncate(F value) {
    // Every comparison with NaN is false, so it would slip past both bounds into the cast, which
    // is undefined for it.
    if (std::isnan(value)) return 0;
    // As a float the int32 maximum rounds up to 2147483648, which no longer fits; the test
    // therefore includes equality.
    if (value >= static_cast<F>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<F>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Callers widen to 64 bits before they add or multiply and come back through here, so a step at
// the int32 limit stays at the limit instead of overflowing.
std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::string Text(const char* key) { return LocalizationText::GetText(key); }

void TipMax() { PopTips::ShowPopTips(Text("inputMax")); }

// Without an image, a row or an icon the old picture stays.
void ShowShelfIcon(host::Image* image, const NewItemPo* row) {
    if (!image || !row) return;
    if (auto icon = row->GetItemIcon()) {
        image->sprite = *icon;
        image->SetNativeSize();
    }
}

// Returns a copy of the table row, so itemPo and pricePo own their data; an unknown id gives an
// empty optional.
std::optional<NewItemPo> Row(std::int32_t id) {
    if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(id)) return *row;
    return std::nullopt;
}

void Repeat(host::Button* button, std::function<void()> step) {
    if (!button) return;
    // The trigger component is reused and its callback replaced, so opening the window again does
    // not stack steps.
    button->GetGameObject().GetOrAddComponent<RepeatPressEventTrigger>().m_OnLongpress = std::move(step);
}

}  // namespace

StallShelvesMediator::StallShelvesMediator() : TableMediator(NAME) {
    DataModelManager::RegisterDataModel(this);
    if (host::Facade* facade = host::Facade::Current()) {
        // Both proxies stay null without a facade, and the methods that use them test for that.
        stallProxy = facade->RetrieveProxy<StallProxy>();
        resourcePointProxy = facade->RetrieveProxy<ResourcePointProxy>();
    }
}

// Emptying the shared pointer first cuts off the controls, since the window's callbacks reach the
// mediator through it.
StallShelvesMediator::~StallShelvesMediator() {
    *self_ = nullptr;
    DataModelManager::UnregisterDataModel(this);
}

host::InterestTable<StallShelvesMediator> StallShelvesMediator::Interests() {
    using M = StallShelvesMediator;
    return {
        {N::STALL_SHELVESPER_SHOW, &M::OnShow},
        {N::STALL_SHELVESPRE_UPDATE, &M::OnRecommendation},
        {N::SMALL_KEYBOARD_VIEW_SEND, &M::OnKeyboard},
    };
}

std::int32_t StallShelvesMediator::Fee(std::int32_t price, std::int32_t quantity, std::int32_t priceItemId) {
    // The product in 64 bits: a recommendation from the server may be any int32.
    const std::int64_t value = std::int64_t{price} * quantity;
    // A value in kSilverIngot counts as it is, any other currency a hundredfold. 150 times 5
    // silver is 750 and is raised to 1000; 15 times 4 gold is 60 and costs 6000; 20 times 60 gold
    // would be 120000 and is cut to 100000.
    const float factor = priceItemId == kSilverIngot ? 1.0f : 100.0f;
    const float scaled = static_cast<float>(value) * factor;
    if (scaled > static_cast<float>(kFeeMax)) return kFeeMax;
    const std::int32_t fee = Truncate(scaled);
    // A price of zero also ends here, so an unset price already shows the minimum fee.
    return fee <= 999 ? kFeeMin : fee;
}

std::int32_t StallShelvesMediator::Deviation(std::int32_t price, std::int32_t recommended) {
    // Without a recommended price there is nothing to deviate from: the quotient would be
    // infinite or not a number.
    if (recommended <= 0) return 0;
    // The difference is taken in 64 bits, as a price far below a large recommendation could leave
    // the int32 range.
    const float difference = static_cast<float>(std::int64_t{price} - recommended);
    // 150 against 200 gives -25. Truncation goes toward zero, so 999 against 1000 gives 0.
    return Truncate(difference / static_cast<float>(recommended) * 100.0f);
}

// Negative values bring their own minus sign and turn red; zero and above get a plus, so a price
// slightly below the recommendation can still read "+0%".
std::string StallShelvesMediator::DeviationText(std::int32_t price, std::int32_t recommended) {
    const std::int32_t deviation = Deviation(price, recommended);
    if (deviation < 0) return std::string("<color=") + kRed + ">" + std::to_string(deviation) + "%</color>";
    return "<color=#17334b>+" + std::to_string(deviation) + "%</color>";
}

std::optional<std::int32_t> StallShelvesMediator::Recommended() const {
    // The proxy's list may still belong to goods shown earlier, so it counts only once
    // recommended_ has been set for the current ones.
    if (!recommended_ || !stallProxy || stallProxy->recommendSizeVO.empty()) return std::nullopt;
    return stallProxy->recommendSizeVO.front().price;
}

// The lower bound of a bound price, kept as a float: 150 with 25 percent down gives 112.5. Callers
// compare against that and then store the truncated 112. Without a recommendation the result is 0,
// so they check Recommended first.
float StallShelvesMediator::Lowest() const {
    const float r = static_cast<float>(Recommended().value_or(0));
    const float down = itemPo ? static_cast<float>(itemPo->auctionDownPercentMax) : 0.0f;
    return r * (1.0f - down / 100.0f);
}

// The upper bound, already truncated: 200 with 50 percent up gives 300. Without an item row the
// percentage is 0 and the bound is the recommendation itself.
std::int32_t StallShelvesMediator::Highest() const {
    const float r = static_cast<float>(Recommended().value_or(0));
    const float up = itemPo ? static_cast<float>(itemPo->auctionUpPercentMax) : 0.0f;
    return Truncate(r * (1.0f + up / 100.0f));
}

std::int32_t StallShelvesMediator::FreeMax() const {
    return sendShelvesVo.priceItemId == kSilverIngot ? kSilverFreeMax : kGoldFreeMax;
}

// The least free price; it agrees with the limits that buy tests before sending.
std::int32_t StallShelvesMediator::FreeMin() const {
    return sendShelvesVo.priceItemId == kSilverIngot ? 100 : 10;
}

std::int32_t StallShelvesMediator::Copper() const {
    // The proxy may have been missing at construction, so the current one is asked as a fallback;
    // with neither the player counts as having no copper.
    const ResourcePointProxy* points =
        resourcePointProxy ? resourcePointProxy : ResourcePointProxy::Current();
    return points ? points->getPoint(kCopper) : 0;
}

void StallShelvesMediator::OnShow(const host::Notification& notification) {
    const auto* body = notification.BodyAs<std::vector<std::any>>();
    // The body must hold exactly two entries, the window and the record of the goods.
    StallShelvesView* view =
        body && body->size() == 2 ? StallChildView<StallShelvesView>((*body)[0]) : nullptr;
    // The pointer form of any_cast yields null for a wrong type instead of throwing, so one test
    // below covers a bad window and a bad record.
    const auto* record = view ? std::any_cast<PropShelvesOrOffVO>(&(*body)[1]) : nullptr;
    if (!record) {
        host::Log::Error("market: the put-on window came without its window or its goods; not opened");
        return;
    }
    view_ = host::Handle<StallShelvesView>(view);
    nowShelvesVo = *record;
    // Drops the recommendation of the goods shown before; bound prices stay locked until the next
    // one arrives.
    recommended_ = false;

    view->localizationGold->SetMarkup(host::Markup::Own(Text("Stall_GoldCoin")));
    view->localizationGoldIngot->SetMarkup(host::Markup::Own(Text("Stall_GoldIngot")));
    view->localizationCount->SetMarkup(host::Markup::Own(Text("Stall_Count")));
    view->localizationPrice->SetMarkup(host::Markup::Own(Text("Stall_Price")));
    view->localizationTaxrate->SetMarkup(host::Markup::Own(Text("Stall_Taxrate")));
    view->localizationTotalPrice->SetMarkup(host::Markup::Own(Text("Stall_TotalPrice")));
    view->localizationshelvesBtnText->SetMarkup(host::Markup::Own(Text("Shelves")));
    view->localizationVipInfoBtnText->SetMarkup(host::Markup::Own(Text("Stall_VipInfo")));
    view->localizationshelvesFee->SetMarkup(host::Markup::Own(Text("ShelvesPrice")));
    view->localizationOffprice->SetMarkup(host::Markup::Own(Text("Stall_Price")));
    view->localizationOffcount->SetMarkup(host::Markup::Own(Text("Stall_Count")));
    view->localizationOffTotalprice->SetMarkup(host::Markup::Own(Text("ShelvesPrice")));
    view->localizationshelvesOffBtnText->SetMarkup(host::Markup::Own(Text("ShelvesOff")));

    // The controls are bound before the fill because FillLeft switches a toggle and counts on its
    // handler being in place.
    BindControls(*view);
    if (!taxRead_) {
        taxRead_ = true;
        taxRateByProfit = StallTaxTable::FromTables();
    }
    FillLeft(*view);
}

void StallShelvesMediator::BindControls(StallShelvesView& view) {
    using M = StallShelvesMediator;
    // The callbacks hold a weak pointer, so a window that outlives the mediator does not keep the
    // shared pointer alive.
    const std::weak_ptr<M*> weak = self_;
    // A held button steps the mediator of the moment; nothing once it is gone.
    const auto step = [weak](void (M::*action)()) {
        return [weak, action] {
            if (const auto alive = weak.lock(); alive && *alive) ((*alive)->*action)();
        };
    };
    // Only switching on counts. The toggle that goes off in the same change reports too and must
    // not set its own currency.
    const auto currency = [weak](std::int32_t priceItemId) {
        return [weak, priceItemId](bool on) {
            if (const auto alive = weak.lock(); on && alive && *alive) (*alive)->OnCurrency(priceItemId);
        };
    };
    BindButton(view.closeBtn, self_, &M::Hide);
    view.monetaryunitToggleGroup->Register(*view.goldToggle);
    view.monetaryunitToggleGroup->Register(*view.goldIngotToggle);
    // Binding runs at each opening; without clearing the listeners first, one click would run the
    // handler several times.
    view.goldToggle->onValueChanged.RemoveAllListeners();
    view.goldToggle->onValueChanged.AddListener(currency(kSilverIngot));
    view.goldIngotToggle->onValueChanged.RemoveAllListeners();
    view.goldIngotToggle->onValueChanged.AddListener(currency(kGoldIngot));
    // These four react to a held button through the repeat trigger, unlike the click buttons
    // below.
    Repeat(view.countReduceBtn, step(&M::CountDown));
    Repeat(view.countAddBtn, step(&M::CountUp));
    Repeat(view.priceReduceBtn, step(&M::PriceDown));
    Repeat(view.priceAddBtn, step(&M::PriceUp));
    // The number tells the keypad handler what is edited: 0 the quantity, 1 the price.
    BindButton(view.countInputBtn, self_, [](M& m) { m.OpenKeyboard(0); });
    BindButton(view.priceInputBtn, self_, [](M& m) { m.OpenKeyboard(1); });
    BindButton(view.shelvesBtn, self_, &M::shelvesBtnOnClick);
    // The VIP lowers no rate here; its button only stands on the layout.
    BindButton(view.vipInfoBtn, self_, [](M&) {});
    // This button uncovers FeeBtn, and a click on FeeBtn hides it again.
    BindButton(view.feeInfo, self_, [](M& m) { SetShown(m.View() ? m.View()->FeeBtn : nullptr, true); });
    BindButton(view.FeeBtn, self_, [](M& m) { SetShown(m.View() ? m.View()->FeeBtn : nullptr, false); });
    BindButton(view.shelvesOffBtn, self_, [](M& m) {
        // The bag shows its own tip when it is full.
        if (!Util_ZAD::canPutinBackpack()) return;
        host::UserLines::Say("market: goods of cell " + std::to_string(m.nowShelvesVo.idex) + " taken off");
        // Listed goods are named by their cell alone.
        m.SendNotification(N::SEND_STALL_SHELVES_OFF, m.nowShelvesVo.idex);
        m.Hide();
    });
    BindButton(view.propBtn, self_, [](M& m) {
        // Goods without an item record show no tip.
        if (m.nowShelvesVo.itemVo) ShopsSeams::Instance().showItemRecordTip(m.nowShelvesVo.itemVo);
    });
}

// The toggle is set before the item's fields because its handler redraws with whatever
// sendShelvesVo still holds from earlier goods; the count and the recommendation text are
// overwritten further down.
void StallShelvesMediator::FillLeft(StallShelvesView& view) {
    // The first currency on; when it was off its handler resets the price for it.
    if (!view.goldToggle->IsOn())
        view.goldToggle->SetIsOn(true);
    else
        view.goldIngotToggle->SetIsOnWithoutNotify(false);
    itemPo = Row(nowShelvesVo.itemId);
    if (!itemPo) host::Log::Error("market: no item row for " + std::to_string(nowShelvesVo.itemId));
    // Without an item row the price counts as free.
    isRecommendPrice = itemPo && itemPo->isFreePrice == 0;
    if (itemPo) {
        if (auto frame = itemPo->GetQualityIconSprite()) view.quality->sprite = *frame;
        ShowShelfIcon(view.icon, &*itemPo);
        view.propName->SetMarkup(host::Markup::Own(ColorUtil::GetColorStringByQuality(
            KitLite::GetItemName(&*itemPo, nowShelvesVo.itemVo.get()), itemPo->quality)));
    }
    // The badge shows the whole pile, while the quantity to list below is capped at kMaxQuantity.
    BoothPropParts::SetCountDigits(nowShelvesVo.num, view.Count1, view.Count2, view.Count3);
    // Type 0 means goods to be put on; any other value means goods already listed, which get the
    // other panel.
    const bool putOn = nowShelvesVo.shelvesType == 0;
    SetShown(view.shelves, putOn);
    SetShown(view.shelvesOff, !putOn);
    sendShelvesVo.quantity = nowShelvesVo.num >= kMaxQuantity ? kMaxQuantity : nowShelvesVo.num;
    view.count->text = std::to_string(sendShelvesVo.quantity);

    if (!putOn) {
        const std::optional<NewItemPo> currency = Row(nowShelvesVo.priceItemId);
        view.offPrice->text = std::to_string(nowShelvesVo.price);
        ShowShelfIcon(view.offPriceImg, currency ? &*currency : nullptr);
        view.offCount->text = std::to_string(nowShelvesVo.num);
        // The product is formed in 64 bits, since price times quantity can pass the int32 range.
        view.offTotalPrice->text = std::to_string(std::int64_t{nowShelvesVo.num} * nowShelvesVo.price);
        ShowShelfIcon(view.offTotalPriceImg, currency ? &*currency : nullptr);
        host::UserLines::Say("market: listed goods of cell " + std::to_string(nowShelvesVo.idex) + ": " +
                             std::to_string(nowShelvesVo.num) + " of " + std::to_string(nowShelvesVo.itemId) +
                             " at " + std::to_string(nowShelvesVo.price));
    } else {
        // A bound price brings its currency with the recommendation, so the player chooses one
        // only for a free price.
        SetShown(view.monetaryunitToggleGroup, !isRecommendPrice);
        if (isRecommendPrice) {
            SetShown(view.recommendPrice, true);
            // Stands in until an edit computes the real deviation; the price starts out equal to
            // the recommendation.
            view.recommendPrice->SetMarkup(host::Markup::Own(Text("RecommendPrice") + "+0%"));
        } else {
            view.price->SetMarkup(host::Markup::Own(Text("InputPrice")));
            SetShown(view.recommendPrice, false);
            sendShelvesVo.price = 100;
        }
        host::UserLines::Say("market: put-on window for " + std::to_string(nowShelvesVo.num) + " of " +
                             std::to_string(nowShelvesVo.itemId) + (isRecommendPrice ? ", bound" : ", free") +
                             " price, quantity " + std::to_string(sendShelvesVo.quantity));
    }
    // The fee is paid in copper whatever currency the goods are sold for.
    const std::optional<NewItemPo> copper = Row(kCopper);
    ShowShelfIcon(view.PriceIcon, copper ? &*copper : nullptr);
}

void StallShelvesMediator::OnCurrency(std::int32_t priceItemId) {
    sendShelvesVo.priceItemId = priceItemId;
    // The limits differ per currency, so an entered price is not carried over.
    sendShelvesVo.price = 0;
    changeShelvesUI();
    // This has to follow changeShelvesUI, which writes the price as "0"; the prompt then replaces
    // it.
    if (StallShelvesView* view = View()) view->price->SetMarkup(host::Markup::Own(Text("InputPrice")));
}

void StallShelvesMediator::OnRecommendation() {
    // A notification that arrives before the first opening is ignored; the next opening would
    // discard the recommendation anyway.
    if (View()) updateRecommendPrice();
}

void StallShelvesMediator::updateRecommendPrice() {
    StallShelvesView* view = View();
    if (!view) return;
    if (isRecommendPrice) {
        // With an empty list recommended_ is not set here, so a bound price that was still waiting
        // remains locked.
        if (!stallProxy || stallProxy->recommendSizeVO.empty()) {
            host::Log::Error("market: the recommendation of " + std::to_string(nowShelvesVo.itemId) +
                             " holds no price; the price stays");
        } else {
            recommended_ = true;
            const PaymentCurrencyVO& first = stallProxy->recommendSizeVO.front();
            // The first entry supplies both the price and its currency.
            sendShelvesVo.price = first.price;
            sendShelvesVo.priceItemId = first.priceItemId;
            view->price->text = std::to_string(sendShelvesVo.price);
        }
    } else {
        // For free prices the notification still matters: it resets the price to 0 with the input
        // prompt and lets the tax and the other listings be drawn.
        recommended_ = true;
        sendShelvesVo.price = 0;
        view->price->SetMarkup(host::Markup::Own(Text("InputPrice")));
        sendShelvesVo.priceItemId = kSilverIngot;
    }
    pricePo = Row(sendShelvesVo.priceItemId);
    // From here on both kinds of price share the redraw, which reads the price and currency just
    // set.
    view->totalPrice->text = std::to_string(std::int64_t{sendShelvesVo.price} * sendShelvesVo.quantity);
    ShowShelfIcon(view->priceImg, pricePo ? &*pricePo : nullptr);
    ShowFee();
    ShowTax();
    DrawOtherProps();
    host::UserLines::Say("market: recommended price " + std::to_string(sendShelvesVo.price) + " (" +
                         std::to_string(sendShelvesVo.priceItemId) + "), fee " + std::to_string(fee) +
                         ", tax " + std::to_string(getTax(stallProxy ? stallProxy->totalIncome : 0)) + "%, " +
                         std::to_string(stallProxy ? stallProxy->shelvesPreVO.size() : 0) +
                         " other listings");
}

void StallShelvesMediator::ShowFee() {
    // The fee is stored before the view is looked up, because shelvesBtnOnClick compares the
    // copper with this member.
    fee = Fee(sendShelvesVo.price, sendShelvesVo.quantity, sendShelvesVo.priceItemId);
    StallShelvesView* view = View();
    if (!view) return;
    // Red marks a fee the player cannot pay; copper equal to the fee is enough.
    const char* colour = Copper() < fee ? kRed : "#1c2832";
    view->shelvesFee->SetMarkup(
        host::Markup::Own(std::string("<color=") + colour + ">" + std::to_string(fee) + "</color>"));
}

void StallShelvesMediator::ShowTax() {
    StallShelvesView* view = View();
    if (!view) return;
    const std::int32_t tax = getTax(stallProxy ? stallProxy->totalIncome : 0);
    view->nowTaxrate->text = std::to_string(StallTaxTable::kBaseTax) + "%";
    // The base rate stays printed, and the second rate with its line appears only when the income
    // bracket gives a different one.
    const bool raised = tax != StallTaxTable::kBaseTax;
    SetShown(view->vipTaxrate, raised);
    SetShown(view->vipDiscountline, raised);
    if (raised) view->vipTaxrate->text = std::to_string(tax) + "%";
}

void StallShelvesMediator::DrawOtherProps() {
    StallShelvesView* view = View();
    if (!view || !stallProxy) return;
    host::GameObject& parent = *view->otherPropParent;
    // Removed from the back, so the indexes still to come stay valid.
    for (std::size_t i = parent.ChildCount(); i-- > 0;) host::Engine::DestroyImmediate(parent.GetChild(i));
    // The template is hidden, and each copy made from it is switched on by itself.
    SetShown(view->OtherProp, false);
    // The old rows are gone by now, so an unknown item leaves an empty list rather than the
    // listings of other goods.
    if (!itemPo) return;
    for (const ShelvesPrePropVO& listing : stallProxy->shelvesPreVO) {
        host::GameObject& row = host::GameObject::Instantiate(*view->OtherProp, &parent);
        row.SetActive(true);
        row.GetOrAddComponent<OtherPropParts>().SetBoothPropData(*itemPo, listing);
    }
}

// The common redraw after each edit of price, quantity or currency. Tax and other listings are
// left alone, as they do not depend on these values.
void StallShelvesMediator::changeShelvesUI() {
    StallShelvesView* view = View();
    if (!view) return;
    view->count->text = std::to_string(sendShelvesVo.quantity);
    view->price->text = std::to_string(sendShelvesVo.price);
    if (isRecommendPrice) {
        SetShown(view->recommendPrice, true);
        // Before the recommendation arrives 0 is passed, for which the deviation is 0.
        view->recommendPrice->SetMarkup(host::Markup::Own(
            Text("RecommendPrice") + DeviationText(sendShelvesVo.price, Recommended().value_or(0))));
    } else {
        SetShown(view->recommendPrice, false);
    }
    pricePo = Row(sendShelvesVo.priceItemId);
    view->totalPrice->text = std::to_string(std::int64_t{sendShelvesVo.price} * sendShelvesVo.quantity);
    ShowShelfIcon(view->priceImg, pricePo ? &*pricePo : nullptr);
    // The fee depends on price, quantity and currency, so each edit has to refresh it.
    ShowFee();
}

void StallShelvesMediator::PriceUp() {
    std::int32_t& price = sendShelvesVo.price;
    if (isRecommendPrice) {
        // Until this item's recommendation arrives there is no step to take.
        const std::optional<std::int32_t> r = Recommended();
        if (!r) return;
        // The step is 5 percent of the recommendation, not of the current price, so steps keep
        // their size: at 200 the price goes 200, 210, 220.
        const std::int32_t raised = Truncate(static_cast<double>(price) + *r * 0.05);
        // The tip appears only when a step would pass the limit, not on reaching it.
        if (raised > Highest()) {
            price = Highest();
            TipMax();
        } else {
            price = raised;
        }
    } else {
        price = Saturate(std::int64_t{price} + 1);
        if (price > FreeMax()) {
            price = FreeMax();
            TipMax();
        }
        // After a currency change the price is 0; the first step makes it 1, and this lifts it to
        // the least free price, 100 or 10.
        if (price < FreeMin()) price = FreeMin();
    }
    changeShelvesUI();
}

void StallShelvesMediator::PriceDown() {
    std::int32_t& price = sendShelvesVo.price;
    if (isRecommendPrice) {
        const std::optional<std::int32_t> r = Recommended();
        if (!r) return;
        // Truncation applies here too: from 150 a step of 7.5 leads to 142.
        price = Truncate(static_cast<double>(price) - *r * 0.05);
        if (static_cast<float>(price) < Lowest()) price = Truncate(Lowest());
        // A bound price does not go below 100 here, even where the percentage would allow it; this
        // comes after the percentage limit so that it has the last word.
        if (price <= 99) price = 100;
    } else {
        price = Saturate(std::int64_t{price} - 1);
        if (price < FreeMin()) price = FreeMin();
    }
    changeShelvesUI();
}

void StallShelvesMediator::CountUp() {
    std::int32_t& quantity = sendShelvesVo.quantity;
    // Widened before the addition, so the sum cannot overflow.
    quantity = Saturate(std::int64_t{quantity} + 1);
    if (quantity > kMaxQuantity) {
        quantity = kMaxQuantity;
        TipMax();
    }
    // The second cap is the pile itself, which may be smaller than kMaxQuantity.
    if (quantity > nowShelvesVo.num) {
        quantity = nowShelvesVo.num;
        TipMax();
    }
    changeShelvesUI();
}

void StallShelvesMediator::CountDown() {
    std::int32_t& quantity = sendShelvesVo.quantity;
    // At least one piece stays selected, and no tip is shown at this end.
    quantity = std::max(quantity - 1, 1);
    changeShelvesUI();
}

void StallShelvesMediator::OpenKeyboard(std::int32_t type) {
    StallShelvesView* view = View();
    if (!view) return;
    inputType = type;
    // The keypad starts a new number: with 25 on screen, key 7 gives 7 and not 257.
    lastKeyBoard = 0;
    host::GameObject* anchor = type == 1 ? view->PriceKeyBoard : view->CountKeyBoard;
    // The source name travels as the notification's type, by which OnKeyboard recognises its own
    // keys.
    SendNotification(N::SMALL_KEYBOARD_VIEW_SHOW, anchor, std::string(kKeyboardSource));
}

void StallShelvesMediator::OnKeyboard(const host::Notification& notification) {
    // Key presses meant for other users of the keypad carry another type and are dropped.
    if (notification.Type().value_or("") != kKeyboardSource) return;
    const std::int32_t* key = notification.BodyAs<std::int32_t>();
    if (!key) return;
    if (inputType == 1)
        setPrice(*key);
    else
        setCount(*key);
}

void StallShelvesMediator::setCount(std::int32_t key) {
    std::int32_t& quantity = sendShelvesVo.quantity;
    if (key >= 0 && key <= 9) {
        // Each digit is appended to the number typed so far. With a pile of 30 below kMaxQuantity,
        // keys 4 and 5 make 45, which becomes 30 with a tip.
        std::int64_t typed = std::int64_t{lastKeyBoard} * 10 + key;
        if (typed > kMaxQuantity) {
            typed = kMaxQuantity;
            TipMax();
        }
        if (typed > nowShelvesVo.num) {
            typed = nowShelvesVo.num;
            TipMax();
        }
        // The capped value is remembered as well, so deleting a digit after the cap goes from 30
        // to 3.
        lastKeyBoard = Saturate(typed);
        quantity = lastKeyBoard;
    } else if (key == 10) {
        lastKeyBoard /= 10;
        // Key 10 removes the last digit. When none is left the quantity reads 1 but lastKeyBoard
        // is 0, so a following 5 gives 5 and not 15.
        quantity = std::max(lastKeyBoard, 1);
    } else if (key == 11 || key == 12) {
        // These keys end the entry and raise a typed 0 to 1.
        quantity = std::max(quantity, 1);
    } else {
        return;
    }
    changeShelvesUI();
}

void StallShelvesMediator::setPrice(std::int32_t key) {
    std::int32_t& price = sendShelvesVo.price;
    // A bound price moves only once its recommendation is known.
    if (isRecommendPrice && !Recommended()) return;
    if (key >= 0 && key <= 9) {
        std::int64_t typed = std::int64_t{lastKeyBoard} * 10 + key;
        // Only the upper limit applies while digits come in: the way to 150 leads over 1 and 15,
        // which a lower limit would spoil.
        const std::int32_t most = isRecommendPrice ? Highest() : FreeMax();
        if (typed > most) {
            typed = most;
            TipMax();
        }
        lastKeyBoard = Saturate(typed);
        price = lastKeyBoard;
    } else if (key == 10) {
        // Unlike the quantity, the price may fall to 0 here; the lower limits wait for the closing
        // keys.
        lastKeyBoard /= 10;
        price = lastKeyBoard;
    } else if (key == 11 || key == 12) {
        if (isRecommendPrice) {
            // On closing, a bound price is first raised to the truncated percentage limit and then
            // to at least 100.
            if (static_cast<float>(price) < Lowest()) price = Truncate(Lowest());
            if (price <= 99) price = 100;
        } else if (price < FreeMin()) {
            price = FreeMin();
        }
    } else {
        return;
    }
    changeShelvesUI();
}

// Finds the lowest free cell, counted from 1: with 1, 2 and 4 taken it returns 3. It falls back to
// 1 without a proxy or with no cell free.
std::int32_t StallShelvesMediator::getShelvesIdx() const {
    if (!stallProxy) return 1;
    const StallVO& booth = stallProxy->myStallVo;
    std::set<std::int32_t> taken;
    for (const StallPropVO& goods : booth.stallPropList) taken.insert(goods.idx);
    for (std::int32_t idx = 1; idx <= booth.capacity; ++idx)
        if (!taken.count(idx)) return idx;
    return 1;
}

void StallShelvesMediator::shelvesBtnOnClick() {
    // Recomputes the fee from the current record, as the comparison with the copper below relies
    // on it.
    ShowFee();
    if (stallProxy) {
        const StallVO& booth = stallProxy->myStallVo;
        // A full booth is refused before any copper is considered; without a proxy this check is
        // skipped.
        if (static_cast<std::int64_t>(booth.stallPropList.size()) >= booth.capacity) {
            PopTips::ShowPopTips(Text("StallShelvesNotEnough"));
            return;
        }
    }
    if (isRecommendPrice && !Recommended()) {
        // The price on screen is not this item's yet.
        host::Log::Info("market: the put-on waits for the recommended price of " +
                        std::to_string(nowShelvesVo.itemId));
        return;
    }
    const std::int32_t copper = Copper();
    // Copper equal to the fee is enough to go on.
    if (copper >= fee) {
        buy();
        return;
    }
    // Only the shortfall is asked for: a fee of 6000 with 4500 copper opens the exchange for 1500.
    const std::int32_t missing = fee - copper;
    host::UserLines::Say("market: the fee " + std::to_string(fee) + " is " + std::to_string(missing) +
                         " copper short; the exchange opens");
    // The body pairs the missing amount with a callback that continues in buy, without passing
    // through the checks above again. It holds the mediator weakly, so it does nothing once the
    // mediator is gone.
    SendNotification(N::OPEN_PE_SILVER,
                     std::vector<std::any>{
                         missing, std::function<void()>([self = std::weak_ptr<StallShelvesMediator*>(self_)] {
                             if (const auto alive = self.lock(); alive && *alive) (*alive)->buy();
                         })});
}

void StallShelvesMediator::buy() {
    // A free price below its currency's minimum is refused with a tip, and the window stays open
    // for a correction. Bound prices were limited while they were edited.
    if (!isRecommendPrice) {
        if ((sendShelvesVo.priceItemId == kSilverIngot && sendShelvesVo.price <= 99) ||
            (sendShelvesVo.priceItemId != kSilverIngot && sendShelvesVo.price <= 9)) {
            PopTips::ShowPopTips(Text("PleaseSetPrice"));
            return;
        }
    }
    // The cell is chosen only now, from the booth as the proxy holds it at this moment; price,
    // currency and quantity are already in the record from the edits.
    sendShelvesVo.idx = getShelvesIdx();
    sendShelvesVo.itemIdx = nowShelvesVo.itemIdx;
    sendShelvesVo.itemId = nowShelvesVo.itemId;
    const std::optional<std::int32_t> r = Recommended();
    const bool announced = itemPo && itemPo->publicityTime > 0;
    const std::string what =
        std::to_string(sendShelvesVo.quantity) + " of " + std::to_string(sendShelvesVo.itemId) + " at " +
        std::to_string(sendShelvesVo.price) + " (" + std::to_string(sendShelvesVo.priceItemId) +
        ") into cell " + std::to_string(sendShelvesVo.idx);
    // Only goods with a bound price and an announcement period ask for confirmation, and only
    // strictly above 130 percent: at a recommendation of 200 a price of 260 goes straight through
    // and 261 asks.
    if (isRecommendPrice && announced && r && static_cast<double>(sendShelvesVo.price) > 1.3 * *r) {
        host::UserLines::Say("market: " + what + " is above 130% of the recommendation; asks to confirm");
        // The complete record goes along, cell included, so the confirmation has all that the
        // direct request would carry.
        SendNotification(N::STALL_SHELVESTIP_SHOW2, sendShelvesVo);
    } else {
        host::UserLines::Say("market: put on " + what + ", fee " + std::to_string(fee));
        SendNotification(N::SEND_STALL_SHELVES, sendShelvesVo);
    }
    // The window closes on both ways, also while the confirmation is still open.
    Hide();
}

void StallShelvesMediator::Hide() {
    // Only switches the window off; the record and the view handle stay until the next opening
    // replaces them.
    if (StallShelvesView* view = View()) view->GetGameObject().SetActive(false);
}

// Gives the window's state as one line of text: "closed", the listed goods with their cell, or the
// listing being prepared.
std::string StallShelvesMediator::Describe() const {
    const StallShelvesView* view = View();
    // A hidden window still has its view, so its active state is asked as well.
    if (!view || !view->GetGameObject().ActiveSelf()) return "closed";
    if (nowShelvesVo.shelvesType != 0)
        return "listed cell=" + std::to_string(nowShelvesVo.idex) +
               " quantity=" + std::to_string(nowShelvesVo.num) +
               " price=" + std::to_string(nowShelvesVo.price);
    std::string line = "quantity=" + std::to_string(sendShelvesVo.quantity) +
                       " price=" + std::to_string(sendShelvesVo.price) +
                       " currency=" + std::to_string(sendShelvesVo.priceItemId) +
                       " fee=" + std::to_string(fee) +
                       " tax=" + std::to_string(getTax(stallProxy ? stallProxy->totalIncome : 0)) + "%";
    if (isRecommendPrice) {
        // A bound price without a recommendation yet reads as "+0%".
        const std::int32_t deviation = Deviation(sendShelvesVo.price, Recommended().value_or(0));
        line += " deviation=" + std::string(deviation < 0 ? "" : "+") + std::to_string(deviation) + "%";
    }
    return line;
}
