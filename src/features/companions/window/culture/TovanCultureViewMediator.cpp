/*
 * Drives the fostering tab from notifications: the first open binds the view and its clicks, later
 * ones redraw as much as they need. TovanProxy::canBreach picks between the foster panel and the
 * breakthrough panel. The foster and breakthrough clicks send requests through the proxy and draw
 * nothing; the screen changes when a notification comes back. RefreshCost and BreachPanel leave
 * costItemId, po and heroTrainPo behind for the buttons that show ways to obtain. The panel
 * methods use the view and curTovanVO unchecked, so their callers test both first.
 */
#include "features/companions/window/culture/TovanCultureViewMediator.h"

#include <algorithm>
#include <any>
#include <optional>
#include <utility>
#include <vector>

#include "base/log/Debuger.h"
#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/HeroPo.h"
#include "features/companions/model/HeroBreakPo.h"
#include "features/companions/model/HeroTrainPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
constexpr std::int32_t kOpenGuide = 407;
constexpr std::int32_t kFosterGuide = 408;
// PriceText and the breakthrough preview spell these colours out themselves, so a change here has
// to be made there too.
constexpr const char* kShort = "#ca0f31";
constexpr const char* kEnough = "#15b22b";
constexpr const char* kPlain = "#17334b";

StaticDataManager& Tables() { return StaticDataManager::Instance(); }

// Counts 0 while there is no item proxy, so costs then read as not covered.
std::int32_t BagCount(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

// Scans the table and takes the first row of that quality; null when none has it, which
// BreachPanel checks for.
const HeroTrainPo* TrainRowOfQuality(std::int32_t quality) {
    for (const HeroTrainPo& row : Tables().GetStaticData<HeroTrainPo>())
        if (row.Quality == quality) return &row;
    return nullptr;
}

// Looks a row up by its Break value, not by a table id. Callers have to handle null, for a count
// the table does not reach.
const HeroBreakPo* BreakRow(std::int32_t breaktrough) {
    for (const HeroBreakPo& row : Tables().GetStaticData<HeroBreakPo>())
        if (row.Break == breaktrough) return &row;
    return nullptr;
}

// "id|amount" as two numbers, zeros where the text holds none.
std::pair<std::int32_t, std::int32_t> IdAndAmount(const std::string& text) {
    const std::vector<std::string> parts = StringUtil::Split(text, '|');
    // A missing or unreadable part counts as 0, so "1001" gives 1001 and 0.
    const auto at = [&parts](std::size_t i) {
        return i < parts.size() ? StringUtil::TryParseInt(parts[i]).value_or(0) : 0;
    };
    return {at(0), at(1)};
}

// A label as the player reads it, for standard error: its colours are for the screen.
std::string Reads(const host::Text* label) {
    return label ? host::RichText(label->text, 1, 0).PlainText() : std::string();
}

// The colour is passed with its leading #.
std::string Colored(const char* color, const std::string& value) {
    return std::string("<color=") + color + ">" + value + "</color>";
}

// Member pointers for one aptitude, so that the panels can run all six through one loop. cur, last
// and max come from the companion, least from its template row, where it is the base of a
// breakthrough's raise.
struct Aptitude {
    std::int32_t TovanVO::*cur;
    std::int32_t TovanVO::*last;
    std::int32_t TovanVO::*max;
    std::int32_t HeroPo::*least;
};
// The order must stay that of the view's arrays, since one index picks both the fields here and
// the widgets there.
constexpr Aptitude kAptitudes[TovanCultureView::kAptitudes] = {
    {&TovanVO::attackApCur, &TovanVO::attackApCurTemp, &TovanVO::attackApMax, &HeroPo::attackAptitudeMin},
    {&TovanVO::defenceApCur, &TovanVO::defenceApCurTemp, &TovanVO::defenceApMax, &HeroPo::defendAptitudeMin},
    {&TovanVO::fireApCur, &TovanVO::fireApCurTemp, &TovanVO::fireApMax, &HeroPo::fireAptitudeMin},
    {&TovanVO::lifeApCur, &TovanVO::lifeApCurTemp, &TovanVO::lifeApMax, &HeroPo::lifeAptitudeMin},
    {&TovanVO::preciseApCur, &TovanVO::preciseApCurTemp, &TovanVO::preciseApMax, &HeroPo::preciseAptitudeMin},
    {&TovanVO::tenacityApCur, &TovanVO::tenacityApCurTemp, &TovanVO::tenacityApMax,
     &HeroPo::tenacityAptitudeMin},
};

}  // namespace

