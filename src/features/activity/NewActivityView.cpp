/*
 * Keeps two sets of rows, the activities and their open-time notices, each in a map by activity
 * id. Prepare must run first to find the widgets and connect the filter toggles. An update then
 * redraws the row already held for an id or copies a new one from the template, handing it the
 * view's callbacks. Sorting moves the existing rows among their siblings, and filtering switches
 * the activity rows on or off without touching the notices.
 */
#include "features/activity/NewActivityView.h"

#include <string>

#include "core/records/GameSystemPo.h"
#include "features/activity/ActivityVO.h"
#include "features/activity/NewActivityItemView.h"
#include "features/activity/NewActivityNoticeItemView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

namespace {

// A row: a copy of the template under the parent, named by the activity and shown (the template
// itself stays hidden).
host::GameObject& Copy(const host::GameObject& rowTemplate, host::GameObject& parent, std::int32_t id) {
    host::GameObject& row = host::GameObject::Instantiate(rowTemplate, &parent);
    row.SetName(std::to_string(id));
    // The template is hidden, so its copy has to be switched on.
    row.SetActive(true);
    return row;
}

}  // namespace

void NewActivityView::Prepare() {
    DeclareWidgets();
    // Later calls declare the widgets again but stop here; a second pass would add another filter
    // listener to each toggle.
    if (prepared_) return;
    prepared_ = true;
    ItemPrefab->GetGameObject().SetActive(false);
    NoticeItemPrefab->GetGameObject().SetActive(false);
    host::Handle<NewActivityView> self(this);
    for (std::size_t i = 0; i < Toggles.size(); ++i) {
        host::Toggle& toggle = DeclareWidget<host::Toggle>("TGroup/Toggle" + std::to_string(i + 1));
        Toggles[i] = &toggle;
        toggle.group = TGroup;
        TGroup->Register(toggle);
        // Toggle1 stands for kind 1 and Toggle5 for kind 5; the number is captured by value
        // because i changes with the loop.
        const auto classification = static_cast<std::int32_t>(i + 1);
        toggle.onValueChanged.AddListener([self, classification](bool on) {
            // A switch within the group also reports the toggle that goes off, which must not
            // filter. The handle is tested in case the view is gone.
            if (on && self) self->Filter(classification);
        });
    }
}

// A known id just gets its data redrawn, so its callbacks stay those copied when the row was made.
// Setting new ones on the view later does not reach it.
void NewActivityView::UpdateItem(ActivityVO& vo) {
    if (auto found = items_.find(vo.id); found != items_.end()) {
        found->second->SetData(vo);
        return;
    }
    host::GameObject& row = Copy(ItemPrefab->GetGameObject(), ItemParent->GetGameObject(), vo.id);
    NewActivityItemView& item = row.GetOrAddComponent<NewActivityItemView>();
    item.Build();
    // Both time delegates go in before SetData, which uses them to choose between the button and
    // the open-time text.
    item.actPassLastTime = actPassLastTime;
    item.actInOpenTime = actInOpenTime;
    item.SetData(vo);
    item.actionGoTo = actionGoTo;
    item.actionTakeReward = actionTakeReward;
    item.actionOpenDetail = actionOpenDetail;
    item.Bind();
    items_[vo.id] = &item;
}

// Follows the same path as UpdateItem with its own template, parent and map, and has no reward or
// detail action to pass on.
void NewActivityView::UpdateNoticeItem(ActivityVO& vo) {
    if (auto found = notices_.find(vo.id); found != notices_.end()) {
        found->second->SetData(vo);
        return;
    }
    host::GameObject& row = Copy(NoticeItemPrefab->GetGameObject(), NoticeParent->GetGameObject(), vo.id);
    NewActivityNoticeItemView& item = row.GetOrAddComponent<NewActivityNoticeItemView>();
    item.Build();
    item.actPassLastTime = actPassLastTime;
    item.actInOpenTime = actInOpenTime;
    item.SetData(vo);
    item.actionGoTo = actionGoTo;
    item.Bind();
    notices_[vo.id] = &item;
}

void NewActivityView::SortItems(const std::vector<ActivityVO*>& order) {
    // Moving each row to the end in turn leaves them in the given order: for 3, 1, 2 row 3 goes
    // last, then 1 behind it, then 2. Rows not named in the order end up in front, and ids without
    // a row are skipped.
    for (const ActivityVO* vo : order)
        if (auto found = items_.find(vo->id); found != items_.end())
            found->second->GetGameObject().SetAsLastSibling();
}

void NewActivityView::SortNoticeItems(const std::vector<ActivityVO*>& order) {
    // Uses the same move-to-the-end pass on the notice rows.
    for (const ActivityVO* vo : order)
        if (auto found = notices_.find(vo->id); found != notices_.end())
            found->second->GetGameObject().SetAsLastSibling();
}

void NewActivityView::Filter(std::int32_t classification) {
    // Kinds are single digits within one string, so a row with "13" shows under filters 1 and 3.
    // The argument must therefore be from 0 to 9.
    const char digit = static_cast<char>('0' + classification);
    for (const auto& [id, item] : items_) {
        // A row without a record or table row is hidden under every filter.
        const GameSystemPo* row = item->vo ? item->vo->gameSystemPo : nullptr;
        const bool shown = row && row->classification.find(digit) != std::string::npos;
        item->GetGameObject().SetActive(shown);
    }
}
