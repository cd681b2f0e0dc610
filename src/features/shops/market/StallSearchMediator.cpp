/*
 * Runs the market's search window: OnOpen wires the view it is given and picks the recent-searches
 * tab, then typing or a tab click changes what is listed. The shared state is lastToggleIndex with
 * searchIdList: SearchIds chooses a list from them and RebuildCells turns that list into cells, so
 * a handler sets the state first and rebuilds after. A cell click and a STALL_ONCLICK_SEARCHLIST
 * notification meet in ChooseItem, which hides the window, sends the booth request and records the
 * item.
 */
#include "features/shops/market/StallSearchMediator.h"

#include <algorithm>
#include <any>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "features/shops/market/SearchResultParts.h"
#include "features/shops/market/StallChildView.h"
#include "features/shops/market/StallProxy.h"
#include "features/shops/market/StallRequests.h"
#include "features/shops/market/StallSearchView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"

namespace {

using N = NotificationConstant;

// RebuildCells compares career with the player's clan for this item type alone; other types are
// never marked unwearable.
constexpr std::int32_t kEquipment = 2;

// Cuts blanks at both ends and keeps those inside. For "  iron ore " the first kept index is 2 and
// the last is 9, so 9 - 2 + 1 = 8 characters remain. Text of blanks alone gives an empty string.
std::string Trimmed(const std::string& text) {
    constexpr const char* kBlank = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

void ShowMark(host::Button* tab, bool on) {
    if (host::GameObject* mark = StallSearchView::Mark(tab)) mark->SetActive(on);
}

}  // namespace

// Without a current facade both proxies stay null; the methods below check for that and go on
// without the model's lists.
StallSearchMediator::StallSearchMediator() : TableMediator(NAME) {
    DataModelManager::RegisterDataModel(this);
    if (host::Facade* facade = host::Facade::Current()) {
        stallProxy = facade->RetrieveProxy<StallProxy>();
        roleInfo = facade->RetrieveProxy("RoleInfoProxy");
    }
}

// Clearing the shared pointer first makes a handler that still holds it find null instead of a
// dying mediator.
StallSearchMediator::~StallSearchMediator() {
    *self_ = nullptr;
    DataModelManager::UnregisterDataModel(this);
}

host::InterestTable<StallSearchMediator> StallSearchMediator::Interests() {
    using M = StallSearchMediator;
    return {
        {N::STALL_SEARCH_OPEN2, &M::OnOpen},
        {N::STALL_HOT_SEARCH_UPDATE, &M::OnHotSearch},
        {N::STALL_ONCLICK_SEARCHLIST, &M::OnSearchItem},
    };
}

// A plain, case-sensitive substring test over the whole table. An empty text is found in any name
// and would return every id, so OnInput calls this only when the text has something besides
// blanks.
std::vector<std::int32_t> StallSearchMediator::MatchItems(std::string_view text) {
    std::vector<std::int32_t> ids;
    // An item nobody holds shows its table name: no refine level names it.
    for (const NewItemPo& row : StaticDataManager::Instance().GetStaticData<NewItemPo>())
        if (std::string_view(row.name).find(text) != std::string_view::npos) ids.push_back(row.id);
    return ids;
}

// Returns a reference into the model or to searchIdList, so a caller that may change those lists
// while reading must copy first. With no stall model, a tab falls back to searchIdList.
const std::vector<std::int32_t>& StallSearchMediator::SearchIds() const {
    if (stallProxy && lastToggleIndex == kLatelySearchTab) return stallProxy->LatelyList;
    if (stallProxy && lastToggleIndex == kMySearchTab) return stallProxy->MySearchList;
    return searchIdList;
}

void StallSearchMediator::OnOpen(const host::Notification& notification) {
    StallSearchView* view = StallChildView<StallSearchView>(notification.Body());
    if (!view) {
        host::Log::Error("market: the search window came without its window; not opened");
        return;
    }
    // Must be set before ChooseTab below, which reaches the marks and the cell parent through
    // View().
    view_ = host::Handle<StallSearchView>(view);
    using M = StallSearchMediator;
    BindButton(view->LatelySearch, self_, [](M& m) { m.ChooseTab(kLatelySearchTab); });
    BindButton(view->MySearch, self_, [](M& m) { m.ChooseTab(kMySearchTab); });
    BindButton(view->CloseBtn, self_, &M::Hide);
    // The same view can be opened again; without this, listeners would pile up and one edit would
    // run OnInput several times.
    view->input->onValueChanged.RemoveAllListeners();
    // A copy: the field's own text changes under the handler when it trims it.
    view->input->onValueChanged.AddListener([self = std::weak_ptr<M*>(self_)](const std::string& text) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->OnInput(text);
    });
    view->LocalizationTitle->SetMarkup(host::Markup::Own(LocalizationText::GetText("Stall_search")));
    view->LocalizationName->SetMarkup(host::Markup::Own(LocalizationText::GetText("Stall_Name")));
    view->LocalizationLatelySearch->SetMarkup(host::Markup::Own(LocalizationText::GetText("LatelySearch")));
    view->LocalizationMySearch->SetMarkup(host::Markup::Own(LocalizationText::GetText("MySearch")));
    // The template itself stays hidden; RebuildCells activates the copies it makes of it.
    view->SearchResultParts->SetActive(false);
    view->input->SetText("");
    // ChooseTab returns early when the tab is unchanged, so a window reopened on the recent tab
    // would keep its old cells without this reset.
    lastToggleIndex = kTextSearch;
    ChooseTab(kLatelySearchTab);
    host::UserLines::Say("market: search window: " + std::to_string(SearchIds().size()) + " recent searches");
}

