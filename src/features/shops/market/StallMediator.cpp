/*
 * Runs the market window: it opens the window, builds its tab bar, loads its pages and passes
 * requests on to its child windows. An opening notification is remembered in opening_, and once
 * the window is up Shown uses it to select a tab or start a search. Selecting a tab leads through
 * OnClickTab to ShowPage, which loads or wakes the page and notifies it. The pages are held by the
 * window and not by the mediator, so they are looked up through view() each time. Callbacks reach
 * the mediator through self_, which the destructor clears.
 */
#include "features/shops/market/StallMediator.h"

#include <any>
#include <ostream>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/model/DataModelManager.h"
#include "features/shops/market/ShelvesView.h"
#include "features/shops/market/StallProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/CommonWidgetData.h"
#include "ui/widget/TabWindow.h"

namespace {

using N = NotificationConstant;

// The order of the rows is the tab index: ShowPage reads kTabs[tab].title, so kAllTab, kConcernTab
// and kShelvesTab must keep matching their rows.
struct TabRow {
    const char* normal;
    const char* highlight;
    const char* title;
};
constexpr TabRow kTabs[] = {
    {"Tab_All_Normal", "Tab_All_Highlight", "Stall_All"},
    {"Tab_Concern_Normal", "Tab_Concern_Highlight", "Stall_Concern"},
    {"Tab_Stall_Normal", "Tab_Stall_Highlight", "Stall_Shelves"},
};

// Puts a loaded page into the window's page area where its template placed it, anchored at zero.
void PlaceInto(BaseUIView& page, host::GameObject* area) {
    // The parent is set before the position, because an anchored position counts from the parent,
    // and the page is activated last, once it is in place.
    host::GameObject& object = page.GetGameObject();
    if (area) object.SetParent(area, false);
    if (auto* rect = object.GetComponent<host::RectTransform>()) rect->SetAnchoredPosition(glm::vec2(0));
    object.SetActive(true);
}

// A page that was never loaded, or whose handle no longer finds it, gives null here and is
// skipped.
void Hide(const host::Handle<host::GameObject>& page) {
    if (host::GameObject* object = page.Get(); object && object->ActiveSelf()) object->SetActive(false);
}

}  // namespace

StallMediator::StallMediator() : TableMediator(NAME), self_(std::make_shared<StallMediator*>(this)) {
    DataModelManager::RegisterDataModel(this);
    // Without a current facade stallProxy is not set here, which is why its later uses test it
    // first.
    if (host::Facade* facade = host::Facade::Current()) stallProxy = facade->RetrieveProxy<StallProxy>();
    UIViewLoader::RegisterView<StallView>(StallView::kAssetName);
    UIViewLoader::RegisterView<FilterView>(FilterView::kAssetName);
    UIViewLoader::RegisterView<ShelvesView>(ShelvesView::kAssetName, {ShelvesView::kAssetName});
}

// Empties the shared slot before the members are destroyed, so a callback that still holds the
// slot finds null in it. That is why the tab callback tests both the lock and the pointer inside.
StallMediator::~StallMediator() { *self_ = nullptr; }

// The names ending in SHOW2 are relayed: their handlers activate a child window and send the same
// name without the 2, now carrying the child's object. STALL_SEARCH_OPEN1 goes out as
// STALL_SEARCH_OPEN2 in the same way.
host::InterestTable<StallMediator> StallMediator::Interests() {
    using M = StallMediator;
    return {
        {N::STALL_ALL_FILTERVIEW_OPEN, &M::OnAll},
        {N::STALL_CONCERNS_FILTERVIEW_OPEN, &M::OnConcerns},
        {N::STALL_SHELVESVIEW_OPEN, &M::OnShelves},
        {N::STALL_OPEN_AND_SEARCHAPPOINT, &M::OnSearchItem},
        {N::STALL_OPEN_AND_SEARCH_TYPE, &M::OnSearchType},
        {N::STALL_REDPOINT_UPDATE, &M::OnRedPoint},
        {N::STALL_SEARCH_OPEN1, &M::OnSearchOpen},
        {N::STALL_BUYPROP_SHOW2, &M::OnBuyProp},
        {N::STALL_CHECKPROFIT_SHOW2, &M::OnCheckProfit},
        {N::STALL_ADDCELL_SHOW2, &M::OnAddCell},
        {N::STALL_BUYTIP_SHOW2, &M::OnBuyTip},
        {N::STALL_SHELVESTIP_SHOW2, &M::OnShelvesTip},
        {N::STALL_SHELVESPER_SHOW2, &M::OnShelvesPer},
    };
}

