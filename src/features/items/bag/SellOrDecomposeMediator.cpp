/*
 * Drives the panel that sells white bag equipment and decomposes green or blue equipment in bulk.
 * An open notification carries the panel's object; the view is attached to it, its buttons are
 * bound and its texts, marks and switches are filled. Presses and switch flips leave as requests
 * through the item proxy, and the marks are recomputed from the bag when a parcel update arrives
 * while the panel is active. Columns, texts, stored flags and switch types share one index order:
 * white, green, blue.
 */
#include "features/items/bag/SellOrDecomposeMediator.h"

#include <any>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/bag/BagViews.h"
#include "features/items/bag/SellOrDecomposeView.h"
#include "features/items/model/ItemProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "settings/novice/NoviceProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/toggle/SlideSwitch.h"
#include "ui/view/RowWidget.h"

using N = NotificationConstant;

namespace {

// Quality values as the item rows hold them, one above the column index: green is quality 2 but
// column 1, so the two must not be swapped.
constexpr std::int32_t kWhite = 1;
constexpr std::int32_t kGreen = 2;
constexpr std::int32_t kBlue = 3;

// Localization keys of one column, not display text; OnOpen looks them up at each opening.
struct ColumnTexts {
    const char* title;
    const char* autoCaption;
    const char* autoInfo;
    const char* action;
};
// Indexed by the view's Column, so the rows must keep the order of that enum.
constexpr ColumnTexts kTexts[] = {
    {"DecomposeWhite", "AutoSale", "AutoInfo1", "SaleBtn"},
    {"DecomposeGreen", "AutoDecompose", "AutoInfo2", "DecomposeBtn"},
    {"DecomposeBlue", "AutoDecompose", "AutoInfo3", "DecomposeBtn"},
};
constexpr const char* kSwitchNames[] = {"automatic white sale", "automatic green decomposition",
                                        "automatic blue decomposition"};

}  // namespace

// self_ is a shared cell holding the raw pointer; callbacks keep only a weak reference to it, so
// they never extend the mediator's life.
SellOrDecomposeMediator::SellOrDecomposeMediator()
    : TableMediator(NAME), self_(std::make_shared<SellOrDecomposeMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) itemProxy = facade->RetrieveProxy<ItemProxy>();
    DataModelManager::RegisterDataModel(this);
    RegisterBagViews();
}

// Emptying the cell also covers a callback that has already locked it: the cell then outlives the
// mediator, and the null inside tells the callback to stop.
SellOrDecomposeMediator::~SellOrDecomposeMediator() { *self_ = nullptr; }

host::InterestTable<SellOrDecomposeMediator> SellOrDecomposeMediator::Interests() {
    using M = SellOrDecomposeMediator;
    return {
        {N::SELLORDECOMPOSE_OPEN, &M::OnOpen},
        {N::UPDATE_PARCEL_ITEM, &M::OnUpdateParcelItem},
        {N::START_DO_NOVICE, &M::OnNovice},
    };
}

// Retries the lookup while the constructor's result is still null, then keeps what it finds. The
// result can still be null, so callers check it.
ItemProxy* SellOrDecomposeMediator::Items() {
    if (!itemProxy) itemProxy = ItemProxy::Current();
    return itemProxy;
}

// Only raises a flag; the old switches stay in place until makeSwitches next runs with both a view
// and an item proxy.
void SellOrDecomposeMediator::Reset() { switchesFromFlags_ = true; }

// Adds recoverPrice once per entry of quality 1 and skips items without a static row. White pieces
// at 30 and 20 beside a green one at 50 give 50. Zero means no proxy, no white piece, or white
// pieces worth nothing.
std::int32_t SellOrDecomposeMediator::SalePrice() {
    ItemProxy* items = Items();
    if (!items) return 0;
    std::int32_t price = 0;
    for (const ItemVOPtr& item : items->getParcelEquip()) {
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(item->itemId);
        if (row && row->quality == kWhite) price += row->recoverPrice;
    }
    return price;
}

