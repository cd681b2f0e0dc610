/*
 * Opens the daily task panel, fills its two pages from the battle model and turns clicks into
 * requests. A click does not change a slot's task itself: the model's notifications come back to
 * the refresh and emptying methods, which redraw the slots. The path of an opening is ShowUI, then
 * Loaded, which binds the view before anything reads it. Closing resets the held view, and the
 * methods that draw return early without one. On the accepted page a slot id of 0 means an empty
 * slot.
 */
#include "features/battle/tasks/QOVActivityPanelBattleTaskMediator.h"

#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/battle/arena/BattleTaskPo.h"
#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
using Self = QOVActivityPanelBattleTaskMediator;
using Slot = QOVActivityBattleTaskInfo;

constexpr float kTipWidth = 300;
// Added to the text's preferred height: a text 48 high gets a background 80 high, while the width
// stays fixed.
constexpr float kTipPadding = 32;

std::string Text(const char* key) { return LocalizationText::GetText(key); }

const BattleTaskPo* TaskRow(std::int32_t taskId) {
    return StaticDataManager::Instance().GetStaticData<BattleTaskPo>(taskId);
}

// The item reward and its description of the level band: below 60, below 80, and every other
// level (80 and above, or a level below 0).
const std::string& BandAward(const BattleTaskPo& row, std::int32_t level) {
    if (level >= 0 && level < 60) return row.award1;
    if (level >= 60 && level < 80) return row.award2;
    return row.award3;
}
// The bands must stay equal to those of BandAward: SetTaskInfo shows the item button by the award,
// and ShowTip takes its text from here. At level 60 both use the second band.
const std::string& BandAwardDesc(const BattleTaskPo& row, std::int32_t level) {
    if (level >= 0 && level < 60) return row.award1Desc;
    if (level >= 60 && level < 80) return row.award2Desc;
    return row.award3Desc;
}

// The slot's task look (progress, quality and reward shown) or its empty look.
void TaskLook(Slot& slot, bool task) {
    SetShown(slot.gb_notTask, !task);
    SetShown(slot.gb_tasking, task);
    SetShown(slot.gb_pinZhi, task);
    SetShown(slot.gb_reward, task);
}

}  // namespace

Self::QOVActivityPanelBattleTaskMediator() : TableMediator(NAME), self_(std::make_shared<Self*>(this)) {
    // Done at construction, so the view type is registered before ShowUI can ask for it.
    UIViewLoader::RegisterView<QOVActivityBattleTaskView>(QOVActivityBattleTaskView::kAssetName,
                                                          {QOVActivityBattleTaskView::kAssetName});
    battleProxy_ = QOVActivityBattleProxy::Current();
    roleProxy_ = RoleInfoProxy::Current();
}

// Whoever still holds the shared cell after this object is gone reads null from it instead of a
// stale address. The screen opening and the click handlers are given this cell, not a bare
// pointer.
Self::~QOVActivityPanelBattleTaskMediator() { *self_ = nullptr; }

host::InterestTable<Self> Self::Interests() {
    return {
        {N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_UI, &Self::ShowUI},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_DATA, &Self::RefreshTaskList},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_ACCEPT_TASK_DATA, &Self::RefreshAcceptTaskList},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_GET_TASK_AWARD, &Self::OnGetTaskAward},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_DROPTASK, &Self::OnDropTask},
    };
}

// Looks the model up again as long as the cached pointer is null, so a mediator built before the
// model still finds it later. Once found, the pointer is kept.
QOVActivityBattleProxy* Self::Battle() {
    if (!battleProxy_) battleProxy_ = QOVActivityBattleProxy::Current();
    return battleProxy_;
}

RoleInfoProxy* Self::Role() {
    if (!roleProxy_) roleProxy_ = RoleInfoProxy::Current();
    return roleProxy_;
}

void Self::ShowUI() {
    // With a view already held, the notification neither opens nor refreshes anything.
    if (viewUI) return;
    OpenScreenFor<QOVActivityBattleTaskView>(self_, QOVActivityBattleTaskView::kPath, {}, &Self::Loaded);
}