TovanCultureViewMediator::TovanCultureViewMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanCultureViewMediator*>(this)) {
    // Without a current facade the proxy stays null, and the handlers that need it return early.
    if (host::Facade* facade = host::Facade::Current()) tovanProxy = facade->RetrieveProxy<TovanProxy>();
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<TovanCultureView>(TovanCultureView::kAssetName,
                                                 {TovanCultureView::kAssetName});
}

// The clicks hold weak pointers to this shared slot. Clearing it also covers a holder that has
// already locked the slot when the mediator goes.
TovanCultureViewMediator::~TovanCultureViewMediator() { *self_ = nullptr; }

// A breakthrough and both companion updates ask for a full redraw; a foster, a bag change and a
// power change have narrower handlers.
host::InterestTable<TovanCultureViewMediator> TovanCultureViewMediator::Interests() {
    using M = TovanCultureViewMediator;
    return {
        {N::OPEN_TOVAN_CULTURE_VIEW, &M::OnOpen}, {N::TOVAN_CULTURE_SUC, &M::OnFostered},
        {N::TOVAN_BREACH_SUC, &M::OnRedraw},      {N::UPDATE_TOVAN_DATA, &M::OnRedraw},
        {N::UPDATE_TOVAN_INFO, &M::OnRedraw},     {N::UPDATE_PARCEL_ITEM, &M::OnBag},
        {N::UPDATE_TOVAN_POWER, &M::OnPower},
    };
}

// The scarcer of the two decides: 35 items at 10 each pay for 3, a balance of 900 at 400 each for
// 2, so the result is 2.
std::int32_t TovanCultureViewMediator::TimesAffordable(std::int32_t owned, std::int32_t itemEach,
                                                       std::int32_t gold, std::int32_t priceEach) {
    // The test for 0 keeps the division defined, and a zero cost on either side brings the whole
    // result to 0.
    const std::int32_t byItems = itemEach == 0 ? 0 : owned / itemEach;
    const std::int32_t byGold = priceEach == 0 ? 0 : gold / priceEach;
    return std::min(byItems, byGold);
}

// The price is 64-bit because the one-key price is a product that may not fit in 32 bits.
std::string TovanCultureViewMediator::PriceText(std::int32_t gold, std::int64_t price) {
    // A balance equal to the price is drawn red, as the server's own screens do.
    return std::string("<color=#") + (gold > price ? "17334b" : "ca0f31") + ">" + std::to_string(price) +
           "</color>";
}

// Sets the bar's width, then its sprites and text by mode. Null widgets are passed over. With cur
// 50 and max 200 the bar is 162 x 0.25 = 40.5 wide.
void TovanCultureViewMediator::SetAptitude(host::Text* text, host::Image* bar, host::Image* background,
                                           std::int32_t cur, std::int32_t last, std::int32_t max,
                                           AptitudeMode mode) {
    if (bar) {
        // A cap the data holds at 0 would give a bar of no number: it is drawn empty.
        const float width = max > 0 ? static_cast<float>(cur) / static_cast<float>(max) * kBarWidth : 0.0f;
        if (auto* rect = bar->GetGameObject().GetComponent<host::RectTransform>())
            rect->SetSizeDelta({width, kBarHeight});
    }
    const auto sprite = [](host::Image* image, const char* name) {
        if (image) image->sprite = screen_parts::Sprite("tovanSystem_ui", name);
    };
    const std::string c = std::to_string(cur);
    const std::string m = std::to_string(max);
    switch (mode) {
        case AptitudeMode::BeforeFoster:
            sprite(background, "prograssBg");
            // A value at its cap gets the expBar_zi sprite, any other expBar_h.
            sprite(bar, cur == max ? "expBar_zi" : "expBar_h");
            SetTextOf(text, c + "/" + m);
            break;
        case AptitudeMode::AfterFoster:
            sprite(background, "prograssBg");
            if (cur == max) {
                // cur equals max here, so printing cur twice still shows the cap, and no change is
                // given.
                SetTextOf(text, c + "/" + c);
                sprite(bar, "expBar_zi");
            } else {
                // From 85 to 80 under a cap of 100 reads 80(-5)/100 in red, from 85 to 90 reads
                // 90(+5)/100 in green. The minus sign comes from the number itself, so only a rise
                // needs its sign added; no change reads (+0).
                const bool fell = cur < last;
                SetTextOf(text, std::string("<color=") + (fell ? kShort : kEnough) + ">" + c +
                                (fell ? "(" : "(+") + std::to_string(cur - last) + ")</color>/" + m);
                sprite(bar, "expBar_h");
            }
            break;
        // Here max is the cap after the breakthrough: cur 100 and max 130 read 100/130(+30).
        case AptitudeMode::BreakPreview:
            sprite(background, "expBar_lv");
            sprite(bar, "expBar_zi");
            SetTextOf(text, c + "/<color=#15b22b>" + m + "(+" + std::to_string(max - cur) + ")</color>");
            break;
    }
}

