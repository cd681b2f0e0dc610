/*
 * Runs the titles screen between the title proxy and two lists. Opening loads the view, binds its
 * buttons and lists, and fills them; the rows then come either from the selected tab or, when no
 * tab is selected, from the owned titles. The IsSelect flags in tabs_ are thus the record of what
 * is on display, and the update notification uses them to reload the same content. Tab flags are
 * changed before the tab list is refreshed.
 */
#include "role/screens/titles/TitleViewMediator.h"

#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/TitelPo.h"
#include "role/TitleViewProxy.h"
#include "role/screens/RoleViews.h"
#include "role/screens/ScreenParts.h"
#include "role/screens/titles/TitleItemRender.h"
#include "role/screens/titles/TitleTabRender.h"
#include "role/screens/titles/TitleView.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

constexpr int kTabCount = 9;
constexpr float kScrollSeconds = 0.3f;

template <class Cell>
void RegisterCell() {
    host::Template::RegisterComponent(
        Cell::kType, [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<Cell>(); });
}

// The list holds copies of the rows: a record of a list outlives no table, and rows are small.
std::shared_ptr<ListRecords> RowRecords(const std::vector<const TitelPo*>& rows) {
    auto records = std::make_shared<ListRecords>();
    records->reserve(rows.size());
    for (const TitelPo* row : rows) records->emplace_back(std::make_shared<TitelPo>(*row));
    return records;
}

}  // namespace

// Both cell types are registered here, before any list can ask for them by the kType names that
// TitleView::BindParts passes.
TitleViewMediator::TitleViewMediator()
    : TableMediator(NAME), self_(std::make_shared<TitleViewMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) titleProxy_ = facade->RetrieveProxy<TitleViewProxy>();
    RegisterRoleViews();
    RegisterCell<TitleTabRender>();
    RegisterCell<TitleItemRender>();
}

// Empties the pointer shared through self_, so its holders no longer refer to this object.
TitleViewMediator::~TitleViewMediator() { *self_ = nullptr; }

host::InterestTable<TitleViewMediator> TitleViewMediator::Interests() {
    return {
        {NotificationConstant::ROLE_TITLE_OPEN, &TitleViewMediator::OnOpen},
        {NotificationConstant::ROLE_TITLE_UPDATE, &TitleViewMediator::UpdateNowTitle},
    };
}

// Prefers the proxy found at construction. If there was none, it is looked up on every call, so a
// proxy registered later is still found.
TitleViewProxy* TitleViewMediator::Titles() const {
    if (titleProxy_) return titleProxy_;
    return screen_parts::Proxy<TitleViewProxy>();
}

void TitleViewMediator::OnOpen() {
    OpenScreenFor<TitleView>(self_, TitleView::kPath, {CanvasLayerOption::Game, true, true, false},
                             &TitleViewMediator::OnLoaded);
    // Seen on opening, whether or not the player looks at any tab; the server's answer clears the
    // marks.
    if (TitleViewProxy* titles = Titles()) titles->RequestCheckInTitles();
}

void TitleViewMediator::OnLoaded(TitleView& view) {
    titleView_ = &view;
    view.BindParts();
    // Old listeners are dropped first, so that one tap does not hide the screen twice.
    view.closeBtn->onClick.RemoveAllListeners();
    view.closeBtn->onClick.AddListener([] { UIManager::HideUI(TitleView::kAssetName, true, true); });
    BindButton(view.m_BtnCurrent, self_, [](TitleViewMediator& m) {
        // Clearing every flag is what marks the owned titles as the content shown; UpdateNowTitle
        // relies on it.
        for (const auto& tab : m.tabs_) tab->IsSelect = false;
        m.RefreshTabs();
        m.SetOwenTitles();
    });
    view.m_DlList->InitRendererList([this](DynamicInfinityItem* cell) { OnSelectTitleItem(cell); }, nullptr);
    view.m_DlTab->InitRendererList([this](DynamicInfinityItem* cell) { OnSelectTabItem(cell); }, nullptr);
    // Last, because filling needs titleView_ set and both lists initialised.
    InitData();
}

// Starts on the owned titles with no tab selected when there are any, and otherwise on tab 1. The
// tabs are rebuilt each time, so an earlier selection is not carried over.
void TitleViewMediator::InitData() {
    TitleView* view = titleView();
    if (!view) return;
    tabs_.clear();
    for (int id = 1; id <= kTabCount; ++id)
        tabs_.push_back(std::make_shared<TitleTabVO>(TitleTabVO{id, false}));
    tabRecords_ = MakeListRecords(tabs_);
    view->m_DlTab->SetDataProvider(tabRecords_);
    TitleViewProxy* titles = Titles();
    if (titles && !titles->titles.empty()) {
        SetOwenTitles();
    } else {
        tabs_.front()->IsSelect = true;
        RefreshTabs();
        OnSelectTab(*tabs_.front());
    }
    UpdatePower();
}

void TitleViewMediator::RefreshTabs() {
    // A refresh is skipped while the tab list has no data provider yet.
    if (TitleView* view = titleView(); view && view->m_DlTab->GetDataProvider())
        view->m_DlTab->RefreshDataProvider();
}

// Replaces the rows with those of the tab and scrolls to the first. The tab's flag is not touched
// here; callers set it.
void TitleViewMediator::OnSelectTab(const TitleTabVO& tab) {
    TitleView* view = titleView();
    TitleViewProxy* titles = Titles();
    if (!view || !titles) return;
    view->m_DlList->SetDataProvider(RowRecords(titles->GetTitlesByTabID(tab.ID)));
    screen_parts::Locate(*view->m_DlList, 0, kScrollSeconds);
}

void TitleViewMediator::SetOwenTitles() {
    TitleView* view = titleView();
    TitleViewProxy* titles = Titles();
    if (!view || !titles) return;
    auto records = RowRecords(titles->GetHasTitles());
    // Read before the move below, which leaves records empty.
    const bool any = !records->empty();
    view->m_DlList->SetDataProvider(std::move(records));
    // With no owned titles there is no first row to scroll to.
    if (any) screen_parts::Locate(*view->m_DlList, 0, kScrollSeconds);
}

void TitleViewMediator::OnSelectTitleItem(DynamicInfinityItem*) {}

void TitleViewMediator::OnSelectTabItem(DynamicInfinityItem* cell) {
    if (!cell || cell->GetData().IsNone()) return;
    const auto clicked = cell->GetData<TitleTabVO>();
    // Compares pointers, not IDs: the cell's record has to be the same object that tabs_ holds.
    // This leaves one tab selected and clears the others, and tapping the selected tab again
    // reloads its rows.
    for (const auto& tab : tabs_) tab->IsSelect = tab == clicked;
    RefreshTabs();
    OnSelectTab(*clicked);
}

// Reloads whatever is on display after the titles change: the rows of the selected tab, or the
// owned titles if none is selected. Nothing happens while the screen is not there, since InitData
// reads the current state on the next load.
void TitleViewMediator::UpdateNowTitle() {
    if (!titleView()) return;
    bool selected = false;
    for (const auto& tab : tabs_) {
        if (!tab->IsSelect) continue;
        selected = true;
        OnSelectTab(*tab);
    }
    UpdatePower();
    if (!selected) SetOwenTitles();
}

// Leaves the shown power unchanged when the view or the proxy is missing.
void TitleViewMediator::UpdatePower() {
    TitleView* view = titleView();
    TitleViewProxy* titles = Titles();
    if (view && titles) view->m_TxtFightValue->text = std::to_string(titles->CalcPowers());
}
