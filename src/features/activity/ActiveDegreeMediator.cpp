/*
 * Connects the active degree tab to the activity and live-point box models. Opening the tab leads
 * to OnViewReady, which binds the view's callbacks and then fills it; later notifications refresh
 * either the rows or the boxes and points. Both models are looked up lazily through Models, so
 * each refresh does nothing until both exist. User actions travel the other way, from the view's
 * callbacks to the proxies or out as notifications.
 */
#include "features/activity/ActiveDegreeMediator.h"

#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/records/GameSystemPo.h"
#include "features/activity/ActiveDegreeItemView.h"
#include "features/activity/ActiveDegreeView.h"
#include "features/activity/QOVActivityLivePointBoxProxy.h"
#include "features/activity/QOVActivityProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

namespace {

// Guide sends one notification for each of these steps, in this order.
constexpr std::int32_t kOpeningGuideSteps[] = {282, 372, 382};

}  // namespace

ActiveDegreeMediator::ActiveDegreeMediator() : QOVActivityBaseMediator(NAME) {
    Models();
    UIViewLoader::RegisterView<ActiveDegreeView>(ActiveDegreeView::kAssetName,
                                                 {ActiveDegreeView::kAssetName});
}

host::InterestTable<ActiveDegreeMediator> ActiveDegreeMediator::Interests() {
    using M = ActiveDegreeMediator;
    return {
        {N::ACTIVE_DEGREE_VIEW_OPEN, &M::OnOpen},      {N::ACTIVITY_NUMER_UPDATE, &M::OnNumbers},
        {N::TAKE_ACTIVE_DEGREE_REWARD, &M::OnNumbers}, {N::ACTIVE_DEGREE_BOX_STATE_UPDATE, &M::OnBoxes},
        {N::ACTIVE_DEGREE_VIEW_HIDE, &M::OnHide},
    };
}

// Looks up only what is still null, so a model that was absent at construction is picked up by a
// later call. False means at least one is still missing and neither should be used.
bool ActiveDegreeMediator::Models() {
    if (!activityProxy) activityProxy = QOVActivityProxy::Current();
    if (!boxProxy) boxProxy = QOVActivityLivePointBoxProxy::Current();
    return activityProxy && boxProxy;
}

void ActiveDegreeMediator::OnOpen(const host::Notification& n) {
    OpenTabUnder<ActiveDegreeView>(
        n, view_,
        [this] {
            // This path refills without binding the callbacks again and leaves the rows in their
            // present order.
            fill();
            refreshBoxes();
            refreshPoints();
            Guide();
        },
        [this](ActiveDegreeView& view) { OnViewReady(view); });
}

void ActiveDegreeMediator::OnViewReady(ActiveDegreeView& view) {
    // Must come before fill: the view copies its callbacks into a row when it makes the row, so
    // rows made earlier would keep empty ones.
    Bind(view);
    fill();
    refreshBoxes();
    refreshPoints();
    // Sorting works on the rows the view already holds, so it has to follow fill.
    sort();
    std::string bar = std::to_string(view.Bar->fillAmount);
    // std::to_string writes six decimals; this cuts "0.300000" to "0.3".
    bar.erase(bar.find_last_not_of('0') + 1);
    host::UserLines::Say("activity: the active degree tab shows " + std::to_string(view.Items().size()) +
                         " activities and " + view.TxtActiveDegree->text + " live points today (the bar at " +
                         bar + ")");
    Guide();
}

void ActiveDegreeMediator::Bind(ActiveDegreeView& view) {
    std::weak_ptr<ActiveDegreeMediator*> weak = Weak();
    // The callbacks live in the view and may outlast the mediator. This gives null when the
    // mediator is gone or a model is missing, and each callback then does nothing.
    const auto with = [weak]() -> ActiveDegreeMediator* {
        const auto m = weak.lock();
        return m && *m && (*m)->Models() ? *m : nullptr;
    };
    view.actionGoTo = [with](std::int32_t id) {
        if (ActiveDegreeMediator* m = with()) m->activityProxy->activityGoTo(id);
    };
    view.actionOpenBox = [with](std::int32_t id) {
        if (ActiveDegreeMediator* m = with()) m->boxProxy->LivePointGetRequest(id);
    };
    view.actionTakeReward = [with](std::int32_t id) {
        if (ActiveDegreeMediator* m = with()) m->boxProxy->takeActiveDegreeReward(id);
    };
    // Without a mediator or its models the answer is false, so an activity counts as closed.
    view.actInOpenTime.Add([with](int id) {
        ActiveDegreeMediator* m = with();
        return m && m->activityProxy->activityInOpenTime(id);
    });
    BindClick(view.BtnCalendar, weak, [](ActiveDegreeMediator& m) {
        if (m.Models()) m.SendNotification(N::UI_QOVACTIVITY_PANEL_ACTIVITY_WEEK_OPEN_NEW);
    });
    BindClick(view.BtnTips, weak, [](ActiveDegreeMediator& m) {
        if (!m.Models()) return;
        const std::vector<ActivityVO*> timed = QOVActivityProxy::getListActivityInLv(
            QOVActivityProxy::RoleLevel(), m.activityProxy->getListTimeActivity());
        m.SendNotification(N::OPEN_ACTIVITY_NOTIFY_VIEW, timed);
    });
}

void ActiveDegreeMediator::fill() {
    ActiveDegreeView* shown = view();
    // A hidden tab is skipped; opening it fills it again.
    if (!shown || !shown->GetGameObject().ActiveInHierarchy() || !Models()) return;
    const std::vector<ActivityVO*> today = activityProxy->getTodayList();
    activityProxy->updateListActivityByLv();
    for (ActivityVO* vo : today) {
        // Rows are only added or updated here. An activity that stops meeting these conditions
        // keeps the row it already has.
        if (vo->isRequireLvMeet && vo->gameSystemPo && vo->gameSystemPo->livePoint != 0 &&
            activityProxy->isNeedShowAct(*vo))
            shown->UpdateItem(*vo);
    }
}

void ActiveDegreeMediator::sort() {
    ActiveDegreeView* shown = view();
    if (!shown || !Models()) return;
    std::vector<ActivityVO*> rows;
    // The map yields rows by id; SortByState then puts the records in display order.
    for (const auto& [id, item] : shown->Items())
        if (item->vo) rows.push_back(item->vo);
    activityProxy->SortByState(rows);
    shown->SortItems(rows);
}

void ActiveDegreeMediator::refreshBoxes() {
    ActiveDegreeView* shown = view();
    if (!shown || !shown->GetGameObject().ActiveInHierarchy() || !Models()) return;
    if (const auto* boxes = boxProxy->getListActiveBox()) shown->RefreshBoxes(*boxes);
}

void ActiveDegreeMediator::refreshPoints() {
    ActiveDegreeView* shown = view();
    if (!shown || !shown->GetGameObject().ActiveInHierarchy() || !Models()) return;
    if (const auto* boxes = boxProxy->getListActiveBox())
        shown->RefreshPoints(boxProxy->LivePointToday, *boxes);
}

void ActiveDegreeMediator::OnNumbers() {
    // Fill may append new rows at the end, so the sort comes second to place them.
    fill();
    sort();
}

void ActiveDegreeMediator::OnBoxes() {
    // The bar depends on the boxes' thresholds as well as the points, so both are refreshed
    // together.
    refreshBoxes();
    refreshPoints();
}

void ActiveDegreeMediator::Guide() {
    for (const std::int32_t step : kOpeningGuideSteps) SendNotification(N::START_DO_NOVICE, step);
}
