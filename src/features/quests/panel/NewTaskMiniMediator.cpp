/*
 * Runs the task and team side panel of the main screen. Notifications arrive through the interest
 * table; their handlers rebuild the task list, start granted tasks and redraw the team page. Bind
 * must have set m_View before anything can be drawn. A granted task is queued, waits out cutscenes
 * and battle in a coroutine, has its mode tab selected, and is then started and scrolled to.
 * Coroutines and widget callbacks look the mediator up again through Live() when they run. Two
 * containers of the task proxy carry state between calls: the queue of newly gained tasks and the
 * stack of interrupted automatic ones.
 */
#include "features/quests/panel/NewTaskMiniMediator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text/FloatingTip.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/ChatType.h"
#include "core/records/NewTaskPo.h"
#include "core/wire/ByteArray.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatVO.h"
#include "features/quests/TaskMessage.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/model/SimulationTaskVO.h"
#include "features/quests/model/TaskParams.h"
#include "features/quests/panel/NewTaskMiniPanel.h"
#include "features/quests/panel/TaskListEntry.h"
#include "features/quests/panel/TaskPanelSeams.h"
#include "features/team/mini/GroupInfoItem.h"
#include "features/team/mini/TeamContentMiniPanel.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/model/TeamSVO.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/MultiSizeVerticalListRender.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/toggle/ToggleContainer.h"
#include "util/kit/KitLiteSeams.h"
#include "util/sound/SoundUtil.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// Parameter with the highest hero level at which SetMainLineNewTaskEffect still marks a new task;
// when it has no value there is no limit.
constexpr std::int32_t kParamMainGainLevel = 145;
// Parameter listing the task types that LocateCurrentTask does not scroll to.
constexpr std::int32_t kParamNoLocateTypes = 382;
constexpr std::int32_t kRumorSystem = 5312;
constexpr std::int32_t kTeamPlatMain = 0;
constexpr std::int32_t kTeamPlatSelf = 3;
constexpr std::int32_t kApplyListTeam = 1;
constexpr std::int32_t kTeamChatPage = 2;

const NewTaskPo* RowOf(std::int32_t id) { return StaticDataManager::Instance().GetStaticData<NewTaskPo>(id); }

// For callbacks and coroutines, which may run after the mediator has been unregistered: the result
// has to be tested for null at each use.
NewTaskMiniMediator* Live() { return host::Registered<NewTaskMiniMediator>(); }

// A missing scene or hero gives false as well, so StartTaskLater goes on waiting instead of
// starting a task without a hero.
bool HeroOutOfBattle() {
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    return hero && hero->BattleFinish();
}

// Takes the stack by value because a std::stack can be searched only by popping it; the caller's
// stack stays whole.
bool Stacked(std::stack<std::int32_t> stack, std::int32_t id) {
    for (; !stack.empty(); stack.pop())
        if (stack.top() == id) return true;
    return false;
}

// The groom or bride of a running wedding parade, who is told so.
bool Parading() { return KitLiteSeams::Instance().isMarryMajorCharacterDemenstrationCheck(true); }

// Find may give nothing; a task without an executor counts as not automatic.
bool AutoExecuting(std::int32_t id) {
    const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::Find(id);
    return executor && executor->IsAutoExec();
}

// The sect errands (activity 5101) the server reports open: none is started when no round is
// counted yet and the hero's level passes parameter 463; after each full round of ten, but the
// last, the player is told and the task waits (kept for later when it runs by itself).
bool SectTaskMayStart(std::int32_t taskId) {
    constexpr std::int32_t kSectErrands = 5101;
    constexpr std::int32_t kParamSectLevel = 463;
    QOVActivityProxy* activities = QOVActivityProxy::Current();
    const ActivityVO* errands = activities ? activities->getActivityVO(kSectErrands) : nullptr;
    // Without activity data, or while the server has the activity closed, no limit applies and the
    // task may start.
    if (!errands || !errands->openStateByServer) return true;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    // Holds back just the first errand. With the parameter at 50, a hero of level 60 and num 0 is
    // refused; with num 1 the same hero goes on to the round check. A missing role or parameter
    // counts as 0.
    if (errands->num == 0 && level > TaskParams::Int(kParamSectLevel).value_or(0)) return false;
    if (!errands->IsShiMenInterputState()) return true;
    FloatingTip::Show("您已经完成了一轮师门任务");
    NewTaskProxy* tasks = NewTaskProxy::Current();
    // OnResumeTaskAutoExec takes the task up again from this stack. A task the player runs by hand
    // is not kept, so he has to start it himself.
    if (tasks && AutoExecuting(taskId)) tasks->StackNewTaskAutoExecInterruptByStory.push(taskId);
    return false;
}

}  // namespace