// Only the tab bar is forgotten; view_ stays. The missing bar makes the next Shown treat the
// window as new and build another.
void StallMediator::Reset() { cwd = nullptr; }

// Null while there is no window or no page in it, which Filter() takes as the sign to load one.
FilterView* StallMediator::filterView() const {
    const StallView* window = view();
    host::GameObject* page = window ? window->FilterView.Get() : nullptr;
    return page ? page->GetComponent<FilterView>() : nullptr;
}

BaseUIView* StallMediator::shelvesView() const {
    const StallView* window = view();
    host::GameObject* page = window ? window->ShelvesView.Get() : nullptr;
    return page ? page->GetComponent<BaseUIView>() : nullptr;
}

void StallMediator::OnSearchItem(std::int32_t itemId) {
    // Stored before opening, because the search runs in Shown, which is given only the window.
    searchItem_ = itemId;
    Open(Opening::SearchItem);
}

void StallMediator::OnSearchType(const std::vector<std::int32_t>& filter) {
    searchFilter_ = filter;
    Open(Opening::SearchType);
}

void StallMediator::Open(Opening how) {
    if (!SharedFactsSeams::SystemOpen(kStallSystem)) {
        PopTips::ShowPopTips("摆摊功能未开启！");
        return;
    }
    // Set only after the system check, so a refused request leaves the earlier opening in place.
    // There is one slot: a second request made before Shown runs replaces the first.
    opening_ = how;
    OpenScreenFor<StallView>(self_, StallView::kPath, {CanvasLayerOption::Game, true, true, false},
                             &StallMediator::Shown);
}

void StallMediator::Shown(StallView& shown) {
    // Opened again while open, the window keeps the tab bar it built.
    const bool wasShown = view_.Get() == &shown && cwd;
    // Must follow the wasShown test, which compares the shown window with the one held before;
    // assigned earlier, the two would always match.
    if (!view_.Get() || view_.Get() != &shown) view_ = &shown;
    shown.DeclareWidgets();
    std::weak_ptr<StallMediator*> self = self_;
    BindClick(shown.CloseBtn, self, &StallMediator::CloseView);
    if (!wasShown) {
        // The children wait hidden until a page asks for one.
        for (host::GameObject* child :
             {shown.StallBuy, shown.StallSearch, shown.StallProfit, shown.StallTip, shown.StallShelves})
            if (child) child->SetActive(false);
        // A role change forgot the bar of a window still open: the new bar replaces it.
        if (shown.TabParent)
            for (std::size_t i = 0; i < shown.TabParent->ChildCount(); ++i)
                host::Engine::Destroy(shown.TabParent->GetChild(i));
        createTab();
    }
    // Comes after createTab because the mark sits on the bar. It also catches up on changes that
    // OnRedPoint dropped while there was no window or bar.
    if (stallProxy) CommonWidget::ShowRedPoint(cwd.get(), kShelvesTab, stallProxy->showRedPoint);
    SendNotification(N::OPEN_NAVIGATION, std::string(StallView::kAssetName));
    switch (opening_) {
        case Opening::All:
            CommonWidget::SetSelectedByIndex(cwd.get(), kAllTab, true);
            break;
        case Opening::Concerns:
            CommonWidget::SetSelectedByIndex(cwd.get(), kConcernTab, true);
            break;
        case Opening::Shelves:
            CommonWidget::SetSelectedByIndex(cwd.get(), kShelvesTab, true);
            break;
        // Both searches pass false to the tab selection and show the page themselves, so that the
        // page gets the search notification with its item or filter in place of the plain tab one.
        case Opening::SearchItem:
            CommonWidget::SetSelectedByIndex(cwd.get(), kAllTab, false);
            SearchAppointProp(searchItem_);
            break;
        case Opening::SearchType:
            CommonWidget::SetSelectedByIndex(cwd.get(), kAllTab, false);
            SearchTypeProp(searchFilter_);
            break;
    }
}