void Self::Loaded(QOVActivityBattleTaskView& loaded) {
    // The order matters: binding fills the slot lists that the three steps below walk, and those
    // steps reach the view through viewUI, so it has to be set before them.
    loaded.BindParts();
    viewUI = &loaded;
    RefreshTaskList();
    InitUIEvent();
    InitLocalizationText();
    host::UserLines::Say("battle: task panel");
}

void Self::InitUIEvent() {
    QOVActivityBattleTaskView* v = viewUI.Get();
    if (!v) return;
    std::weak_ptr<Self*> self = self_;
    BindClick(v->btn_close, self, [](Self& m) {
        QOVActivityBattleTaskView* shown = m.viewUI.Get();
        if (!shown) return;
        // The close button has two meanings. On the page of offered tasks it goes back to the
        // accepted ones, and on the accepted page it closes the panel.
        if (shown->gb_AlreadyGetTask && !shown->gb_AlreadyGetTask->ActiveSelf()) {
            SetShown(shown->gb_AlreadyGetTask, true);
            SetShown(shown->gb_GetTask, false);
            return;
        }
        m.Close();
    });
    BindClick(v->btn_hideTip, self, [](Self& m) {
        QOVActivityBattleTaskView* shown = m.viewUI.Get();
        if (!shown) return;
        SetShown(shown->gb_tip, false);
        if (shown->btn_hideTip) shown->btn_hideTip->GetGameObject().SetActive(false);
    });
    for (const auto& held : v->alreadyGetTaskList) {
        if (!held) continue;
        const host::Handle<Slot> slot = held;
        // This button asks for the list of offered tasks and accepts nothing yet. The page changes
        // later, in RefreshAcceptTaskList.
        PointerClickListener::Bind(slot->btn_accept, nullptr, [] {
            if (QOVActivityBattleProxy* battle = QOVActivityBattleProxy::Current())
                battle->RequestMingGuangAcceptList();
        });
        // The id is read at the click and not at binding, because the same slot holds different
        // tasks over the life of the panel.
        BindClick(slot->btn_getReward, slot, [](Slot& task) {
            if (QOVActivityBattleProxy* battle = QOVActivityBattleProxy::Current())
                battle->RequestMingGuangGetAward(task.id);
        });
        BindClick(slot->btn_close, slot, [](Slot& task) {
            // Copied before the box opens, so confirming drops the task that was clicked even if
            // the slot has been emptied or refilled meanwhile.
            const std::int32_t id = task.id;
            MessageBox::Show(
                "", Text("Activity_qdfqgzcrwm"),
                [id] {
                    if (QOVActivityBattleProxy* battle = QOVActivityBattleProxy::Current())
                        battle->RequestMingGuangDropTask(id);
                },
                MessageBoxStyleType::OK_CANCLE, {}, {}, 0, Text("Tovan_qd"), "", CanvasLayerOption::Overlay);
        });
        BindClick(slot->btn_item, self, [slot](Self& m) {
            if (slot) m.ShowTip(*slot);
        });
    }
    for (const auto& held : v->getTaskList) {
        if (!held) continue;
        const host::Handle<Slot> slot = held;
        // Offered tasks are accepted by taskId. RefreshAcceptTaskList sets no id on these slots,
        // unlike those of the accepted page.
        BindClick(slot->btn_accept, slot, [](Slot& task) {
            if (QOVActivityBattleProxy* battle = QOVActivityBattleProxy::Current())
                battle->RequestMingGuangAcceptOne(task.taskId);
        });
        // The slot is held by handle and tested again at the click, since the click is bound to
        // the mediator and not to the slot.
        BindClick(slot->btn_item, self, [slot](Self& m) {
            if (slot) m.ShowTip(*slot);
        });
    }
}

void Self::InitLocalizationText() {
    QOVActivityBattleTaskView* v = viewUI.Get();
    if (!v) return;
    SetTextOf(v->txt_AlreadyGetTask_Title, Text("Activity_hszd"));
    SetTextOf(v->txt_GetTask_Title, Text("Activity_mrrw"));
    SetTextOf(v->txt_GetTask_Prompt, Text("Activity_rwmtdhsxznlqygo"));
    for (const auto& slot : v->alreadyGetTaskList) {
        if (!slot) continue;
        SetTextOf(slot->txt_rewardTitle, Text("Activity_jl"));
        SetTextOf(slot->txt_taskingPrompt, Text("Activity_jd"));
        SetTextOf(slot->txt_btn_reward, Text("Activity_lqjd"));
    }
    for (const auto& slot : v->getTaskList)
        if (slot) SetTextOf(slot->txt_taskingPrompt, Text("Activity_jd"));
}