bool SellOrDecomposeMediator::HasQuality(std::int32_t quality) {
    ItemProxy* items = Items();
    if (!items) return false;
    for (const ItemVOPtr& item : items->getParcelEquip()) {
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(item->itemId);
        if (row && row->quality == quality) return true;
    }
    return false;
}

void SellOrDecomposeMediator::OnOpen(const host::Notification& n) {
    // The pointer form of any_cast yields null for a body of another type instead of throwing, so
    // both the cast and the pointer it finds are tested.
    host::GameObject* const* panel = std::any_cast<host::GameObject*>(&n.Body());
    if (!panel || !*panel) {
        host::Log::Error("sell or decompose: SELLORDECOMPOSE_OPEN without the panel");
        return;
    }
    SellOrDecomposeView& view = (*panel)->GetOrAddComponent<SellOrDecomposeView>();
    view_ = &view;
    // Must come before the binding and the texts, because it fills the widget pointers they use.
    // On a reopened panel it returns at once.
    view.InitView();

    std::weak_ptr<SellOrDecomposeMediator*> self = self_;
    BindClick(view.WhiteSellBtn, self, &SellOrDecomposeMediator::BtnWhiteSell);
    BindClick(view.GreenDecomposeBtn, self, &SellOrDecomposeMediator::BtnGreenDecompose);
    BindClick(view.BlueDecomposeBtn, self, &SellOrDecomposeMediator::BtnBlueDecompose);
    BindClick(view.CloseBtn, self, &SellOrDecomposeMediator::Close);

    SetTextOf(view.Info, LocalizationText::GetText("DecomposeInfo"));
    for (std::size_t i = 0; i < SellOrDecomposeView::kColumns; ++i) {
        SellOrDecomposeView::ColumnParts& parts = view.Of(static_cast<SellOrDecomposeView::Column>(i));
        SetTextOf(parts.title, LocalizationText::GetText(kTexts[i].title));
        SetTextOf(parts.autoCaption, LocalizationText::GetText(kTexts[i].autoCaption));
        SetTextOf(parts.autoInfo, LocalizationText::GetText(kTexts[i].autoInfo));
        SetTextOf(parts.actionLabel, LocalizationText::GetText(kTexts[i].action));
    }
    SetTextOf(view.Of(SellOrDecomposeView::White).priceCaption, LocalizationText::GetText("price"));
    showMarks();
    makeSwitches();
}

void SellOrDecomposeMediator::showMarks() {
    SellOrDecomposeView* view = View();
    if (!view) return;
    const std::int32_t price = SalePrice();
    // The white mark follows the price rather than the presence of a piece, matching the test in
    // BtnWhiteSell.
    const bool marks[] = {price != 0, HasQuality(kGreen), HasQuality(kBlue)};
    SetTextOf(view->SellPrice, std::to_string(price));
    for (std::size_t i = 0; i < SellOrDecomposeView::kColumns; ++i) {
        if (host::GameObject* mark = view->Of(static_cast<SellOrDecomposeView::Column>(i)).actionMark)
            mark->SetActive(marks[i]);
    }
    host::UserLines::Say("sell or decompose: white sale " + std::to_string(price) + ", green " +
                         (marks[1] ? "present" : "none") + ", blue " + (marks[2] ? "present" : "none"));
}

