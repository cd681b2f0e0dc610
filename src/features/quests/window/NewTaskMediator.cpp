/*
 * Opens the task window and keeps its list, selection and details in step. OPEN_TASKPANEL loads
 * the view, OnViewLoaded binds its parts and taps and fills it through InitDataList, and the two
 * list-change notifications refill it for as long as m_View is set. The rows in m_Rows are the
 * same objects the list widget receives, so a selection is a flag on a row followed by a refresh.
 * SetPanelInfo records the selected row, which the go and give-up buttons act on later.
 */
#include "features/quests/window/NewTaskMediator.h"

#include <optional>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/NewTaskPo.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/model/TaskEnums.h"
#include "features/quests/window/ActiveTaskItemRenderer.h"
#include "features/quests/window/ActiveTaskVO.h"
#include "features/quests/window/NewTaskPanel.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/RoleSeams.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/sound/SoundUtil.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

namespace {

NewTaskMediator* LiveTask() { return host::Registered<NewTaskMediator>(); }

// The tap looks the mediator up when it fires instead of capturing it, so it does nothing if none
// is registered by then. The handler is assigned, not added, so binding the same button again at
// the next opening does not make one tap count twice.
void BindTap(host::Button* button, void (NewTaskMediator::*handler)()) {
    if (!button) return;
    PointerClickListener::Get(button->GetGameObject()).onClick = [handler](host::GameObject*) {
        if (NewTaskMediator* self = LiveTask()) (self->*handler)();
    };
}

// The task id stands in for the name when the static row is missing, so a log line still tells
// which task is meant.
std::string NameOf(const ActiveTaskVO& vo) {
    const NewTaskPo* row = vo.Row();
    return row ? row->name : std::to_string(vo.TaskId());
}

}  // namespace

NewTaskMediator::NewTaskMediator() : TableMediator(NAME) {
    // The proxy is looked up only here. Without a current facade the pointer stays null, and
    // InitDataList and OnCancelClick check for that.
    if (host::Facade* facade = host::Facade::Current())
        m_NewTaskProxy = facade->RetrieveProxy<NewTaskProxy>(NewTaskProxy::NAME);
    UIViewLoader::RegisterView<NewTaskPanel>(NewTaskPanel::kAssetName, {NewTaskPanel::kAssetName});
    host::Template::RegisterComponent(ActiveTaskItemRenderer::kType,
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.AddComponent<ActiveTaskItemRenderer>();
                                      });
}

host::InterestTable<NewTaskMediator> NewTaskMediator::Interests() {
    return {
        {N::OPEN_TASKPANEL, &NewTaskMediator::OnOpen},
        {N::UPDATA_NEWUNSUMBITEDTASKLISTS, &NewTaskMediator::OnTaskListChanged},
        {N::ONRESPONSE_PERSONLUCK_FORTUNE, &NewTaskMediator::OnTaskListChanged},
    };
}

void NewTaskMediator::OnOpen() {
    OpenScreenFor<NewTaskPanel>(&LiveTask, NewTaskPanel::kUIPath, {CanvasLayerOption::Game, true, true, false},
                                &NewTaskMediator::OnViewLoaded);
}

void NewTaskMediator::OnViewLoaded(NewTaskPanel& view) {
    m_View = &view;
    // BindParts has to come before AddUiEvent and InitDataList, which both use m_DynList without a
    // null check.
    view.BindParts();
    AddUiEvent();
    host::UserLines::Say(std::string("task window: ") + NewTaskPanel::kUIPath + " opens");
    InitDataList();
    NotifyFacade(N::OPEN_NAVIGATION, view.uiAssetName());
    SoundUtil::playUISound(SoundUtil::ui_sound_renwu, 1);
}