// The proxies are looked up once, here. The facade or a proxy may be missing, so the methods test
// the pointers before they use them.
NewTaskMiniMediator::NewTaskMiniMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) {
        m_NewTaskProxy = facade->RetrieveProxy<NewTaskProxy>("NewTaskProxy");
        m_TeamProxy = facade->RetrieveProxy<TeamProxy>("TeamProxy");
        m_RoleInfoProxy = facade->RetrieveProxy<RoleInfoProxy>("RoleInfoProxy");
    }
}

// The raid group's application notices go to OnTeamChanged, which refreshes the group line's red
// point. OnApplyListChanged does that too, but also sets the team's own red point and notify
// message, which depend on team applicants alone.
host::InterestTable<NewTaskMiniMediator> NewTaskMiniMediator::Interests() {
    return {
        {N::UI_SHOW_NEWTASKMINIBOX, &NewTaskMiniMediator::OnShowMiniBox},
        {N::UPDATA_NEWUNSUMBITEDTASKLISTS, &NewTaskMiniMediator::OnTaskListChanged},
        {N::ONRESPONSE_PERSONLUCK_FORTUNE, &NewTaskMiniMediator::OnTaskListChanged},
        {N::ADD_ONE_NEWTASK, &NewTaskMiniMediator::OnAddOneNewTask},
        {N::RESUME_TASK_AUTOEXEC, &NewTaskMiniMediator::OnResumeTaskAutoExec},
        {N::UI_CHANGE_NEWTASKTOGGLEINDEX, &NewTaskMiniMediator::OnChangeToggleIndex},
        {N::CHANGE_NEWTASKPANEL_SHOW_HIDE, &NewTaskMiniMediator::OnShowHide},
        {N::CLEAR_ALL_TASKS, &NewTaskMiniMediator::OnClearAllTasks},
        {N::RESPONSE_GET_TEAMLIST, &NewTaskMiniMediator::OnTeamChanged},
        {N::OnUpdateMyTeamSVO, &NewTaskMiniMediator::OnTeamChanged},
        {N::RESPONSE_LEAVE_TEAM, &NewTaskMiniMediator::OnTeamChanged},
        {N::RESPONSE_GET_GROUPSLIST, &NewTaskMiniMediator::OnTeamChanged},
        {N::OnUpdateMyGroupSVO, &NewTaskMiniMediator::OnTeamChanged},
        {N::RESPONSE_LEAVE_GROUP, &NewTaskMiniMediator::OnTeamChanged},
        {N::UPDATE_APPLYLISTSTATE, &NewTaskMiniMediator::OnApplyListChanged},
        {N::RESPONSE_TEAM_APPLY_LIST, &NewTaskMiniMediator::OnApplyListChanged},
        {N::RESPONSE_GROUP_APPLY_LIST, &NewTaskMiniMediator::OnTeamChanged},
        {N::UPDATE_GROUP_APPLYLISTSTATE, &NewTaskMiniMediator::OnTeamChanged},
        {N::SYSTEM_OPEN_TRIGGER, &NewTaskMiniMediator::OnSystemOpen},
        {N::CHAT_NEW_CHAT_RECEIVE, &NewTaskMiniMediator::OnNewChat},
        {N::ROLE_FOCUS_ON_SELF, &NewTaskMiniMediator::OnRoleFocusOnSelf},
    };
}

// Binding.