void SellOrDecomposeMediator::makeSwitches() {
    SellOrDecomposeView* view = View();
    ItemProxy* items = Items();
    if (!view || !items) return;
    const bool flags[] = {items->itemSettingVo.WhiteAutoSell, items->itemSettingVo.GreenAutoDecompose,
                          items->itemSettingVo.BlueAutoDecompose};
    // Read once and cleared before the loop, so that all three columns see the same answer. The
    // early return above leaves the flag raised for a later opening.
    const bool fromFlags = switchesFromFlags_;
    switchesFromFlags_ = false;
    std::weak_ptr<SellOrDecomposeMediator*> self = self_;
    for (std::size_t i = 0; i < SellOrDecomposeView::kColumns; ++i) {
        host::GameObject* parent = view->Of(static_cast<SellOrDecomposeView::Column>(i)).switchParent;
        if (!parent) continue;
        // A switch keeps its own state while the role plays on; after a logout it goes, and the
        // one made in its place shows the stored flag of the role now playing.
        if (fromFlags) {
            while (parent->ChildCount() > 0) {
                host::GameObject& old = parent->GetChild(parent->ChildCount() - 1);
                // Detaching lowers the child count that the loop and the check below rely on,
                // whenever the destruction itself takes effect.
                old.SetParent(nullptr, false);
                host::Engine::Destroy(old);
            }
        }
        // A switch left from an earlier opening is kept, so reopening neither stacks a second one
        // nor rereads its flag.
        if (parent->ChildCount() > 0) continue;
        const auto type = static_cast<Type>(i);
        SlideSwitch::AddSlideSwitch(*parent, flags[i], [self, type](bool on) {
            if (const auto alive = self.lock(); alive && *alive) (**alive).OnSwitch(type, on);
        });
    }
}

void SellOrDecomposeMediator::OnUpdateParcelItem() {
    SellOrDecomposeView* view = View();
    // A hidden panel needs no refresh, since OnOpen recomputes the marks.
    if (!view || !view->GetGameObject().ActiveSelf()) return;
    showMarks();
}

void SellOrDecomposeMediator::OnNovice(std::int32_t trigger) {
    // BtnWhiteSell raises this same notification with 31, which returns here; only 28 can hide the
    // panel, and only while that guide step is not done.
    if (trigger != kNoviceHide || !View()) return;
    NoviceProxy* novice = NoviceProxy::Current();
    if (novice && !novice->CheckIsDone(kNoviceHide)) View()->GetGameObject().SetActive(false);
}

void SellOrDecomposeMediator::BtnWhiteSell() {
    ItemProxy* items = Items();
    if (items && SalePrice() > 0) {
        host::UserLines::Say("sell or decompose: sell all white equipment request");
        items->SendItemAllbreak(static_cast<std::uint8_t>(Type::White));
    }
    // Sent on every press, whether or not a sale was requested.
    NotifyFacade(N::START_DO_NOVICE, kNoviceSold);
}

void SellOrDecomposeMediator::BtnGreenDecompose() {
    ItemProxy* items = Items();
    // Checked afresh at the press, because the mark shows only the state at the last refresh.
    if (!items || !HasQuality(kGreen)) return;
    host::UserLines::Say("sell or decompose: decompose all green equipment request");
    items->SendItemAllbreak(static_cast<std::uint8_t>(Type::Green));
}

void SellOrDecomposeMediator::BtnBlueDecompose() {
    ItemProxy* items = Items();
    if (!items || !HasQuality(kBlue)) return;
    host::UserLines::Say("sell or decompose: decompose all blue equipment request");
    items->SendItemAllbreak(static_cast<std::uint8_t>(Type::Blue));
}

// Sends the wish as 1 or 0 and leaves itemSettingVo untouched here.
void SellOrDecomposeMediator::OnSwitch(Type type, bool on) {
    ItemProxy* items = Items();
    if (!items) return;
    const auto column = static_cast<std::size_t>(type);
    host::UserLines::Say(std::string("sell or decompose: ") + kSwitchNames[column] + (on ? " on" : " off") +
                         " request");
    items->SetItemAuto(static_cast<std::uint8_t>(type), on ? 1 : 0);
}

// Hides the panel without destroying it, so its view and switches are there for the next opening.
void SellOrDecomposeMediator::Close() {
    if (SellOrDecomposeView* view = View()) view->GetGameObject().SetActive(false);
}