void NewTaskMediator::AddUiEvent() {
    NewTaskPanel* view = View();
    if (!view) return;
    view->m_DynList->InitRendererList(
        [](DynamicInfinityItem* item) {
            if (NewTaskMediator* self = LiveTask()) self->OnItemSelect(item);
        },
        nullptr);
    BindTap(view->m_BtnClose, &NewTaskMediator::ClosePanel);
    BindTap(view->m_BtnCancel, &NewTaskMediator::OnCancelClick);
    BindTap(view->m_BtnGo, &NewTaskMediator::OnGoClick);
}

void NewTaskMediator::OnTaskListChanged() {
    if (View()) InitDataList();
}

// Rebuilds the rows from the proxy and selects the first one, whatever was selected before. Tasks
// without a static row or with isShowTask of 0 or less are left out: of tasks A (isShowTask 0), B
// and C (both 1), the list holds B and C, and B is shown.
void NewTaskMediator::InitDataList() {
    NewTaskPanel* view = View();
    if (!view || !m_NewTaskProxy) return;
    auto rows = std::make_shared<ListRecords>();
    std::vector<std::shared_ptr<ActiveTaskVO>> made;
    std::string said;
    for (IQuestTask* task : m_NewTaskProxy->GetInteractiveTasks(TaskMode::All, true)) {
        const NewTaskPo* po = task->GetNewTaskPo();
        if (!po || po->isShowTask <= 0) continue;
        auto vo = std::make_shared<ActiveTaskVO>(*task);
        made.push_back(vo);
        rows->emplace_back(vo);
        said += (said.empty() ? "" : ", ") + po->name;
    }
    m_Rows = rows;
    if (made.empty()) {
        ClearPanelInfo();
    } else {
        // Marked before the rows go to the list below, so the list receives them with the
        // selection already set.
        made.front()->m_Select = true;
        SetPanelInfo(made.front());
    }
    if ((view = View())) view->m_DynList->SetDataProvider(rows);
    host::UserLines::Say("task window: " + std::to_string(made.size()) + " tasks" +
                         (said.empty() ? "" : ": " + said) +
                         (made.empty() ? "" : "; shows " + NameOf(*made.front())));
}

void NewTaskMediator::OnItemSelect(DynamicInfinityItem* item) {
    if (!item || !m_Rows) return;
    if (item->GetData().IsNone()) return;
    const std::shared_ptr<ActiveTaskVO> vo = item->DataIf<ActiveTaskVO>();
    // An empty cell was let go quietly above; a cell with data of another type is an error, and
    // the selection stays as it was.
    if (!vo) return host::Log::Error("task window: a cell of its list holds no task row");
    SetPanelInfo(vo);
    // Pointers are compared, not task ids, so the tapped row is marked and the mark is taken from
    // the others. This has to happen before RefreshDataProvider, which would otherwise redraw the
    // old flags.
    for (const ListRecord& record : *m_Rows)
        if (const auto row = record.As<ActiveTaskVO>()) row->m_Select = row == vo;
    if (NewTaskPanel* view = View()) view->m_DynList->RefreshDataProvider();
    host::UserLines::Say("task window: shows " + NameOf(*vo));
}

// The selection is stored even when no view is open, and it must be stored before SetReward, which
// reads it from the member. A task without a static row still becomes the selection, but with
// empty texts, no rewards and a hidden give-up button.
void NewTaskMediator::SetPanelInfo(const std::shared_ptr<ActiveTaskVO>& vo) {
    m_CurrentSelectTaskVO = vo;
    NewTaskPanel* view = View();
    if (!view || !vo) return;
    const NewTaskPo* row = vo->Row();
    view->m_BtnGo->interactable = true;
    view->m_BtnCancel->interactable = true;
    view->m_BtnCancel->GetGameObject().SetActive(row && row->canGiveUp == 1);
    view->m_TxtName->SetMarkup(host::Markup::Own(row ? KitLite::ParseColorString(row->name) : std::string()));
    view->m_TxtDesc->SetMarkup(
        host::Markup::Own(row ? KitLite::ParseColorString(row->taskDesc) : std::string()));
    SetReward();
}