void NewTaskMiniMediator::OnShowMiniBox(const host::Notification& n) {
    // A repeated notice while a view is bound is dropped: Bind adds listeners to the toggles, and
    // a second run would add them twice.
    if (m_View) return;
    const auto* body = n.BodyAs<host::Handle<host::Component>>();
    // The body may be missing or hold another kind of component; the cast then gives null and
    // nothing is bound.
    auto* view = body ? dynamic_cast<NewTaskMiniPanel*>(body->Get()) : nullptr;
    if (!view) return;
    Bind(*view);
}

// m_View is set first because the list update and the callbacks read the panel from it and do
// nothing without it.
void NewTaskMiniMediator::Bind(NewTaskMiniPanel& view) {
    m_View = &view;
    // A newly bound panel reports its list even when the text equals the last line told for an
    // earlier panel.
    m_LastSaid.clear();
    host::UserLines::Say("task panel: shown on the main screen");
    if (ToggleContainer* tabs = view.m_ToggleContainer.Get())
        tabs->OnClick = [](host::GameObject* tab) {
            if (NewTaskMiniMediator* self = Live()) self->OnTabClick(tab);
        };
    const std::pair<host::Toggle*, TaskMode> modes[] = {{view.m_Tog1.Get(), TaskMode::Common},
                                                        {view.m_Tog2.Get(), TaskMode::Upgrade},
                                                        {view.m_Tog4.Get(), TaskMode::Exploration}};
    for (const auto& [toggle, mode] : modes) {
        if (!toggle) continue;
        const std::int32_t value = static_cast<std::int32_t>(mode);
        toggle->onValueChanged.AddListener([value](bool on) {
            if (NewTaskMiniMediator* self = Live()) self->OnModeToggle(value, on);
        });
    }
    BindTeamOperations(view);
    if (NewTaskContentMini* content = view.m_TaskContent.Get()) content->UpdateSystemOpen();
    // Set silently: the listeners are already attached, and a normal change would run OnModeToggle
    // and build the list once more than the call below does.
    if (host::Toggle* common = view.m_Tog1.Get()) common->SetIsOnWithoutNotify(true);
    view.UpdateTaskModeTabText();
    UpdateTriggerTaskInfos();
    if (m_TeamProxy) m_TeamProxy->RequestAllTeamList();
    // The raid-group list asks with the same "all" value as the team list.
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_GROUP_LIST).WriteInt(-1));
    TaskPanelSeams::Instance().requestUnLockInfo();
    // OnAddOneNewTask fills the queue even without a panel, so tasks gained before this moment may
    // be waiting here for their mark.
    SetMainLineNewTaskEffect();
}

// The list.

void NewTaskMiniMediator::OnTaskListChanged() {
    if (m_View) UpdateTriggerTaskInfos();
}

// Rebuilds the whole list for the panel's current mode. With the view, the list widget or the
// proxy missing it changes nothing.
void NewTaskMiniMediator::UpdateTriggerTaskInfos() {
    NewTaskMiniPanel* view = m_View.Get();
    MultiSizeVerticalListRender* list = view ? view->m_MultiList.Get() : nullptr;
    if (!list || !m_NewTaskProxy) return;
    MultiSizeVerticalListRender::Records records;
    std::string said;
    for (IQuestTask* task : m_NewTaskProxy->GetInteractiveTasks(view->m_TaskMode, true)) {
        const NewTaskPo* po = task->GetNewTaskPo();
        // Tasks without a table row, or with isShowTask at 0 or below, stay in the model but get
        // no list row.
        if (!po || po->isShowTask <= 0) continue;
        records.push_back(std::make_shared<TaskListEntry>(task->GetID(), task->GetRenderCacheVars(),
                                                          task->GetRenderGoName()));
        said += (said.empty() ? "" : ", ") + po->name + " (" + task->GetRenderGoName() + ")";
    }
    if (records.empty() && view->m_TaskMode == TaskMode::Exploration &&
        SharedFactsSeams::SystemOpen(kRumorSystem)) {
        SimulationTaskVO& rumor = Message::TaskMessage::CreateSimulationRumorTask();
        records.push_back(std::make_shared<TaskListEntry>(rumor.GetID(), rumor.GetRenderCacheVars(),
                                                          rumor.GetRenderGoName()));
        said = rumor.GetRenderGoName();
    }
    const MultiSizeCellPoolSeams& pool = MultiSizeCellPoolSeams::Instance();
    // Cells are taken from the pool, so rows need both of its functions; an empty list can be set
    // without them. Checking before SetDataProvider leaves the present rows untouched on failure.
    if (!records.empty() && (!pool.Get.Filled() || !pool.Put.Filled()))
        return host::Log::Error("task panel: no object pool for its cells");
    try {
        list->SetDataProvider(std::move(records));
    } catch (const std::exception& error) {
        return host::Log::Error(std::string("task panel: ") + error.what());
    }
    // The records were moved into the list, so the count is read back from there. An empty list
    // ends in "0 tasks" with no colon; otherwise the names follow, as "2 tasks: A (x), B (y)".
    const std::string line =
        "task panel: mode " + std::to_string(static_cast<std::int32_t>(view->m_TaskMode)) + ", " +
        std::to_string(list->GetDataProvider().size()) + " tasks" + (said.empty() ? "" : ": " + said);
    // Change notices can come without altering the list, so a line equal to the last one is not
    // told again.
    if (line == m_LastSaid) return;
    m_LastSaid = line;
    host::UserLines::Say(line);
}