void Self::Close() {
    QOVActivityBattleTaskView* v = viewUI.Get();
    if (!v) return;
    // Reset before hiding, so a notification handled from here on finds no view, and a later
    // ShowUI can open the panel again. The local pointer is still needed for the asset name.
    viewUI.Reset();
    host::UserLines::Say("battle: task panel closed");
    UIManager::HideUI(v->uiAssetName(), true, true);
}

// Returns to the accepted page and fills the slots that tasks name. A slot no task names keeps its
// look; clearing one is the work of EmptySlot.
void Self::RefreshTaskList() {
    QOVActivityBattleTaskView* v = viewUI.Get();
    QOVActivityBattleProxy* battle = Battle();
    if (!v || !battle) return;
    SetShown(v->gb_AlreadyGetTask, true);
    SetShown(v->gb_GetTask, false);
    SetTextOf(v->txt_AlreadyGetTask_Prompt,
              TextFormat::FormatPositional(Text("Activity_mtklqygrw"), {std::to_string(battle->taskTimes)}));
    const std::size_t slots = v->alreadyGetTaskList.size();
    for (const MingGuangTaskInfo& task : battle->mingGuangTaskList) {
        // Task indexes count from 1. With three slots, 1 to 3 map to elements 0 to 2, and 0 or 4
        // is skipped.
        if (task.index < 1 || static_cast<std::size_t>(task.index) > slots) continue;
        Slot* slot = v->alreadyGetTaskList[static_cast<std::size_t>(task.index) - 1].Get();
        if (!slot) continue;
        slot->index = task.index;
        slot->id = task.id;
        slot->taskId = task.taskid;
        TaskLook(*slot, true);
        // Any state other than 0 counts as finished: the reward button then takes the place of the
        // drop button.
        const bool done = task.state != 0;
        SetShown(slot->btn_getReward, done);
        SetShown(slot->gb_complate, done);
        SetShown(slot->btn_close, !done);
        SetShown(slot->gb_executing, !done);
        SetTaskInfo(task.taskid, *slot, task.progress);
    }
    RefreshCanAcceptState();
}

void Self::RefreshCanAcceptState() {
    QOVActivityBattleTaskView* v = viewUI.Get();
    QOVActivityBattleProxy* battle = Battle();
    // With any taskTimes other than 0 the accept buttons and images stay as they are.
    if (!v || !battle || battle->taskTimes != 0) return;
    // Among the empty slots the first gets the accept button and the later ones the image instead.
    // If slot 1 holds a task, slot 2 gets the button and slot 3 the image.
    bool first = true;
    for (const auto& slot : v->alreadyGetTaskList) {
        if (!slot || slot->id != 0) continue;
        SetShown(slot->btn_accept, first);
        SetShown(slot->img_notAccept, !first);
        first = false;
    }
}

void Self::RefreshAcceptTaskList() {
    QOVActivityBattleTaskView* v = viewUI.Get();
    QOVActivityBattleProxy* battle = Battle();
    if (!v || !battle) return;
    SetShown(v->gb_AlreadyGetTask, false);
    SetShown(v->gb_GetTask, true);
    // The page has already been switched here, so without a list it appears with its slots
    // unchanged.
    if (!battle->acceptList) return;
    const std::vector<std::int32_t>& ids = *battle->acceptList;
    // Stops at the shorter of the two: five offered ids on three slots show the first three.
    for (std::size_t i = 0; i < ids.size() && i < v->getTaskList.size(); ++i) {
        Slot* slot = v->getTaskList[i].Get();
        if (!slot) continue;
        // Counts from 0, while the accepted page keeps the model's index from 1. ShowTip evens out
        // the difference.
        slot->index = static_cast<std::int32_t>(i);
        slot->taskId = ids[i];
        SetTaskInfo(ids[i], *slot, 0);
    }
}