void NewTaskMediator::ClearPanelInfo() {
    m_CurrentSelectTaskVO.reset();
    NewTaskPanel* view = View();
    if (!view) return;
    view->m_TxtName->text.clear();
    view->m_TxtDesc->text.clear();
    view->m_GoRewardContainer->GetGameObject().SetActive(false);
    view->m_BtnGo->interactable = false;
    view->m_BtnCancel->interactable = false;
}

// Spreads the ids in iconAwardID, separated by '|', over the fixed cells. With five cells and
// "11|12", cells 0 and 1 are drawn and cells 2 to 4 are hidden; a sixth id would not be shown.
void NewTaskMediator::SetReward() {
    NewTaskPanel* view = View();
    if (!view || !m_CurrentSelectTaskVO) return;
    const NewTaskPo* row = m_CurrentSelectTaskVO->Row();
    host::GameObject& area = view->m_GoRewardContainer->GetGameObject();
    if (!row || row->iconAwardID.empty()) {
        area.SetActive(false);
        return;
    }
    const std::vector<std::string> ids = StringUtil::Split(row->iconAwardID, '|');
    area.SetActive(true);
    const auto& draw = RoleSeams::Instance().UpdateItemCellView2;
    for (std::size_t i = 0; i < view->m_ItemCells.size(); ++i) {
        host::GameObject* cell = view->m_ItemCells[i];
        if (!cell) continue;
        if (i >= ids.size()) {
            cell->SetActive(false);
            continue;
        }
        const std::optional<std::int32_t> item = screen_parts::Integer(ids[i]);
        // A part that is no integer hides just its own cell, and the rewards after it keep their
        // places.
        if (!item) {
            host::Log::Error("task window: reward \"" + ids[i] + "\" of task " + std::to_string(row->id) +
                             " is no item id");
            cell->SetActive(false);
            continue;
        }
        cell->SetActive(true);
        draw(*cell, *item, 1, false);
    }
}

void NewTaskMediator::OnGoClick() {
    // The row can outlast the task it was made from. A null result here ends the tap with a log
    // line and leaves the window open.
    ITriggerTask* task = m_CurrentSelectTaskVO ? m_CurrentSelectTaskVO->TriggerTask() : nullptr;
    if (!task) return host::Log::Error("task window: go without a task that is still held");
    host::UserLines::Say("task window: goes to " + NameOf(*m_CurrentSelectTaskVO));
    KitLite::StartTriggerTaskItemImplByManuallyClick(*task);
    ClosePanel();
}

void NewTaskMediator::OnCancelClick() {
    ITriggerTask* task = m_CurrentSelectTaskVO ? m_CurrentSelectTaskVO->TriggerTask() : nullptr;
    if (!task || !m_NewTaskProxy)
        return host::Log::Error("task window: give up without a task that is still held");
    host::UserLines::Say("task window: gives up " + NameOf(*m_CurrentSelectTaskVO));
    // A Fortune task is dropped by a request of its own that takes no id; other types are deleted
    // by id. No row is removed here: the list changes when one of the list-change notifications
    // arrives.
    if (task->GetTaskType() == static_cast<std::int32_t>(TaskType::Fortune))
        m_NewTaskProxy->RequestDropPersonLuck();
    else
        m_NewTaskProxy->RequstTaskDel(task->GetID());
}

// A second call finds no view and returns, so CLOSE_NAVIGATION goes out once for each opening.
// Once m_View is cleared, OnTaskListChanged leaves the closing window alone.
void NewTaskMediator::ClosePanel() {
    NewTaskPanel* view = View();
    if (!view) return;
    const std::string name = view->uiAssetName();
    NotifyFacade(N::CLOSE_NAVIGATION, name);
    UIManager::HideUI(name, true, true);
    // The view is gone for the window's purposes while its hide animation still runs.
    m_View = {};
    host::UserLines::Say("task window: closes");
}