void NewTaskMiniMediator::OnClearAllTasks() {
    if (m_View) ClearAllTaskInfos();
}

void NewTaskMiniMediator::ClearAllTaskInfos() {
    NewTaskMiniPanel* view = m_View.Get();
    MultiSizeVerticalListRender* list = view ? view->m_MultiList.Get() : nullptr;
    if (!list) return;
    try {
        list->SetDataProvider({});
    } catch (const std::exception& error) {
        return host::Log::Error(std::string("task panel: ") + error.what());
    }
    // The reconnect check clears the list every second while the server is away: the user is told
    // when the list becomes empty, not each time it is emptied again.
    const std::string line = "task panel: the task list is empty";
    // m_LastSaid is shared with UpdateTriggerTaskInfos: once a rebuild has told its own line, the
    // next clearing is reported again.
    if (line == m_LastSaid) return;
    m_LastSaid = line;
    host::UserLines::Say(line);
}

// A granted task.

void NewTaskMiniMediator::OnAddOneNewTask(std::int32_t taskId) {
    if (m_NewTaskProxy) {
        // Works on a copy, since a std::queue can be read through only by popping it. The search
        // keeps an id from being queued twice.
        std::queue<std::int32_t> queue = m_NewTaskProxy->QueueNewMainTaskGain;
        bool queued = false;
        for (; !queue.empty(); queue.pop()) queued = queued || queue.front() == taskId;
        // Tasks of any type are queued; SetMainLineNewTaskEffect sorts out the others when it
        // takes them off.
        if (!queued) m_NewTaskProxy->QueueNewMainTaskGain.push(taskId);
    }
    // Without a panel the task is just queued for its mark and is not started.
    if (m_View) GainOneNewTask(taskId);
}

// Decides by type whether a granted task starts by itself. A Shi task has to pass
// SectTaskMayStart, which may show a tip and stack the task; a WuZhengRing task is not started
// from here; a XuanShang task is announced first and then started like the rest.
void NewTaskMiniMediator::GainOneNewTask(std::int32_t taskID) {
    const NewTaskPo* row = RowOf(taskID);
    if (!row) return host::Log::Error("Task null" + std::to_string(taskID));
    if (row->taskType == static_cast<std::int32_t>(TaskType::Shi) && !SectTaskMayStart(taskID)) return;
    if (row->taskType == static_cast<std::int32_t>(TaskType::WuZhengRing)) return;
    if (row->taskType == static_cast<std::int32_t>(TaskType::XuanShang)) {
        FloatingTip::Show(TextFormat::FormatPositional("成功领取{0}任务！", {row->name}));
    }
    StartQuestRoutine(StartTaskLater(taskID));
}