void Self::OnGetTaskAward(const std::int32_t& id) { EmptySlot(id); }

void Self::OnDropTask(const std::int32_t& id) {
    if (Battle()) EmptySlot(id);
}

// Clears the accepted slot holding this id, after a reward as well as after a drop. The id must be
// 0 before RefreshCanAcceptState runs, because that is how it recognises an empty slot. If no slot
// matches, just that refresh happens.
void Self::EmptySlot(std::int32_t id) {
    QOVActivityBattleTaskView* v = viewUI.Get();
    if (!v) return;
    for (const auto& slot : v->alreadyGetTaskList) {
        if (!slot || slot->id != id) continue;
        slot->id = 0;
        slot->taskId = 0;
        TaskLook(*slot, false);
        break;
    }
    RefreshCanAcceptState();
}

void Self::SetTaskInfo(std::int32_t taskId, Slot& slot, std::int32_t progress) {
    const BattleTaskPo* row = TaskRow(taskId);
    // An id without a static row leaves the slot's earlier texts and marks in place.
    if (!row) return;
    SetTextOf(slot.txt_des, row->desc);
    if (!row->award.empty()) {
        std::int32_t merit = 0;
        // Each non-empty piece overwrites the one before, so the last one counts: "10|25" gives
        // 25. A last piece that is no number gives 0.
        for (const std::string& piece : StringUtil::Split(row->award, '|'))
            if (!piece.empty()) merit = StringUtil::TryParseInt(piece).value_or(0);
        SetTextOf(slot.txt_zhanGong, std::to_string(merit));
    }
    RoleInfoProxy* role = Role();
    // Without role data the level is unknown, so the item button is hidden.
    const bool items = role && !BandAward(*row, role->roleBaseInfo().level).empty();
    SetShown(slot.btn_item, items);
    // Exactly the mark at position quality minus one is shown: quality 3 lights the third. A
    // quality beyond the list hides them all.
    for (std::size_t i = 0; i < slot.pinZhiList.size(); ++i)
        SetShown(slot.pinZhiList[i], row->quality == static_cast<std::int32_t>(i) + 1);
    // Progress 2 of 5 reads "2/5". For other rows an empty string is set, which removes the text
    // of the slot's previous task.
    SetTextOf(slot.txt_taskingValue, row->showProcess == 1
                                       ? std::to_string(progress) + "/" + std::to_string(row->num)
                                       : std::string());
}

void Self::ShowTip(const Slot& slot) {
    QOVActivityBattleTaskView* v = viewUI.Get();
    if (!v) return;
    SetShown(v->gb_tip, true);
    if (v->btn_hideTip) v->btn_hideTip->GetGameObject().SetActive(true);
    const BattleTaskPo* row = TaskRow(slot.taskId);
    RoleInfoProxy* role = Role();
    if (!row || !role) return;
    const std::string& desc = BandAwardDesc(*row, role->roleBaseInfo().level);
    if (desc.empty()) return;
    std::int32_t n = slot.index;
    float y = -240;
    // The offered page counts slots from 0, so one is added to reach the 1 to 3 used below, and
    // the tip sits at another height. Offered slot 1 gives n = 2 and the position 140, -158.
    if (!v->gb_AlreadyGetTask || !v->gb_AlreadyGetTask->ActiveSelf()) {
        n = slot.index + 1;
        y = -158;
    }
    // Stays at the origin if n is outside 1 to 3.
    glm::vec3 at{0, 0, 0};
    if (n == 1) at = {-66, y, 0};
    if (n == 2) at = {140, y, 0};
    if (n == 3) at = {340, y, 0};
    if (v->gb_tip) v->gb_tip->GetTransform().SetLocalPosition(at);
    // Must come before the background is sized, because the preferred height is that of the text
    // now set.
    SetTextOf(v->txt_tip, desc);
    if (!v->img_tip_bg) return;
    if (auto* rect = v->img_tip_bg->GetGameObject().GetComponent<host::RectTransform>())
        rect->SetSizeDelta({kTipWidth, (v->txt_tip ? v->txt_tip->PreferredHeight() : 0) + kTipPadding});
}
