/*
 * Runs the event window from opening to closing. The open notification loads the panel, Ready
 * binds it and builds the tabs, and SelectKind marks the tabs of a kind and loads the matching
 * page, which OnPageLoaded puts into the page area and announces. A click on a tab goes back
 * through SelectKind. Screens arrive by callback, so the steps after a load check that the panel
 * is still there.
 */
#include "features/welfare/newarea/NewAreaActivityMediator.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/welfare/newarea/NewAreaActivityIds.h"
#include "features/welfare/newarea/NewAreaActivityItem.h"
#include "features/welfare/newarea/NewAreaActivityPanel.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "features/welfare/newarea/PageEnterData.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/list/ListRecord.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;
using K = NewAreaActivityIds;

// The kind the opening names: a boxed kind or a plain integer; anything else selects the first tab.
std::int32_t KindOf(const std::any& body) {
    // any_cast matches the exact type only, so a boxed enum and a plain integer each need their
    // own test.
    if (const auto* kind = std::any_cast<NewAreaActivityIds>(&body)) return ToInt(*kind);
    if (const auto* kind = std::any_cast<std::int32_t>(&body)) return *kind;
    if (body.has_value())
        host::Log::Warning("new-server events: the window opened with a body of another type");
    return ToInt(K::None);
}

}  // namespace

// self_ points to a pointer to this mediator. Callbacks hold it weakly and test both levels before
// they call in.
NewAreaActivityMediator::NewAreaActivityMediator()
    : TableMediator(NAME), self_(std::make_shared<NewAreaActivityMediator*>(this)) {
    UIViewLoader::RegisterView<NewAreaActivityPanel>(NewAreaActivityPanel::kAssetName);
    host::Template::RegisterComponent(
        NewAreaActivityItem::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<NewAreaActivityItem>(); });
}

// A callback may have locked self_ already, which keeps the outer pointer alive; nulling the inner
// one tells it that the mediator is gone.
NewAreaActivityMediator::~NewAreaActivityMediator() { *self_ = nullptr; }

host::InterestTable<NewAreaActivityMediator> NewAreaActivityMediator::Interests() {
    return {
        {N::OPEN_NEWAREAACTIVITY, &NewAreaActivityMediator::OnOpen},
        {N::CLOSE_NEWAREAACTIVITY, &NewAreaActivityMediator::Close},
    };
}

const char* NewAreaActivityMediator::PagePathOf(std::int32_t kind) {
    // The number may be one that the enum does not name: 6 or 11 match no case and end at nullptr,
    // as None does.
    switch (static_cast<K>(kind)) {
        case K::AccumulativeRecharge:
            return UIType::AccumulativeRechargePage;
        case K::DailyCumulativeRecharge:
            return UIType::DailyCumulativeRechargePage;
        case K::SingleOrderRecharge:
            return UIType::SingleOrderRechargePage;
        case K::DailyRecharge:
            return UIType::DailyRechargePage;
        case K::TotalRechargeGold:
            return UIType::TotalRechargeGoldPage;
        case K::DailyFund:
        case K::LoginFund:
            return UIType::ActivityFundPage;
        case K::ConsumeFund:
            return UIType::ActivityConsumePage;
        case K::FunctionalReward:
            return UIType::ActivityFunctionalPage;
        case K::LuckDraw:
            return UIType::ActivityLuckPage;
        case K::None:
            break;
    }
    return nullptr;
}

void NewAreaActivityMediator::OnOpen(const host::Notification& n) {
    const std::int32_t kind = KindOf(n.Body());
    // The kind is captured by value because the notification need not outlive this call.
    OpenScreenFor<NewAreaActivityPanel>(
        self_, NewAreaActivityPanel::kPath, {CanvasLayerOption::Game, true, true, false},
        [kind](NewAreaActivityMediator& m, NewAreaActivityPanel& view) { m.Ready(view, kind); });
}

void NewAreaActivityMediator::Ready(NewAreaActivityPanel& view, std::int32_t kind) {
    // When the same panel comes back from a repeated opening, its close button and list are
    // already wired, so that part is skipped; the tabs are rebuilt either way.
    const bool bound = panel_.Get() == &view;
    panel_ = &view;
    // Has to come before the list is used below, since BindParts sets m_Dl.
    view.BindParts();
    const std::weak_ptr<NewAreaActivityMediator*> self = self_;
    if (!bound) {
        BindClick(view.m_BtnClose, self, &NewAreaActivityMediator::Close);
        view.m_Dl->InitRendererList(
            [self](DynamicInfinityItem* item) {
                if (const auto m = self.lock(); m && *m) (*m)->OnTab(item);
            },
            nullptr);
    }
    // The tabs must exist before SelectKind, which looks the kind up among them.
    BuildTabs();
    host::UserLines::Say("new-server events: opened with " + std::to_string(tabs_.size()) + " tabs");
    SelectKind(kind);
    NotifyFacade(N::OPEN_NAVIGATION, view.uiAssetName());
}