// The id is passed by value because the coroutine goes on after its caller has returned. After a
// wait the mediator is looked up anew, as it may have gone in the meantime.
host::Task NewTaskMiniMediator::StartTaskLater(std::int32_t taskId) {
    while (SharedFactsSeams::PlayingCG()) {
        NewTaskMiniMediator* self = Live();
        // This loop polls every 0.1 seconds, about 50 times in a five-second cutscene. The Stacked
        // test keeps the same task from being pushed on each of those rounds.
        if (self && self->m_NewTaskProxy && AutoExecuting(taskId) &&
            !Stacked(self->m_NewTaskProxy->StackNewTaskAutoExecInterruptByStory, taskId))
            self->m_NewTaskProxy->StackNewTaskAutoExecInterruptByStory.push(taskId);
        co_await host::WaitForSeconds{0.1};
    }
    while (!HeroOutOfBattle()) co_await host::WaitForSeconds{0.5};
    co_await host::WaitForSeconds{0.1};
    NewTaskMiniMediator* self = Live();
    // False means that the mediator has gone or the task has no table row; the task is then not
    // started.
    if (!self || !self->SetTaskModeTabSelect(taskId)) co_return;
    co_await host::WaitForSeconds{0.4};
    if (NewTaskMiniMediator* now = Live()) now->DOTask(taskId);
}

// The result tells whether the task has a table row, not whether a tab changed: a hidden task, or
// a call without a panel, still gives true and the start goes on.
bool NewTaskMiniMediator::SetTaskModeTabSelect(std::int32_t id) {
    const NewTaskPo* row = RowOf(id);
    if (!row) {
        host::Log::Error("config task error " + std::to_string(id));
        return false;
    }
    NewTaskMiniPanel* view = m_View.Get();
    if (view && row->isShowTask > 0)
        if (host::Toggle* toggle = view->GetToggleTabByTaskMode(static_cast<TaskMode>(row->taskMode)))
            toggle->SetIsOn(true);
    return true;
}

// Locating comes last: SetMainLineNewTaskEffect can cause the list to be rebuilt, and the scroll
// needs a record the list holds now.
void NewTaskMiniMediator::DOTask(std::int32_t taskId) {
    SetAutoTaskImpl(taskId);
    SetMainLineNewTaskEffect();
    LocateCurrentTask(taskId);
}

void NewTaskMiniMediator::SetAutoTaskImpl(std::int32_t taskID) {
    // Done before the new executor is fetched, so the earlier automatic run is reset even when the
    // fetch below fails.
    NewTaskFinishCondi::ResetActiveCondiAutoExec();
    std::shared_ptr<NewTaskFinishCondi> executor;
    try {
        executor = NewTaskFinishCondi::Get(taskID);
    } catch (const std::exception& error) {
        return host::Log::Error(std::string("task panel: ") + error.what());
    }
    // The flag is set and then read back. If the executor does not report itself automatic, or the
    // model no longer holds the task, the flag is taken back and nothing starts.
    executor->UpdateAutoExec(true);
    IQuestTask* task = m_NewTaskProxy ? m_NewTaskProxy->GetITriggerTask(taskID) : nullptr;
    if (executor->IsAutoExec() && task) {
        const NewTaskPo* row = task->GetNewTaskPo();
        host::UserLines::Say("task panel: starts " + (row ? row->name : std::to_string(taskID)) +
                             " by itself");
        m_NewTaskProxy->StartTriggerTaskItemImpl(*task, true);
    } else {
        executor->UpdateAutoExec(false);
    }
}

void NewTaskMiniMediator::LocateCurrentTask(std::int32_t taskID) {
    NewTaskMiniPanel* view = m_View.Get();
    MultiSizeVerticalListRender* list = view ? view->m_MultiList.Get() : nullptr;
    if (!list) return;
    // Types are compared as text: type 5 becomes "5", which matches the entry "5" but not "15" or
    // "05". A task without a table row is compared as "0".
    const std::vector<std::string> skipped = TaskParams::Entries(kParamNoLocateTypes);
    for (const auto& record : list->GetDataProvider()) {
        const auto* entry = dynamic_cast<const TaskListEntry*>(record.get());
        if (!entry || entry->TaskID() != taskID) continue;
        const NewTaskPo* row = RowOf(taskID);
        const std::string type = std::to_string(row ? row->taskType : 0);
        if (std::find(skipped.begin(), skipped.end(), type) != skipped.end()) continue;
        list->MoveToData(record);
        return;
    }
}

