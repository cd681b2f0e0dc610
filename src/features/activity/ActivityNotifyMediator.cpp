/*
 * Runs the reminder settings screen: an open notification brings the records, and once the view is
 * ready its content is cleared and filled with one row per non-null record. A click on a row's
 * switch goes to the activity model by id, and the row is redrawn when an item update notification
 * arrives. view_ marks the screen as open: OnViewReady sets it and Close clears it. The clicks and
 * the ready callback reach the mediator through self_.
 */
#include "features/activity/ActivityNotifyMediator.h"

#include <memory>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/records/GameSystemPo.h"
#include "features/activity/ActivityNotifyItemView.h"
#include "features/activity/ActivityNotifyView.h"
#include "features/activity/ActivityVO.h"
#include "features/activity/QOVActivityProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

const char* SwitchWord(const ActivityNotifyItemView& row) {
    switch (row.clockType()) {
        case ActivityNotifyItemView::ClockType::On:
            return "on";
        case ActivityNotifyItemView::ClockType::Off:
            return "off";
        default:
            return "none";
    }
}

void SayRow(const ActivityNotifyItemView& row) {
    if (!row.data || !row.data->gameSystemPo) return;
    host::UserLines::Say("activity reminders: " + row.data->gameSystemPo->name + " | " + row.txtPeriod->text +
                         " | " + row.txtTime->text + " | reminder " + SwitchWord(row));
}

}  // namespace

ActivityNotifyMediator::ActivityNotifyMediator()
    : TableMediator(NAME), self_(std::make_shared<ActivityNotifyMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current())
        activityProxy = facade->RetrieveProxy<QOVActivityProxy>();
    UIViewLoader::RegisterView<ActivityNotifyView>(ActivityNotifyView::kAssetName,
                                                   {ActivityNotifyView::kAssetName});
}

// Copies of self_ may outlive the mediator, so the pointer they share is nulled for them to find.
ActivityNotifyMediator::~ActivityNotifyMediator() { *self_ = nullptr; }

host::InterestTable<ActivityNotifyMediator> ActivityNotifyMediator::Interests() {
    return {
        {N::OPEN_ACTIVITY_NOTIFY_VIEW, &ActivityNotifyMediator::OnOpen},
        {N::ACTIVITY_NOTIFY_ITEM_UPDATE, &ActivityNotifyMediator::OnItemUpdate},
    };
}

void ActivityNotifyMediator::OnOpen(const std::vector<ActivityVO*>* list) {
    if (!list) return;
    // The vector is copied into the callback, so it need not live until the view is ready; the
    // records themselves are only pointed to. An empty list still opens the screen, without rows.
    OpenScreenFor<ActivityNotifyView>(self_, kPath, {CanvasLayerOption::Game, true, true, false},
                                      [records = *list](ActivityNotifyMediator& m, ActivityNotifyView& view) {
                                          m.OnViewReady(view, records);
                                      });
}

void ActivityNotifyMediator::OnViewReady(ActivityNotifyView& view, const std::vector<ActivityVO*>& list) {
    // A view already held is left as it is; going on would bind the clicks and build the rows
    // again.
    if (view_) return;
    view.DeclareWidgets();
    view_ = &view;
    std::weak_ptr<ActivityNotifyMediator*> weak = self_;
    BindClick(view.btnClose, weak, &ActivityNotifyMediator::Close);
    BindClick(view.background, weak, &ActivityNotifyMediator::Close);
    // Comes before the rows are built, as they read notifyState only when SetData runs.
    if (activityProxy) activityProxy->updateAllNotifyAndPushState(list);

    host::GameObject& content = view.content->GetGameObject();
    // The destroy has to be immediate: the loop ends only as ChildCount falls.
    while (content.ChildCount() > 0)
        host::Engine::DestroyImmediate(content.GetChild(content.ChildCount() - 1));
    const std::shared_ptr<const host::Template> rowTemplate = UIViewLoader::FindTemplate(kRowPath);
    std::size_t index = 0;
    for (ActivityVO* record : list) {
        if (!record) continue;
        host::GameObject& object = rowTemplate
                                       ? rowTemplate->Instantiate(&content)
                                       : host::GameObject::Create("ActivityNotifyItemPrefab", &content);
        host::Template::StripClone(object);
        ActivityNotifyItemView& row = object.GetOrAddComponent<ActivityNotifyItemView>();
        row.SetData(*record);
        // index counts only the rows built, so a skipped null record does not break the striping:
        // rows 0, 2 and 4 show the background, 1 and 3 do not.
        row.bg->SetActive(index % 2 == 0);
        const std::int32_t id = record->id;
        BindClick(row.btnNotify, weak, [id](ActivityNotifyMediator& m) { m.Switch(id); });
        SayRow(row);
        ++index;
    }
}

// Read from content's children on each call, so the order is the screen's and no second list has
// to be kept in step.
std::vector<ActivityNotifyItemView*> ActivityNotifyMediator::Rows() const {
    std::vector<ActivityNotifyItemView*> rows;
    ActivityNotifyView* shown = view();
    if (!shown || !shown->content) return rows;
    host::GameObject& content = shown->content->GetGameObject();
    for (std::size_t i = 0; i < content.ChildCount(); ++i)
        if (auto* row = content.GetChild(i).GetComponent<ActivityNotifyItemView>()) rows.push_back(row);
    return rows;
}

// Flips only the model's state; the row keeps its picture until OnItemUpdate.
void ActivityNotifyMediator::Switch(std::int32_t activityId) {
    if (!activityProxy) return;
    activityProxy->saveNotifyState(activityId, !activityProxy->getNotifyState(activityId));
}

// The payload is a pointer to a record pointer, and either may be null. Rows are matched by id,
// then pointed at the record sent.
void ActivityNotifyMediator::OnItemUpdate(ActivityVO* const* record) {
    if (!record || !*record || !view()) return;
    for (ActivityNotifyItemView* row : Rows()) {
        if (!row->data || row->data->id != (*record)->id) continue;
        row->SetData(**record);
        SayRow(*row);
    }
}

void ActivityNotifyMediator::Close() {
    ActivityNotifyView* shown = view();
    if (!shown) return;
    // Cleared so that a second Close does nothing and the next OnViewReady passes its guard.
    view_ = nullptr;
    UIManager::HideUI(shown->uiAssetName(), true, true);
}