void TovanCultureViewMediator::OnOpen(const host::Notification& n) {
    // Binding is done only while no view is held, so opening again does not attach the clicks a
    // second time.
    if (!view()) {
        // any_cast matches the exact type, so the sender has to put a BaseUIView* in the body, not
        // a pointer to the derived view.
        auto* const* body = std::any_cast<BaseUIView*>(&n.Body());
        auto* tab = body ? dynamic_cast<TovanCultureView*>(*body) : nullptr;
        if (!tab) return;
        view_ = tab;
        // Must come before bindEvent, which attaches tips to the item cells made here.
        tab->BindParts();
        bindEvent();
        SendNotification(N::START_DO_NOVICE, kOpenGuide);
    }
    Redraw();
}

// A foster that makes the companion ready to break through goes straight to that panel, without
// showing the changes.
void TovanCultureViewMediator::OnFostered() {
    if (!view() || !tovanProxy || !tovanProxy->curTovanVO) return;
    if (TovanProxy::canBreach(*tovanProxy->curTovanVO))
        BreachPanel();
    else
        AfterFoster();
}

void TovanCultureViewMediator::OnRedraw() {
    if (view()) Redraw();
}

void TovanCultureViewMediator::OnBag() {
    // Redraws the costs alone. A full Redraw would go through BeforeFoster and wipe the changes
    // shown after a foster.
    if (view()) RefreshCost();
}

// Writes the one label, leaving whichever panel is up as it is.
void TovanCultureViewMediator::OnPower() {
    if (view() && tovanProxy && tovanProxy->curTovanVO)
        SetTextOf(view()->txt_zl_value, std::to_string(tovanProxy->curTovanVO->power));
}

void TovanCultureViewMediator::bindEvent() {
    TovanCultureView* tab = view();
    std::weak_ptr<TovanCultureViewMediator*> self = self_;
    using M = TovanCultureViewMediator;
    BindClick(tab->CultureOneBtn, self, [](M& m) {
        if (!m.tovanProxy || !m.tovanProxy->curTovanVO) return;
        m.tovanProxy->RequestTovanFoster(m.tovanProxy->curTovanVO->id, 1);
        m.SendNotification(N::START_DO_NOVICE, kFosterGuide);
    });
    // The request differs from the single foster's only in its second argument, 2 instead of 1.
    BindClick(tab->OneKeyCultureBtn, self, [](M& m) {
        if (m.tovanProxy && m.tovanProxy->curTovanVO)
            m.tovanProxy->RequestTovanFoster(m.tovanProxy->curTovanVO->id, 2);
    });
    BindClick(tab->BreachBtn, self, [](M& m) {
        if (m.tovanProxy && m.tovanProxy->curTovanVO)
            m.tovanProxy->RequestTovanBreaktrough(m.tovanProxy->curTovanVO->id);
    });
    // costItemId is read at the tap, so it is the item of the latest RefreshCost.
    BindClick(tab->AddBtn, self, [](M& m) { m.GetWay(m.costItemId); });
    // po and heroTrainPo are set by BreachPanel; until it has run, the two fragment buttons do
    // nothing.
    BindClick(tab->AddNormalFragmetn, self, [](M& m) {
        if (m.po) m.GetWay(m.po->Piece);
    });
    BindClick(tab->AddUniversalFragment, self, [](M& m) {
        if (m.heroTrainPo) m.GetWay(m.heroTrainPo->Common);
    });
    // The tip stands by the cell that was tapped.
    const auto anchored = [](ItemCellView* cell, bool ownedToo) {
        if (!cell) return;
        // The action may outlast the cell, so it keeps a handle and looks the cell up again at
        // each tap.
        host::Handle<ItemCellView> held(cell);
        cell->SetOnClickAction([held, ownedToo](ItemCellView::ClickTarget target) {
            ItemCellView* live = held.Get();
            if (!live) return;
            auto* at = &live->GetGameObject().GetOrAddComponent<host::RectTransform>();
            // A target is either a template row or an owned item. The material cell passes false
            // for ownedToo and so shows a tip for the row only; the fragment cells show one for
            // both.
            if (const NewItemPo* const* row = std::get_if<const NewItemPo*>(&target); row && *row)
                PropTip::Show(**row, at);
            else if (const ItemVOPtr* owned = std::get_if<ItemVOPtr>(&target); ownedToo && owned && *owned)
                PropTip::Show(**owned, at);
        });
    };
    anchored(tab->materialCell, false);
    anchored(tab->normalCell, true);
    anchored(tab->universalCell, true);
}