// Gives the new-task mark to at most one task per call. Ids that are not main-line tasks held by
// the model are dropped on the way: with 7 (another type), 9 (main line, held) and 12 queued, 7 is
// dropped, 9 is marked and 12 waits for the next call.
void NewTaskMiniMediator::SetMainLineNewTaskEffect() {
    if (!m_NewTaskProxy || !m_RoleInfoProxy) return;
    const std::int32_t level = m_RoleInfoProxy->roleBaseInfo().level;
    const std::optional<std::int32_t> limit = TaskParams::Int(kParamMainGainLevel);
    // A reference, unlike the copy in OnAddOneNewTask: the pops below have to change the proxy's
    // own queue.
    std::queue<std::int32_t>& queue = m_NewTaskProxy->QueueNewMainTaskGain;
    while (true) {
        // A hero exactly at the limit still gets the mark. Above it the queue is left as it is.
        if ((limit && level > *limit) || queue.empty()) return;
        const std::int32_t id = queue.front();
        queue.pop();
        const NewTaskPo* row = RowOf(id);
        if (row && row->taskType == static_cast<std::int32_t>(TaskType::MainLine) &&
            m_NewTaskProxy->GetITriggerTask(id)) {
            if (const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::Find(id)) {
                executor->SetGainNewEffectState(true);
            } else {
                // Get can throw where Find just gives null. The error is logged and the list
                // notice below is still sent.
                try {
                    NewTaskFinishCondi::Get(id)->SetGainNewEffectState(true);
                } catch (const std::exception& error) {
                    host::Log::Error(std::string("task panel: ") + error.what());
                }
            }
            // Comes back to this mediator as OnTaskListChanged, which rebuilds the list with the
            // new mark.
            NotifyFacade(N::UPDATA_NEWUNSUMBITEDTASKLISTS);
            return;
        }
    }
}

// Resumes the task interrupted last and forgets the others: with 3, 5 and 8 stacked and 8 on top,
// 8 runs again while 3 and 5 are dropped. Without a panel the stack is kept for a later notice.
void NewTaskMiniMediator::OnResumeTaskAutoExec() {
    if (!m_View || !m_NewTaskProxy) return;
    std::stack<std::int32_t>& stack = m_NewTaskProxy->StackNewTaskAutoExecInterruptByStory;
    if (stack.empty()) return;
    // The id is copied before the stack is cleared, as top() refers into it. Clearing before the
    // start keeps anything that is pushed while the task starts.
    const std::int32_t id = stack.top();
    stack = {};
    SetAutoTaskImpl(id);
}

// Tabs, modes and folding.

void NewTaskMiniMediator::OnChangeToggleIndex(std::int32_t index) {
    NewTaskMiniPanel* view = m_View.Get();
    ToggleContainer* tabs = view ? view->m_ToggleContainer.Get() : nullptr;
    if (tabs && tabs->GetSelectIndex() != index) tabs->SetSelectIndex(index);
}

void NewTaskMiniMediator::OnShowHide(bool show) {
    if (NewTaskMiniPanel* view = m_View.Get()) view->ChangeMiniPanelShowOrHide(show);
}

void NewTaskMiniMediator::OnModeToggle(std::int32_t mode, bool on) {
    NewTaskMiniPanel* view = m_View.Get();
    // The toggles switched off at the end of this method report here too, with on false; stopping
    // them here keeps them from changing the mode or rebuilding the list.
    if (!view || !on) return;
    // Has to come before the three steps below, which all work from the panel's mode.
    view->m_TaskMode = static_cast<TaskMode>(mode);
    UpdateTriggerTaskInfos();
    view->UpdateTaskModeTabText();
    for (host::Toggle* other : {view->m_Tog1.Get(), view->m_Tog2.Get(), view->m_Tog4.Get()})
        if (other && other != view->GetToggleTabByTaskMode(view->m_TaskMode)) other->SetIsOn(false);
}

void NewTaskMiniMediator::UpdateTaskModeTabText() {
    if (NewTaskMiniPanel* view = m_View.Get()) view->UpdateTaskModeTabText();
}