// Records the tab before rebuilding, because RebuildCells reads it through SearchIds. Clicking the
// tab already chosen does nothing.
void StallSearchMediator::ChooseTab(std::int32_t tab) {
    if (tab == lastToggleIndex) return;
    lastToggleIndex = tab;
    if (StallSearchView* view = View()) {
        ShowMark(view->LatelySearch, tab == kLatelySearchTab);
        ShowMark(view->MySearch, tab == kMySearchTab);
    }
    RebuildCells();
}

// Handles one change of the name field. For " iron" the first pass matches with the blank
// included, then SetText("iron") runs a nested pass that replaces searchIdList, so the final
// rebuild lists the matches of "iron".
void StallSearchMediator::OnInput(std::string text) {
    searchIdList.clear();
    lastToggleIndex = kTextSearch;
    const std::string trimmed = Trimmed(text);
    if (!trimmed.empty()) {
        if (StallSearchView* view = View()) {
            ShowMark(view->LatelySearch, false);
            ShowMark(view->MySearch, false);
        }
        searchIdList = MatchItems(text);
    } else {
        // A blank field returns to the recent searches. The tab index was just set to kTextSearch,
        // so ChooseTab does not take its early return.
        ChooseTab(kLatelySearchTab);
    }
    // Putting the trimmed text back runs this again with it when it differs.
    if (StallSearchView* view = View()) view->input->SetText(trimmed);
    RebuildCells();
}

void StallSearchMediator::OnHotSearch() {
    // A tab reads the model's new lists; a name search keeps its results.
    if (View()) RebuildCells();
}

void StallSearchMediator::RebuildCells() {
    StallSearchView* view = View();
    if (!view) return;
    host::GameObject& parent = *view->SearchParent;
    // DestroyImmediate shrinks the child list at once; going from the last index down keeps the
    // remaining indices valid.
    for (std::size_t i = parent.ChildCount(); i-- > 0;) host::Engine::DestroyImmediate(parent.GetChild(i));
    std::int32_t clan = 0;
    if (auto* role = dynamic_cast<RoleInfoProxy*>(roleInfo ? roleInfo : RoleInfoProxy::Current()))
        clan = role->roleBaseInfo().clan;
    // A copy: choosing an item from a cell may add to the list shown.
    const std::vector<std::int32_t> ids = SearchIds();
    for (std::int32_t id : ids) {
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(id);
        if (!row) continue;
        // With no role at hand clan is 0. For example, equipment of career 3 is marked for a
        // player of clan 1 and not for one of clan 3.
        const bool unwearable = row->type == kEquipment && row->career != clan;
        host::GameObject& cell = host::GameObject::Instantiate(*view->SearchResultParts, &parent);
        cell.SetActive(true);
        SearchResultParts& parts = cell.GetOrAddComponent<SearchResultParts>();
        parts.SetProp(*row, unwearable);
        parts.chooseSearchProp = [self = std::weak_ptr<StallSearchMediator*>(self_)](std::int32_t chosen) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->ChooseItem(chosen);
        };
        if (parts.toggle) {
            view->SearchGroup->Register(*parts.toggle);
            parts.toggle->SetIsOnWithoutNotify(false);
        }
    }
}

void StallSearchMediator::OnSearchItem(std::int32_t itemId) { ChooseItem(itemId); }

// Common end of a choice from a cell or from elsewhere. The item is recorded after the
// notifications, and the cells are not rebuilt here.
void StallSearchMediator::ChooseItem(std::int32_t itemId) {
    Hide();
    SendFilterBoothVO search;
    search.searchCount = 1;
    search.searchIdList = {itemId};
    search.status = -1;
    search.sort = 0;
    search.page = 1;
    search.stallCountPerPage = kPerPage;
    host::UserLines::Say("market: booths searched by item " + std::to_string(itemId));
    SendNotification(N::SEND_STALLS_SEARCH, search);
    SendNotification(N::STALL_SEARCHONETITLE_SHOW, itemId);
    if (!stallProxy) return;
    std::vector<std::int32_t>& mine = stallProxy->MySearchList;
    // With 24 items kept, a new one is dropped rather than pushing out an old one; a repeat keeps
    // its first place.
    if (mine.size() < kMySearchMax && std::find(mine.begin(), mine.end(), itemId) == mine.end())
        mine.push_back(itemId);
}

void StallSearchMediator::Hide() {
    if (StallSearchView* view = View()) view->GetGameObject().SetActive(false);
}