void TovanCultureViewMediator::GetWay(std::int32_t itemId) {
    SendNotification(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{itemId, 1});
}

void TovanCultureViewMediator::Redraw() {
    TovanCultureView* tab = view();
    if (!tab || !tovanProxy) return;
    // The content is hidden while the player has no companions. With companions but none current,
    // the panels stay as they were.
    SetShown(tab->Content, !tovanProxy->tovanVOList.empty());
    if (!tovanProxy->curTovanVO) return;
    if (TovanProxy::canBreach(*tovanProxy->curTovanVO))
        BreachPanel();
    else
        BeforeFoster();
}

// CultureInfo and BreachInfo get opposite values, so exactly one is shown. The view must be there,
// as it is not checked.
void TovanCultureViewMediator::ShowPanel(const char* title, bool culture, bool saved) {
    TovanCultureView* tab = view();
    SetTextOf(tab->Title, LocalizationText::GetText(title));
    SetShown(tab->CultureInfo, culture);
    SetShown(tab->BreachInfo, !culture);
    SetShown(tab->SaveIcon, saved);
}

// Works out what a foster costs, how many can be paid for, and which buttons and colours follow.
// It leaves the aptitude rows alone.
void TovanCultureViewMediator::RefreshCost() {
    TovanCultureView* tab = view();
    if (!tab || !tovanProxy || !tovanProxy->curTovanVO) return;
    const TovanVO& vo = *tovanProxy->curTovanVO;
    const HeroBreakPo* step = BreakRow(vo.breaktrough);
    // With no row for the current breakthrough count, the labels and costItemId keep their former
    // values.
    if (!step) {
        Debuger::LogError("id=" + std::to_string(vo.breaktrough) + "的Tovan突破表数据不存在");
        return;
    }
    // Cost2 holds the item first and the currency second: "1001|5,2|300" asks for 5 of item 1001
    // and 300 of currency 2. A missing part counts as zeros.
    const std::vector<std::string> parts = StringUtil::Split(step->Cost2, ',');
    const auto [itemId, a] = IdAndAmount(parts.empty() ? std::string() : parts[0]);
    const auto [currency, b] = IdAndAmount(parts.size() > 1 ? parts[1] : std::string());
    costItemId = itemId;
    const std::int32_t owned = BagCount(costItemId);
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    const std::int32_t gold = points ? points->getPoint(currency) : 0;
    const std::int32_t times = TimesAffordable(owned, a, gold, b);
    // Holding exactly the amount needed counts as enough: 5 of 5 is green, and the add button
    // below stays hidden.
    SetTextOf(tab->MaterialCount,
          Colored(owned < a ? kShort : kEnough, std::to_string(owned)) + "/" + std::to_string(a));
    SetTextOf(tab->CultureCount,
          LocalizationText::GetText("可培养：" +
                                    Colored(times < 1 ? kPlain : kEnough, std::to_string(times)) + "次"));
    SetTextOf(tab->CultureOnePrice, PriceText(gold, b));
    // Widened before the multiplication, so the product is not cut to 32 bits.
    SetTextOf(tab->OneKeyCulturePrice, PriceText(gold, static_cast<std::int64_t>(b) * times));
    if (tab->materialCell) tab->materialCell->UpdateItemCellView(costItemId);
    SetShown(tab->AddBtn, owned < a);
    SetTextOf(tab->txt_zl_value, std::to_string(vo.power));
}

void TovanCultureViewMediator::BeforeFoster() {
    ShowPanel("培养前", true, false);
    // Fills the count and price labels that the log line below reads back.
    RefreshCost();
    TovanCultureView* tab = view();
    const TovanVO& vo = *tovanProxy->curTovanVO;
    // The 0 stands in for the last value, which this mode does not read.
    for (std::size_t i = 0; i < TovanCultureView::kAptitudes; ++i)
        SetAptitude(tab->values[i], tab->bars[i], tab->barBackgrounds[i], vo.*kAptitudes[i].cur, 0,
                    vo.*kAptitudes[i].max, AptitudeMode::BeforeFoster);
    host::UserLines::Say("companions: foster of " + vo.name + ", " + Reads(tab->CultureCount) + ", price " +
                         Reads(tab->CultureOnePrice));
}