void StallMediator::createTab() {
    StallView* window = view();
    if (!window) return;
    std::weak_ptr<StallMediator*> self = self_;
    // The bar may call back after the mediator is gone, so the callback holds a weak pointer and
    // does nothing once the lock fails or the slot is empty.
    cwd = TabWindow::PictureTabs("SpriteSheet/stall_ui", kTabs, &TabRow::normal, &TabRow::highlight,
                                 [self](host::GameObject* tab, std::int32_t index, bool selected) {
                                     if (const auto m = self.lock(); m && *m)
                                         (*m)->OnClickTab(tab, index, selected);
                                 });
    TabWindow::PlaceBar(cwd, window->TabParent);
}

void StallMediator::OnClickTab(host::GameObject*, std::int32_t index, bool selected) {
    // The tab being left reports too, with selected false. It is ignored, since the newly selected
    // tab hides the page that has to go.
    if (!selected || index < kAllTab || index > kShelvesTab) return;
    ShowPage(index);
    // The first two tabs share the filter page, so changing between them hides only the own
    // booth's page; the third tab hides the filter page instead.
    if (index == kAllTab) {
        HideShelves();
        SendNotification(N::START_DO_NOVICE, std::int32_t{252});
    } else if (index == kConcernTab) {
        HideShelves();
    } else {
        HideFilter();
        SendNotification(N::START_DO_NOVICE, std::int32_t{257});
    }
}

void StallMediator::ShowPage(std::int32_t tab) {
    StallView* window = view();
    if (!window) return;
    // Tab and title change before the page is loaded, so if loading fails they already show the
    // new tab while no show notification is sent.
    curTab = tab;
    window->TitleText->SetMarkup(host::Markup::Own(LocalizationText::GetText(kTabs[tab].title)));
    host::UserLines::Say("market: the window shows tab " + std::to_string(tab) + " \"" +
                         window->TitleText->text + "\"");
    if (tab == kShelvesTab) {
        if (BaseUIView* page = Shelves()) SendNotification(N::STALL_SHELVESVIEW_SHOW, page);
        return;
    }
    // One page serves both tabs, and the notification's name is what tells it which of the two
    // lists to show.
    if (FilterView* page = Filter())
        SendNotification(tab == kAllTab ? N::STALL_ALL_SHOW : N::STALL_CONCERNS_SHOW, page);
}

// Loads the page on first use and afterwards only wakes the one the window holds, so switching
// tabs does not build it again.
FilterView* StallMediator::Filter() {
    StallView* window = view();
    if (!window) return nullptr;
    if (FilterView* held = filterView()) {
        held->GetGameObject().SetActive(true);
        return held;
    }
    // The cast gives null both when nothing was loaded and when the loaded view is of another
    // class. The window's handle is then left as it was, so the next call tries again.
    auto* page = dynamic_cast<FilterView*>(
        UIManager::ShowUI(FilterView::kPath, CanvasLayerOption::Game, false, false, false));
    if (!page) {
        host::Log::Error(std::string("market: the page of booths ") + FilterView::kPath +
                         " could not be loaded");
        return nullptr;
    }
    // The widgets are declared before PlaceInto activates the page, and the page is stored in the
    // window only after both succeeded.
    page->DeclareWidgets();
    PlaceInto(*page, window->ViewParent);
    window->FilterView = &page->GetGameObject();
    return page;
}

// Works as Filter() does, but keeps the page as a BaseUIView, so no cast is needed and the
// notification carries that base type.
BaseUIView* StallMediator::Shelves() {
    StallView* window = view();
    if (!window) return nullptr;
    if (BaseUIView* held = shelvesView()) {
        held->GetGameObject().SetActive(true);
        return held;
    }
    BaseUIView* page = UIManager::ShowUI(kShelvesPath, CanvasLayerOption::Game, false, false, false);
    if (!page) {
        host::Log::Error(std::string("market: the own booth's page ") + kShelvesPath +
                         " could not be loaded");
        return nullptr;
    }
    page->DeclareWidgets();
    PlaceInto(*page, window->ViewParent);
    window->ShelvesView = &page->GetGameObject();
    return page;
}

void StallMediator::HideShelves() {
    if (StallView* window = view()) Hide(window->ShelvesView);
}

void StallMediator::HideFilter() {
    if (StallView* window = view()) Hide(window->FilterView);
}

