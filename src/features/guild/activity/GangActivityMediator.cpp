/*
 * Opens the guild activity window on a notification and fills its container with one cell per
 * activity. OnOpen starts the opening, OnViewReady keeps a handle to the loaded view and wires its
 * close button, and UpdateUI sorts and draws the list, both then and on later update
 * notifications. The handle view_ is the shared state: refreshing, drawing and closing do nothing
 * when it yields no view.
 */
#include "features/guild/activity/GangActivityMediator.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/records/GameSystemPo.h"
#include "features/activity/ActivityVO.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/guild/activity/ActivityItem.h"
#include "features/guild/activity/GangActivityList.h"
#include "features/guild/activity/GangActivityView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

// The cell template; without it a cell is built bare, its parts made in code.
constexpr const char* kCellPath = "UI/GangActivity/ActivityItem";

}  // namespace

// self_ owns a small slot with this mediator's address, so that callbacks can hold the slot
// instead of the mediator itself.
GangActivityMediator::GangActivityMediator()
    : TableMediator(NAME), self_(std::make_shared<GangActivityMediator*>(this)) {
    activityProxy = QOVActivityProxy::Current();
    UIViewLoader::RegisterView<GangActivityView>(GangActivityView::kAssetName,
                                                 {GangActivityView::kAssetName});
}

// Clearing the slot lets a callback that still holds it read null rather than the address of a
// destroyed mediator.
GangActivityMediator::~GangActivityMediator() { *self_ = nullptr; }

host::InterestTable<GangActivityMediator> GangActivityMediator::Interests() {
    using M = GangActivityMediator;
    // Both update notifications lead to the same full redraw.
    return {
        {N::OPEN_GANG_ACTIVITY, &M::OnOpen},
        {N::UPDATE_GANG_ACTIVITY, &M::OnRefresh},
        {N::UI_QOVACTIVITY_PANEL_ACTIVITY_UPDATE_ITEM_NUM, &M::OnRefresh},
    };
}

void GangActivityMediator::OnOpen() {
    OpenScreenFor<GangActivityView>(self_, GangActivityView::kPath,
                                    {CanvasLayerOption::Game, true, true, false},
                                    &GangActivityMediator::OnViewReady);
}

void GangActivityMediator::OnViewReady(GangActivityView& view) {
    view.DeclareWidgets();
    // A view already held is kept. The handle has to be set before UpdateUI below, which finds the
    // view through it.
    if (!view_) view_ = host::Handle<GangActivityView>(&view);
    // This item lies outside the list container, so cells() does not count it; it is hidden so
    // that it does not show beside the real cells.
    if (view.ActivityItem) view.ActivityItem->GetGameObject().SetActive(false);
    std::weak_ptr<GangActivityMediator*> weak = self_;
    BindClick(view.CloseBtn, weak, &GangActivityMediator::CloseView);
    UpdateUI();
    SendNotification(N::OPEN_NAVIGATION, view.uiAssetName());
}

void GangActivityMediator::OnRefresh() {
    if (view()) UpdateUI();
}

// Children without an ActivityItem component are skipped, so an index in the result need not be a
// child index.
std::vector<ActivityItem*> GangActivityMediator::cells() const {
    std::vector<ActivityItem*> items;
    GangActivityView* shown = view();
    if (!shown || !shown->ActivityListParent) return items;
    const host::GameObject& parent = shown->ActivityListParent->GetGameObject();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (auto* item = parent.GetChild(i).GetComponent<ActivityItem>()) items.push_back(item);
    return items;
}

void GangActivityMediator::UpdateUI() {
    GangActivityView* shown = view();
    if (!shown || !shown->ActivityListParent) return;
    std::vector<ActivityVO*> list = GangActivityList();
    // The sort is stable, so activities with equal positions keep the order GangActivityList gave
    // them. Each entry must carry a gameSystemPo.
    std::stable_sort(list.begin(), list.end(), [](const ActivityVO* a, const ActivityVO* b) {
        return a->gameSystemPo->position < b->gameSystemPo->position;
    });
    host::GameObject& parent = shown->ActivityListParent->GetGameObject();
    std::vector<ActivityItem*> items = cells();
    // Cells are made as needed from the template and never destroyed while the window is open.
    const std::shared_ptr<const host::Template> cell = UIViewLoader::FindTemplate(kCellPath);
    // With 5 cells and 7 activities this adds ActivityItem5 and ActivityItem6; with 3 activities
    // it adds none, and the loop below hides cells 3 and 4.
    while (items.size() < list.size()) {
        const std::string name = "ActivityItem" + std::to_string(items.size());
        auto* placed =
            cell ? UIViewLoader::LoadUITemplate<host::RectTransform>(*cell, parent.GetTransform()) : nullptr;
        host::GameObject& row = placed ? placed->GetGameObject() : host::GameObject::Create(name, &parent);
        row.SetName(name);
        auto& item = row.AddComponent<ActivityItem>();
        item.Build();
        items.push_back(&item);
    }
    std::string shownIds;
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->GetGameObject().SetActive(i < list.size());
        if (i >= list.size()) continue;
        items[i]->UpdateActivity(*list[i]);
        shownIds += (shownIds.empty() ? "" : ", ") + list[i]->gameSystemPo->name;
    }
    host::UserLines::Say("guild: on screen: the guild activities " +
                         (shownIds.empty() ? std::string("(none)") : shownIds));
}

void GangActivityMediator::CloseView() {
    GangActivityView* shown = view();
    if (!shown) return;
    // The name is copied first, so nothing is read from the view once HideUI has run.
    const std::string name = shown->uiAssetName();
    SendNotification(N::CLOSE_NAVIGATION, name);
    UIManager::HideUI(name, true, true);
    view_ = {};
}