// Differs from BeforeFoster in the title, the save icon and the mode, which compares each value
// with its last one.
void TovanCultureViewMediator::AfterFoster() {
    ShowPanel("培养后", true, true);
    RefreshCost();
    TovanCultureView* tab = view();
    const TovanVO& vo = *tovanProxy->curTovanVO;
    std::string rows;
    for (std::size_t i = 0; i < TovanCultureView::kAptitudes; ++i) {
        SetAptitude(tab->values[i], tab->bars[i], tab->barBackgrounds[i], vo.*kAptitudes[i].cur,
                    vo.*kAptitudes[i].last, vo.*kAptitudes[i].max, AptitudeMode::AfterFoster);
        rows += (i ? " " : "") + Reads(tab->values[i]);
    }
    host::UserLines::Say("companions: " + vo.name + " fostered: " + rows);
}

// Previews the next breakthrough: the fragments held against those needed, and the caps it would
// bring.
void TovanCultureViewMediator::BreachPanel() {
    TovanCultureView* tab = view();
    ShowPanel("突破", false, false);
    const TovanVO& vo = *tovanProxy->curTovanVO;
    po = Tables().GetStaticData<HeroPo>(vo.templateId);
    heroTrainPo = po ? TrainRowOfQuality(po->quality) : nullptr;
    // Without the rows the panel has nothing it could show.
    if (!po || !heroTrainPo) return;
    // Rebirths add to what the quality allows: 1 rebirth and a Break of 3 allow 4.
    const std::int32_t allowed = vo.rebirthCount + heroTrainPo->Break;
    SetTextOf(tab->BreachCount,
          "当前突破次数：" + std::to_string(vo.breaktrough) + "/" + std::to_string(allowed));
    // The next step is previewed while one is allowed, otherwise the current one: with 4 allowed,
    // 2 done looks up row 3, and 4 done stays at row 4.
    const std::int32_t next = allowed >= vo.breaktrough + 1 ? vo.breaktrough + 1 : vo.breaktrough;
    const HeroBreakPo* step = BreakRow(next);
    const std::int32_t own = BagCount(po->Piece);
    const std::int32_t common = BagCount(heroTrainPo->Common);
    if (tab->normalCell) tab->normalCell->UpdateItemCellView(po->Piece);
    SetTextOf(tab->count1, std::to_string(own));
    SetShown(tab->count1, own > 0);
    SetShown(tab->AddNormalFragmetn, own < 1);
    if (tab->universalCell) tab->universalCell->UpdateItemCellView(heroTrainPo->Common);
    SetTextOf(tab->count2, std::to_string(common));
    SetShown(tab->count2, common > 0);
    SetShown(tab->AddUniversalFragment, common < 1);
    SetTextOf(tab->txt_zl_value, std::to_string(vo.power));
    // With no row for the step, the need and the raise are both 0, so the caps show as they are.
    const std::int32_t needed = step ? step->Cost1 : 0;
    SetTextOf(tab->BreachsMaterialCount,
          Colored(own + common < needed ? kShort : kEnough, std::to_string(own + common)) + "/" +
              std::to_string(needed));
    // Up counts ten-thousandths of the template's minimum, and the cast drops the fraction: 2500
    // of a minimum of 90 is 22.5, so the cap rises by 22.
    const float f = static_cast<float>(step ? step->Up : 0) / 10000.0f;
    for (std::size_t i = 0; i < TovanCultureView::kAptitudes; ++i) {
        const std::int32_t raise =
            static_cast<std::int32_t>(f * static_cast<float>(po->*kAptitudes[i].least));
        // The raise is added for display only; the companion's own cap is not changed.
        SetAptitude(tab->values[i], tab->bars[i], tab->barBackgrounds[i], vo.*kAptitudes[i].cur, 0,
                    vo.*kAptitudes[i].max + raise, AptitudeMode::BreakPreview);
    }
    host::UserLines::Say("companions: breakthrough of " + vo.name + ", " + Reads(tab->BreachCount) +
                         ", fragments " + Reads(tab->BreachsMaterialCount));
}
