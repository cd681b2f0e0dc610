/*
 * Runs the tab between the activity models and its view. An open message brings up the view, binds
 * its callbacks, fills it and sorts it; a numbers message fills and sorts again. Both proxies are
 * looked up when needed, and most steps stop quietly while either is absent. Binding has to come
 * before the first fill, because each new row copies the view's callbacks when it is made.
 */
#include "features/activity/NewActivityMediator.h"

#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/records/GameSystemPo.h"
#include "features/activity/NewActivityItemView.h"
#include "features/activity/NewActivityNoticeItemView.h"
#include "features/activity/NewActivityView.h"
#include "features/activity/QOVActivityLivePointBoxProxy.h"
#include "features/activity/QOVActivityProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

namespace {

constexpr std::int32_t kExperienceFilter = 2;
constexpr std::int32_t kExperienceGuideStep = 433;
constexpr std::int32_t kOpeningGuideSteps[] = {432, 282, 372, 382};

}  // namespace

NewActivityMediator::NewActivityMediator() : QOVActivityBaseMediator(NAME) {
    Models();
    UIViewLoader::RegisterView<NewActivityView>(NewActivityView::kAssetName, {NewActivityView::kAssetName});
}

host::InterestTable<NewActivityMediator> NewActivityMediator::Interests() {
    using M = NewActivityMediator;
    return {
        {N::NEW_ACTIVITY_VIEW_OPEN, &M::OnOpen},
        {N::ACTIVITY_NUMER_UPDATE, &M::OnNumbers},
    };
}

// Looks up whichever proxy is still null and keeps it once found. Callers go on only when it
// returns true, which needs both proxies.
bool NewActivityMediator::Models() {
    if (!activityProxy) activityProxy = QOVActivityProxy::Current();
    if (!boxProxy) boxProxy = QOVActivityLivePointBoxProxy::Current();
    return activityProxy && boxProxy;
}

// The first callback refills the rows and sends the guide steps without sorting; the second does
// the full setup of a ready view.
void NewActivityMediator::OnOpen(const host::Notification& n) {
    OpenTabUnder<NewActivityView>(
        n, view_,
        [this] {
            fill();
            Guide();
        },
        [this](NewActivityView& view) { OnViewReady(view); });
}

// Needs the view's toggles to be set, as Toggles[0] is used directly. The first toggle is switched
// on after the fill so that its filter has rows to work on.
void NewActivityMediator::OnViewReady(NewActivityView& view) {
    Bind(view);
    fill();
    sort();
    view.Toggles[0]->SetIsOn(true);
    host::UserLines::Say("activity: the new activity tab shows " + std::to_string(view.Items().size()) +
                         " activities");
    Guide();
}

void NewActivityMediator::Bind(NewActivityView& view) {
    // The callbacks live in the view and its rows, so they hold a weak link and test both the lock
    // and the pointer inside before they touch the mediator.
    std::weak_ptr<NewActivityMediator*> weak = Weak();
    const auto model = [weak]() -> QOVActivityProxy* {
        const auto m = weak.lock();
        return m && *m && (*m)->Models() ? (*m)->activityProxy : nullptr;
    };
    view.actPassLastTime.Add([model](int id) {
        QOVActivityProxy* p = model();
        return p && p->activityPassLastOpenTime(id);
    });
    view.actInOpenTime.Add([model](int id) {
        QOVActivityProxy* p = model();
        return p && p->activityInOpenTime(id);
    });
    view.actionGoTo = [model](std::int32_t id) {
        if (QOVActivityProxy* p = model()) p->activityGoTo(id);
    };
    view.actionTakeReward = [weak](std::int32_t id) {
        const auto m = weak.lock();
        if (m && *m && (*m)->Models()) (*m)->boxProxy->takeActiveDegreeReward(id);
    };
    view.actionOpenDetail = [weak](std::int32_t id) {
        const auto m = weak.lock();
        if (m && *m) (*m)->SendNotification(N::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CREATE, id);
    };
    // Filters count from 1 and the array from 0, so filter 2 is Toggles[1]. Its guide step is sent
    // when the toggle turns on, not when it turns off.
    host::Handle<host::Toggle> experience(view.Toggles[kExperienceFilter - 1]);
    experience->onValueChanged.AddListener([weak](bool on) {
        const auto m = weak.lock();
        if (on && m && *m) (*m)->SendNotification(N::START_DO_NOVICE, kExperienceGuideStep);
    });
}

// Adds or updates rows and removes none. An activity that stops meeting the conditions keeps its
// row as last drawn.
void NewActivityMediator::fill() {
    NewActivityView* shown = view();
    // A hidden tab is not refilled by number messages; opening it again runs the fill.
    if (!shown || !shown->GetGameObject().ActiveInHierarchy() || !Models()) return;
    const std::vector<ActivityVO*> today = activityProxy->getTodayList();
    // The list holds pointers, so what this call changes on those records is seen by the loop
    // below.
    activityProxy->updateListActivityByLv();
    // A row needs the level met, a table row, live points other than 0 and the model's consent. An
    // activity with an open time also goes into the notice list.
    for (ActivityVO* vo : today) {
        if (!vo->isRequireLvMeet || !vo->gameSystemPo || vo->gameSystemPo->livePoint == 0 ||
            !activityProxy->isNeedShowAct1(*vo))
            continue;
        shown->UpdateItem(*vo);
        if (vo->haveOpenTime()) shown->UpdateNoticeItem(*vo);
    }
}

// Gathers the records from the rows that exist, lets the model order them and hands that order
// back to the view. Main rows and notice rows are sorted apart, since the second list holds just
// the timed activities.
void NewActivityMediator::sort() {
    NewActivityView* shown = view();
    if (!shown || !Models()) return;
    std::vector<ActivityVO*> rows;
    for (const auto& [id, item] : shown->Items())
        if (item->vo) rows.push_back(item->vo);
    activityProxy->SortByState(rows);
    shown->SortItems(rows);
    std::vector<ActivityVO*> notices;
    for (const auto& [id, item] : shown->NoticeItems())
        if (item->vo) notices.push_back(item->vo);
    activityProxy->SortByState(notices);
    shown->SortNoticeItems(notices);
}

void NewActivityMediator::OnNumbers() {
    // Fill first: it may add rows and update records, and the sort works on the rows present.
    fill();
    sort();
}

void NewActivityMediator::Guide() {
    // Sends the steps in the array's order, 432 first and 382 last, on each opening.
    for (const std::int32_t step : kOpeningGuideSteps) SendNotification(N::START_DO_NOVICE, step);
}