void NewTaskMiniMediator::OnTabClick(host::GameObject* tab) {
    NewTaskMiniPanel* view = m_View.Get();
    ToggleContainer* tabs = view ? view->m_ToggleContainer.Get() : nullptr;
    if (!tabs) return;
    SoundUtil::PlayUIDefaultSound();
    // During the parade a click still makes its sound but has no further effect.
    if (Parading()) return;
    const std::int32_t index = tabs->GetToggleIndex(tab);
    // True for a click on the tab that is already selected, which opens the full window instead of
    // just showing the page. This relies on the container calling OnClick before it moves its own
    // index.
    const bool again = index == tabs->GetSelectIndex();
    if (index == 1) {
        UpdateTeamContentState();
        if (!again) return;
        // The lambda must not capture anything: captures would live in the temporary lambda
        // object, which is gone once this statement ends, while the coroutine is still waiting.
        // The team is therefore read through Live() after the wait, as it stands then.
        StartQuestRoutine([]() -> host::Task {
            co_await host::WaitForSeconds{0.3};
            NewTaskMiniMediator* self = Live();
            TeamProxy* team = self ? self->m_TeamProxy : nullptr;
            if (team && team->HasMyTeam()) {
                NotifyFacade(N::OPEN_TEAMPLATPANEL, kTeamPlatSelf);
                // The captain's or member's own team page opens first and the application list
                // follows it when somebody has applied.
                if (!team->GetApplyPlayers().empty())
                    NotifyFacade(N::OPEN_TEAMAPPLYLISTPANEL, kApplyListTeam);
            } else {
                NotifyFacade(N::OPEN_TEAMPLATPANEL, kTeamPlatMain);
            }
        }());
    } else if (index == 0 && again) {
        NotifyFacade(N::OPEN_TASKPANEL);
    }
}

// The team tab.

void NewTaskMiniMediator::OnTeamChanged() {
    if (!m_View) return;
    // The label shows the number of members, such as "3", and is blank without a team.
    if (host::Text* label = m_View->m_TxtTeam.Get())
        label->text = m_TeamProxy && m_TeamProxy->HasMyTeam()
                          ? std::to_string(m_TeamProxy->GetMyTeam()->Members.size())
                          : std::string();
    // The page is drawn before the red point is set, because UpdateGroupRedPoint looks for an
    // existing panel and gives up when there is none.
    UpdateTeamContentState();
    UpdateGroupRedPoint();
}

void NewTaskMiniMediator::UpdateGroupRedPoint() {
    NewTaskMiniPanel* view = m_View.Get();
    host::GameObject* content = view ? view->m_GoTeamContent.Get() : nullptr;
    TeamContentMiniPanel* panel = content ? TeamContentMiniPanel::On(*content) : nullptr;
    GroupInfoItem* line = panel ? panel->m_GoGroupInfo : nullptr;
    if (!line || !line->m_GoRedPoint) return;
    // The conditional yields a temporary, which the reference keeps alive to the end of the
    // method.
    const TeamProxy::Team& group = m_TeamProxy ? m_TeamProxy->GetMyGroup() : nullptr;
    // Shown to the group's captain while applications wait. Testing the group first also covers a
    // missing proxy, as the group is then null.
    line->m_GoRedPoint->SetActive(group && group->IsCaptainOfTeam() &&
                                  !m_TeamProxy->GetGroupApplyPlayers().empty());
}