// Takes the place of ShowPage for an item search: it sets the tab and title itself, then sends the
// page with the item id as text, so 100003 goes out as "100003".
void StallMediator::SearchAppointProp(std::int32_t itemId) {
    StallView* window = view();
    if (!window) return;
    curTab = kAllTab;
    window->TitleText->SetMarkup(host::Markup::Own(LocalizationText::GetText("Stall_All")));
    if (FilterView* page = Filter())
        SendNotification(N::STALL_SEARCHAPPOINTPROP_SHOW, page, std::to_string(itemId));
    HideShelves();
}

void StallMediator::SearchTypeProp(const std::vector<std::int32_t>& filter) {
    StallView* window = view();
    if (!window) return;
    window->TitleText->SetMarkup(host::Markup::Own(LocalizationText::GetText("Stall_All")));
    // Page and filter travel in one list, page first, so a receiver has to read them by position.
    if (FilterView* page = Filter())
        SendNotification(N::STALL_SEARCHTYPEPROP_SHOW, std::vector<std::any>{page, filter});
    HideShelves();
}

void StallMediator::CloseView() {
    // Pairs with the OPEN_NAVIGATION sent in Shown; both must carry the same asset name.
    SendNotification(N::CLOSE_NAVIGATION, std::string(StallView::kAssetName));
    UIManager::HideUI(StallView::kAssetName, true, true);
}

void StallMediator::Dump(std::ostream& out) const {
    const StallView* window = view();
    if (!window) {
        out << "market window open=0\n";
        return;
    }
    out << "market window open=1 tab=" << curTab << " title=" << window->TitleText->text << " children=";
    const std::pair<const char*, host::GameObject*> children[] = {
        {"buy", window->StallBuy}, {"search", window->StallSearch},  {"income", window->StallProfit},
        {"tip", window->StallTip}, {"put-on", window->StallShelves},
    };
    bool any = false;
    // Only active children are listed, joined by commas: with the buy and tip windows up it reads
    // children=buy,tip, and with none up children=none.
    for (const auto& [name, child] : children)
        if (child && child->ActiveSelf()) {
            out << (any ? "," : "") << name;
            any = true;
        }
    out << (any ? "" : "none") << " redPoint=" << (stallProxy && stallProxy->showRedPoint) << "\n";
}

void StallMediator::OnRedPoint(bool show) {
    // Without a window or bar the change is dropped, and Shown reads the proxy's flag at the next
    // opening.
    if (view() && cwd) CommonWidget::ShowRedPoint(cwd.get(), kShelvesTab, show);
}

void StallMediator::ShowChild(host::GameObject* child, const char* name) {
    if (!child) return;
    // Activated before the notification goes out, so the child is already active when its receiver
    // handles it.
    child->SetActive(true);
    SendNotification(name, child);
}

// Sends the child first and a copy of the record second, so the receiver does not depend on how
// long the caller's record lives. The body is defined in this source file, so it can be
// instantiated only from here.
template <class Record>
void StallMediator::ShowChild(host::GameObject* child, const char* name, const Record& record) {
    if (!child) return;
    child->SetActive(true);
    SendNotification(name, std::vector<std::any>{child, record});
}

void StallMediator::OnSearchOpen() {
    if (StallView* window = view()) ShowChild(window->StallSearch, N::STALL_SEARCH_OPEN2);
}
void StallMediator::OnBuyProp(const SendBuyStallPropVO& offer) {
    if (StallView* window = view()) ShowChild(window->StallBuy, N::STALL_BUYPROP_SHOW, offer);
}
void StallMediator::OnCheckProfit() {
    if (StallView* window = view()) ShowChild(window->StallProfit, N::STALL_CHECKPROFIT_SHOW);
}
void StallMediator::OnAddCell() {
    // The tip window serves three requests, adding a cell, the buy tip and the shelves tip, and
    // only the notification's name tells them apart.
    if (StallView* window = view()) ShowChild(window->StallTip, N::STALL_ADDCELL_SHOW);
}
void StallMediator::OnBuyTip(const SendBuyStallPropVO& offer) {
    if (StallView* window = view()) ShowChild(window->StallTip, N::STALL_BUYTIP_SHOW, offer);
}
void StallMediator::OnShelvesTip(const SendShelvesVO& shelves) {
    if (StallView* window = view()) ShowChild(window->StallTip, N::STALL_SHELVESTIP_SHOW, shelves);
}
void StallMediator::OnShelvesPer(const PropShelvesOrOffVO& goods) {
    if (StallView* window = view()) ShowChild(window->StallShelves, N::STALL_SHELVESPER_SHOW, goods);
}