void NewAreaActivityMediator::BuildTabs() {
    tabs_.clear();
    NewAreaProxy* events = NewAreaProxy::Current();
    std::vector<const StartSLabelPo*> rows;
    for (const StartSLabelPo& row : StaticDataManager::Instance().GetStaticData<StartSLabelPo>())
        rows.push_back(&row);
    // Sorts pointers, so the table itself stays untouched, and rows of equal tagSort keep their
    // table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const StartSLabelPo* a, const StartSLabelPo* b) { return a->tagSort < b->tagSort; });
    for (const StartSLabelPo* row : rows) {
        if (row->isShow != 1 || !events || !events->ContainActivityByActivityId(row->activityId)) continue;
        // These three checks also recompute the proxy's cached state list for the kind. A row
        // without entries counts as all taken and gets no tab.
        if (row->activityId == ToInt(K::LoginFund) && events->isGetAllActivityFund(*row)) continue;
        if (row->activityId == ToInt(K::ConsumeFund) && events->isGetAllActivityConsume(*row)) continue;
        if (row->activityId == ToInt(K::FunctionalReward) && events->isGetAllActivityFunctionReward(*row))
            continue;
        tabs_.push_back(std::make_shared<StartSLTabData>(StartSLTabData{row, false}));
    }
    if (NewAreaActivityPanel* view = panel()) view->m_Dl->SetDataProvider(MakeListRecords(tabs_));
}

void NewAreaActivityMediator::SelectKind(std::int32_t kind) {
    NewAreaActivityPanel* view = panel();
    if (!view) return;
    if (kind <= 0) {
        // The first tab's kind must be above 0, or the call would come back to this branch without
        // end.
        if (!tabs_.empty() && tabs_.front()->Po->activityId > 0) SelectKind(tabs_.front()->Po->activityId);
        return;
    }
    for (const std::shared_ptr<StartSLTabData>& tab : tabs_) {
        // Tabs that share the kind are all marked, and each opens its page. A kind without a tab
        // clears the marks and opens nothing.
        tab->IsSelect = tab->Po->activityId == kind;
        if (tab->IsSelect) OpenPage(*tab->Po);
    }
    // Redraws the cells after the marks have changed, as a cell reads IsSelect only when it is
    // rendered.
    view->m_Dl->RefreshDataProvider();
}

void NewAreaActivityMediator::OnTab(DynamicInfinityItem* item) {
    if (!item) return;
    if (const auto tab = item->DataIf<StartSLTabData>(); tab && tab->Po) SelectKind(tab->Po->activityId);
}

void NewAreaActivityMediator::OpenPage(const StartSLabelPo& row) {
    NewAreaActivityPanel* view = panel();
    if (!view || !view->m_GoPageContainer) return;
    // Pages opened earlier stay as children of the container, so they are hidden before the next
    // one is loaded.
    for (std::size_t i = 0; i < view->m_GoPageContainer->ChildCount(); ++i)
        view->m_GoPageContainer->GetChild(i).SetActive(false);
    const char* path = PagePathOf(row.activityId);
    if (!path) {
        PopTips::ShowPopTips("NULL");
        return;
    }
    // Points at the table row rather than at the tab, so Close or BuildTabs may clear tabs_ while
    // the page is loading.
    const StartSLabelPo* kept = &row;
    OpenScreenFor<BaseUIView>(
        self_, path, {CanvasLayerOption::Game, false, false, false},
        [kept](NewAreaActivityMediator& me, BaseUIView& page) { me.OnPageLoaded(page, *kept); });
}

void NewAreaActivityMediator::OnPageLoaded(BaseUIView& page, const StartSLabelPo& row) {
    NewAreaActivityPanel* view = panel();
    // A page that arrives after the window closed is not shown anywhere.
    if (!view || !view->m_GoPageContainer) return;
    host::GameObject& object = page.GetGameObject();
    object.SetParent(view->m_GoPageContainer, false);
    host::Transform& transform = object.GetTransform();
    // The local values are relative to the parent, so they are reset after SetParent; the page
    // then sits unrotated and unscaled at the container's origin.
    transform.SetLocalPosition(glm::vec3(0));
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform.SetLocalScale(glm::vec3(1));
    object.SetActive(true);
    host::UserLines::Say("new-server events: the page of " + row.name + " is shown");
    // Sent last, when the page is already placed and active, with the row it was opened for.
    NotifyFacade(N::SHOW_NEWAREAACTIVITYPAGE, PageEnterData{&row, host::Handle<BaseUIView>(&page)});
}

// Serves both the close notification and the close button; a second call finds no panel and does
// nothing.
void NewAreaActivityMediator::Close() {
    NewAreaActivityPanel* view = panel();
    if (!view) return;
    // Copied before the view is destroyed, because the closing notification still needs the name.
    const std::string name = view->uiAssetName();
    view->DestoryUI();
    panel_.Reset();
    tabs_.clear();
    host::UserLines::Say("new-server events: closed");
    NotifyFacade(N::CLOSE_NAVIGATION, name);
}