// The operation row of the team page: leave and chat need the player among his team's members,
// the two follow buttons only a team.
void NewTaskMiniMediator::BindTeamOperations(NewTaskMiniPanel& view) {
    host::GameObject* content = view.m_GoTeamContent.Get();
    if (!content) return;
    host::GameObject* row = TeamContentMiniPanel::DrawOn(*content).m_TeamOperItem;
    if (!row) return;
    // The team is looked up at the click, not at binding, so the buttons bound once here act on
    // whatever team the player has by then. Without a team a click does nothing.
    const auto bind = [row](const char* name, std::function<void(TeamProxy&, const TeamSVO&)> act) {
        PointerClickListener::Bind(host::Handle<host::Button>(&screen_parts::Part<host::Button>(*row, name)),
                                   nullptr, [act = std::move(act)] {
                                       NewTaskMiniMediator* self = Live();
                                       TeamProxy* team = self ? self->m_TeamProxy : nullptr;
                                       if (team && team->HasMyTeam()) act(*team, *team->GetMyTeam());
                                   });
    };
    bind("m_BtnExit", [](TeamProxy& team, const TeamSVO& mine) {
        if (const TeamProxy::Member self = mine.GetSelfMember())
            team.RequestLeaveTeam(mine.ID, self->RoleID, false);
    });
    bind("m_BtnChat", [](TeamProxy&, const TeamSVO& mine) {
        ChatProxy* chat = ChatProxy::Current();
        if (chat && mine.GetSelfMember()) chat->openChatAndChatExtend(kTeamChatPage);
    });
    bind("m_BtnCallFollow",
         [](TeamProxy& team, const TeamSVO& mine) { team.RequestTeamInviteFollow(mine.ID); });
    bind("m_BtnFollowing", [](TeamProxy& team, const TeamSVO& mine) {
        const TeamProxy::Member self = mine.GetSelfMember();
        // Works as a switch: a player who follows now sends 0 and one who does not sends 1. A
        // player not found among the members also sends 1.
        team.RequestTeamAcceptFollow(self && self->IsFollow ? 0 : 1, mine.ID);
    });
}

void NewTaskMiniMediator::OnApplyListChanged() {
    // Refreshes the label, the page and the group's red point first; it returns by itself when
    // there is no panel.
    OnTeamChanged();
    QOVActivityProxy* activities = QOVActivityProxy::Current();
    if (!m_View || !activities) return;
    constexpr std::int32_t kTeamMessage = static_cast<std::int32_t>(NotifyMessageType::Team);
    // All three must hold: a captain with two applicants gets the red point, an ordinary member of
    // the same team does not. The notify message below follows the same value, so both appear and
    // vanish together.
    const bool captainWithApplicants = m_TeamProxy && m_TeamProxy->HasMyTeam() &&
                                       m_TeamProxy->GetMyTeam()->IsCaptainOfTeam() &&
                                       !m_TeamProxy->GetApplyPlayers().empty();
    if (host::GameObject* red = m_View->m_GoRedPointTeam.Get()) red->SetActive(captainWithApplicants);
    if (captainWithApplicants)
        activities->addNotifyMessageByType(kTeamMessage, 0);
    else
        activities->clearNotifyMessage(kTeamMessage, 0);
}

void NewTaskMiniMediator::UpdateTeamContentState() {
    NewTaskMiniPanel* view = m_View.Get();
    host::GameObject* content = view ? view->m_GoTeamContent.Get() : nullptr;
    if (content) TeamContentMiniPanel::DrawOn(*content);
}

// A team-channel line of a member shows as a bubble on his row.
void NewTaskMiniMediator::OnNewChat(const ChatVO* vo) {
    NewTaskMiniPanel* view = m_View.Get();
    host::GameObject* content = view ? view->m_GoTeamContent.Get() : nullptr;
    TeamContentMiniPanel* panel = content ? TeamContentMiniPanel::On(*content) : nullptr;
    // Uses the panel that is already there and does not draw one for a chat line, so a line
    // arriving without a panel shows no bubble.
    if (!vo || !panel || vo->channelId != ChatType::CHAT_TYPE_CHANNEL_TEAM) return;
    if (m_TeamProxy && m_TeamProxy->IsInMyTeam(vo->senderId)) panel->SetMemberChat(vo->senderId, vo->message);
}

void NewTaskMiniMediator::OnRoleFocusOnSelf() {
    NewTaskMiniPanel* view = m_View.Get();
    host::GameObject* content = view ? view->m_GoTeamContent.Get() : nullptr;
    // Without a panel on the team page the notice has no effect; none is made for it.
    if (TeamContentMiniPanel* panel = content ? TeamContentMiniPanel::On(*content) : nullptr)
        panel->OnClickTeamMiniMemberHandler(nullptr);
}

// The handler is not told which system opened, so it refreshes both the team page and the task
// page.
void NewTaskMiniMediator::OnSystemOpen() {
    if (!m_View) return;
    UpdateTeamContentState();
    if (NewTaskContentMini* content = m_View->m_TaskContent.Get()) content->UpdateSystemOpen();
}
