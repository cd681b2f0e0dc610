/*
 * Keeps the client's copy of the player's quests, where screens, server messages and quest
 * executors meet. Requests go out through Send and leave the local list alone; answers come in
 * through the OnResponse methods, which update the state held here and notify the UI.
 * StartTriggerTaskItemImpl turns a task into action by handing it to its NewTaskFinishCondi
 * executor, and the Move2 methods step that executor. The task queries return raw pointers to
 * objects this class owns, so a result must not be kept across a server message or Reset.
 */
#include "features/quests/model/NewTaskProxy.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/log/DebugUtil.h"
#include "base/text/FloatingTip.h"
#include "base/text/LocalizationText.h"
#include "camera/story/StoryController.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewLinesPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/TeamPo.h"
#include "core/wire/ByteArray.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/TaskMessage.h"
#include "features/quests/TaskSeams.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/model/CampFightResultVO.h"
#include "features/quests/model/TaskParams.h"
#include "features/team/seams/TeamSeamFills.h"

#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/prefs/Prefs.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/CommonDynamicTips.h"
#include "ui/widget/CommonWidget.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

float UnscaledNow() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().unscaledTime) : 0.0f;
}

const RoleBaseInfoVO* RoleInfo() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

void Send(const ByteArray& message) { NetMgr::Instance().SendRequest(message); }

void SendId(std::int32_t command, std::int32_t id) {
    Send(wire::Outgoing(command, Message::TaskIdRequest{id}));
}

void SendEmpty(std::int32_t command) { Send(ByteArray(command)); }

// A missing scene, hero or state machine counts as not waiting, so that a task can still start.
bool HeroWaitsRevive() {
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    return hero && hero->fms && hero->fms->currentStatus() == CharacterStatusType::DIE;
}

std::int32_t CurrentSceneId() { return SceneController::curScenePo ? SceneController::curScenePo->id : 0; }

std::int32_t CurrentSceneType() {
    return SceneController::curScenePo ? SceneController::curScenePo->type : 0;
}

host::Task StartFirstOfType(TaskType type, float seconds) {
    // The proxy and its tasks are looked up after the wait, not before: the proxy may be gone by
    // then, and a task that arrived in the meantime is found. When several match, the first in
    // list order starts, with auto-execution on.
    co_await host::WaitForSeconds{seconds};
    NewTaskProxy* proxy = NewTaskProxy::Current();
    if (!proxy) co_return;
    const std::vector<IQuestTask*> tasks = proxy->GetITriggerTasksByTaskType(type);
    if (!tasks.empty()) proxy->StartTriggerTaskItemImpl(*tasks.front(), true);
}

}  // namespace

NewTaskProxy::NewTaskProxy()
    : host::Proxy(NAME), m_PersonLuckFortuneVO(std::make_unique<PersonLuckFortuneVO>()) {
    DataModelManager::RegisterDataModel(this);
}

NewTaskProxy::~NewTaskProxy() = default;

NewTaskProxy* NewTaskProxy::Current() { return host::Registered<NewTaskProxy>(); }

// Queries.

std::vector<IQuestTask*> NewTaskProxy::GetInteractiveTasks(TaskMode mode, bool needSort) const {
    // Status 1 is the filter for list tasks and the fortune task alike, and the fortune task goes
    // last. The pointers belong to m_TaskList and m_PersonLuckFortuneVO, so removing a task leaves
    // a kept pointer to it dangling.
    const auto set = static_cast<std::int32_t>(mode);
    std::vector<IQuestTask*> tasks;
    for (const auto& task : m_TaskList) {
        if (task->status == 1 && task->IsBelongToMode(set)) tasks.push_back(task.get());
    }
    if (m_PersonLuckFortuneVO->Status == 1 && m_PersonLuckFortuneVO->IsBelongToMode(set))
        tasks.push_back(m_PersonLuckFortuneVO.get());
    if (needSort) {
        // A lower GetPri() comes first, and the stable sort keeps list order among equals:
        // priorities 2, 1, 2 put the second task ahead and leave the other two in their order.
        std::stable_sort(tasks.begin(), tasks.end(),
                         [](const IQuestTask* a, const IQuestTask* b) { return a->GetPri() < b->GetPri(); });
    }
    return tasks;
}

// Finds a list task whatever its status, but not the fortune task; GetITriggerTask covers both and
// asks for status 1.
TaskVO* NewTaskProxy::GetTaskVO(std::int32_t id) const {
    for (const auto& task : m_TaskList) {
        if (task->GetID() == id) return task.get();
    }
    return nullptr;
}

IQuestTask* NewTaskProxy::GetITriggerTask(std::int32_t id) const {
    for (IQuestTask* task : GetInteractiveTasks(TaskMode::All, false)) {
        if (task->GetID() == id) return task;
    }
    return nullptr;
}

std::vector<IQuestTask*> NewTaskProxy::GetITriggerTasksByTaskType(TaskType type) const {
    std::vector<IQuestTask*> found;
    for (IQuestTask* task : GetInteractiveTasks(TaskMode::All, false)) {
        if (task->GetTaskType() == static_cast<std::int32_t>(type)) found.push_back(task);
    }
    return found;
}

std::vector<IQuestTask*> NewTaskProxy::GetITriggerTasksByTaskFinishCondi(TaskFinishCondi condi) const {
    std::vector<IQuestTask*> found;
    for (IQuestTask* task : GetInteractiveTasks(TaskMode::All, false)) {
        const NewTaskPo* row = task->GetNewTaskPo();
        if (row && row->taskCondition == static_cast<std::int32_t>(condi)) found.push_back(task);
    }
    return found;
}

std::vector<IQuestTask*> NewTaskProxy::GetITriggerTaskByHuoDongID(std::int32_t id) const {
    std::vector<IQuestTask*> found;
    for (IQuestTask* task : GetInteractiveTasks(TaskMode::All, false)) {
        const NewTaskPo* row = task->GetNewTaskPo();
        if (row && row->HuoDongID == id) found.push_back(task);
    }
    return found;
}

IQuestTask* NewTaskProxy::GetITriggerTaskByEndNpcID(std::int32_t npcId) const {
    for (IQuestTask* task : GetInteractiveTasks(TaskMode::All, false)) {
        const NewTaskPo* row = task->GetNewTaskPo();
        if (row && row->endNpcId == npcId) return task;
    }
    return nullptr;
}

IQuestTask* NewTaskProxy::GetITriggerTaskByCollectNpcID(std::int32_t npcId) const {
    for (IQuestTask* task : GetInteractiveTasks(TaskMode::All, false)) {
        const NewTaskPo* row = task->GetNewTaskPo();
        if (row && row->taskCondition == static_cast<std::int32_t>(TaskFinishCondi::Collect) &&
            row->para1 == npcId)
            return task;
    }
    return nullptr;
}

std::vector<IQuestTask*> NewTaskProxy::GetRumorTasks() const {
    std::vector<IQuestTask*> found;
    for (IQuestTask* task : GetInteractiveTasks(TaskMode::All, false)) {
        if (task->GetTaskType() == 21 || task->GetTaskType() == 22) found.push_back(task);
    }
    return found;
}

// Gives a task just in the scene named by tuning parameter 366; an unreadable parameter or another
// scene gives null. Of the main-line tasks, the first with a filled changeResource is taken.
IQuestTask* NewTaskProxy::GetCamouflageMainLineTask() const {
    const std::optional<std::int32_t> scene = TaskParams::Int(366);
    if (!scene || CurrentSceneId() != *scene) return nullptr;
    for (IQuestTask* task : GetITriggerTasksByTaskType(TaskType::MainLine)) {
        const NewTaskPo* row = task->GetNewTaskPo();
        if (row && !row->changeResource.empty()) return task;
    }
    return nullptr;
}

// Unlike the pointer queries this one throws for an unknown id, so callers must pass a held task
// or catch. A list task is found in whatever status, the fortune task with status 1 alone. The
// reference lives as long as the task does.
ITaskActionProcess& NewTaskProxy::GetITaskActionProcess(std::int32_t id) {
    if (TaskVO* task = GetTaskVO(id)) return *task;
    if (m_PersonLuckFortuneVO->Status == 1 && m_PersonLuckFortuneVO->GetID() == id)
        return *m_PersonLuckFortuneVO;
    throw std::runtime_error("任务行为进程有错误" + std::to_string(id));
}

const NewMonsterPo* NewTaskProxy::GetNpcDataByNpcID(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<NewMonsterPo>(id);
}

// Scans the whole table and returns pointers to its rows. No match throws std::runtime_error, so a
// returned list has at least one line. Rows with the same textOrder keep their table order.
std::vector<const NewLinesPo*> NewTaskProxy::GetNewLinesByEventID(std::int32_t eventID) {
    std::vector<const NewLinesPo*> lines;
    for (const NewLinesPo& row : StaticDataManager::Instance().GetStaticData<NewLinesPo>()) {
        if (row.eventId == eventID) lines.push_back(&row);
    }
    if (lines.empty())
        throw std::runtime_error("@策划检查对话配置 NewLinesPo is null eventID=" + std::to_string(eventID));
    std::stable_sort(lines.begin(), lines.end(),
                     [](const NewLinesPo* a, const NewLinesPo* b) { return a->textOrder < b->textOrder; });
    return lines;
}

namespace {

// The setting is kept per role: role 42 uses the key SubmitAutoState42. Without role info it goes
// under SubmitAutoState0.
std::string SubmitAutoKey() {
    const RoleBaseInfoVO* info = RoleInfo();
    return "SubmitAutoState" + std::to_string(info ? info->roleid : 0);
}

}  // namespace

bool NewTaskProxy::GetSubmitAutoState() const { return host::Prefs::GetInt(SubmitAutoKey(), 0) == 1; }

void NewTaskProxy::SetSubmitAutoState(bool on) { host::Prefs::SetInt(SubmitAutoKey(), on ? 1 : 0); }

// Task control.

void NewTaskProxy::StartTriggerTaskItemImpl(ITriggerTask& vo, bool autoExec) {
    // The checks run from the player to the task: a dead hero, a missing guild or a task still to
    // be accepted ends the call before an executor is touched.
    if (HeroWaitsRevive()) {
        FloatingTip::Show("角色等待复活！");
        return;
    }
    const std::int32_t type = vo.GetTaskType();
    const RoleBaseInfoVO* info = RoleInfo();
    // Types 9 to 14 need a guild; missing role info counts as having none, and the create screen
    // opens instead.
    if (type >= 9 && type <= 14 && (!info || info->guildId == 0)) {
        NotifyFacade(N::GANG_VIEW_OPEN_CREATE_UI);
        return;
    }
    // Status 0 asks the server to accept the task, and nothing starts in this call. Type 7 skips
    // the request and ends at the status check below.
    if (vo.GetTriggerStatus() == 0 && type != 7) {
        RequestTaskAcc(vo.GetID());
        return;
    }
    if (vo.GetTriggerStatus() != 1) return;
    const std::int32_t id = vo.GetID();
    // The shared pointer keeps the executor alive to the end of this call, even if one of its own
    // steps removes it from the registry.
    const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::Get(id);
    NewTaskFinishCondi::DeleteExcept(id);
    executor->RedressTaskAction();
    if (autoExec) {
        // The general reset comes before the flag is set here; the other way round it could wipe
        // the flag just given to this executor.
        NewTaskFinishCondi::ResetActiveCondiAutoExec();
        executor->UpdateAutoExec(true);
        NotifyFacade(N::UPDATA_NEWUNSUMBITEDTASKLISTS);
    }
    if (executor->GetState() != NewTaskFinishCondi::State::End) executor->TriggerFunction();
}

void NewTaskProxy::Move2NextTriggerAndExecute(std::int32_t taskID) {
    // An advance for a task whose executor is not active is ignored, so a late callback changes
    // nothing.
    if (!NewTaskFinishCondi::IsNewTaskCondiActive(taskID)) return;
    // The one-second guard of an executor records its time only when it refuses, so it never
    // refuses once the process has run a second: steps that finish at once chain their advances.
    const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::Find(taskID);
    if (const std::shared_ptr<NewTaskFinishCondi> next = executor->Move2NextTrigger())
        next->TriggerFunction();
}

void NewTaskProxy::Move2PrevTriggerAndExecute(std::int32_t taskID) {
    if (!NewTaskFinishCondi::IsNewTaskCondiActive(taskID)) return;
    NewTaskFinishCondi::Find(taskID)->Move2PrevTrigger()->TriggerFunction();
}

void NewTaskProxy::ResetActiveCondiAutoExec() {
    NewTaskFinishCondi::ResetActiveCondiAutoExec();
    NotifyFacade(N::UPDATA_NEWUNSUMBITEDTASKLISTS);
}

void NewTaskProxy::RemoveTaskFinishCondiByTaskID(std::int32_t taskID) { NewTaskFinishCondi::Delete(taskID); }

// Requests.

void NewTaskProxy::RequestTaskAcc(std::int32_t id) { SendId(ProtocolIn::CMD_TASK_ACCEPT, id); }
void NewTaskProxy::RequestTaskSubmit(std::int32_t id) { SendId(ProtocolIn::CMD_TASK_SUBMIT, id); }
void NewTaskProxy::RequstTaskDel(std::int32_t id) { SendId(ProtocolIn::CMD_TASK_CANCEL, id); }

void NewTaskProxy::RequestTaskNotify(std::int32_t condition, std::int32_t param) {
    // The pair is condition and parameter here, while RequestTaskParamActionProcess fills the same
    // struct with task id and process, so the meaning of the two values depends on the command.
    Send(wire::Outgoing(ProtocolIn::CMD_TASK_NOTIFY, Message::TaskPairRequest{condition, param}));
}

void NewTaskProxy::RequestAccpetPersonFortune() { SendEmpty(ProtocolIn::CMD_FORTUNE_ACC); }
void NewTaskProxy::RequestRefreshPersonFortune() { SendEmpty(ProtocolIn::CMD_FORTUNE_REFRESH); }
void NewTaskProxy::RequestDropPersonLuck() { SendEmpty(ProtocolIn::CMD_FORTUNE_DROP); }

void NewTaskProxy::RequestTaskParamActionProcess(std::int32_t taskID, std::int32_t process) {
    Send(wire::Outgoing(ProtocolIn::CMD_TASK_PARAM_UPDATE, Message::TaskPairRequest{taskID, process}));
}

void NewTaskProxy::RequestShiMenTaskAcc() { SendEmpty(ProtocolIn::CMD_TASK_SHIMEN); }
void NewTaskProxy::RequestGuildDailyTaskAcc() { SendEmpty(ProtocolIn::CMD_GUILDRING_ACC); }

void NewTaskProxy::RequestVentureTaskNotify(std::int32_t condition, std::int32_t value, std::int32_t type) {
    Send(wire::Outgoing(ProtocolIn::CMD_VENTURE_TASK_NOTIFY,
                        Message::VentureNotifyRequest{condition, value, type}));
}

void NewTaskProxy::RequestAcceptZhuRongZh() { SendEmpty(ProtocolIn::CMD_ACC_ZHURONGZHENHUO); }
void NewTaskProxy::RequestAcceptWuZheng() { SendEmpty(ProtocolIn::CMD_ACC_WUZHENG); }

void NewTaskProxy::RequestAccpetPVP(std::uint8_t typeIndex) {
    // Parameter 352 lists activity ids and typeIndex picks one by place: with entries 71 and 72,
    // index 1 gives 72. A place past the end and an entry that is not a number both end in the log
    // line.
    const std::vector<std::string> entries = TaskParams::Entries(352);
    const std::optional<std::int32_t> activity =
        typeIndex < entries.size() ? StringUtil::TryParseInt(entries[typeIndex]) : std::nullopt;
    if (!activity) {
        DebugUtil::log("tuning parameter 352 has no activity at " + std::to_string(typeIndex),
                       DebugUtil::ERROR);
        return;
    }
    if (!QOVActivityProxy::IsActivityOpen(*activity)) return;
    const std::vector<IQuestTask*> held = GetITriggerTaskByHuoDongID(*activity);
    // A held task of this activity is resumed instead of requested again, unless the level has
    // left its range: with minLv 30 and maxLv 39, level 40 gets the tip and level 39 starts the
    // task.
    if (!held.empty()) {
        const NewTaskPo* row = held.front()->GetNewTaskPo();
        const RoleBaseInfoVO* info = RoleInfo();
        const std::int32_t level = info ? info->level : 0;
        if (row && (level < row->minLv || level > row->maxLv)) {
            FloatingTip::Show("任务不符合您的等级段，请放弃后重新接取");
        } else {
            KitLite::StartTriggerTaskItemImplByManuallyClick(*held.front());
        }
        return;
    }
    // The server gets the place in the list, not the activity id.
    Send(wire::Outgoing(ProtocolIn::CMD_ACC_PVP, Message::AccPvpRequest{typeIndex}));
}

// Server messages.

void NewTaskProxy::OnResponseUpdateTaskList(std::vector<TaskVO> list) {
    // The message is merged into the list: known ids are updated in place, new ones are appended,
    // and tasks it does not mention stay.
    std::vector<std::int32_t> added;
    for (TaskVO& received : list) {
        if (received.status != 1) continue;
        if (TaskVO* held = GetTaskVO(received.GetID())) {
            // Compared before CopyFrom overwrites the old count; a step from 2 to 3 of 5 logs 3/5.
            if (held->condition != received.condition)
                host::UserLines::Say("task: " + held->PO.name + " " + std::to_string(received.condition) +
                                     "/" + std::to_string(held->PO.taskCondtionNum));
            held->CopyFrom(received);
            continue;
        }
        // The received entry is moved from here, so the id below is read from the new task.
        auto task = std::make_unique<TaskVO>(std::move(received));
        task->SetTimeStamp(UnscaledNow());
        added.push_back(task->GetID());
        m_TaskList.push_back(std::move(task));
    }
    MainLineFilter();
    NotifyFacade(N::UPDATA_NEWUNSUMBITEDTASKLISTS);
    // The ids wait until the whole message is merged, so that listeners do not see a half-filled
    // list.
    for (const std::int32_t id : added) NotifyFacade(N::ADD_ONE_NEWTASK, id);
}

void NewTaskProxy::MainLineFilter() {
    bool first = true;
    // Keeps the first active main-line task and drops the later ones; new tasks are appended, so
    // one already held outranks one just received. The flag is captured by reference because the
    // predicate may be copied, and the copies must share it.
    std::erase_if(m_TaskList, [&first](const std::unique_ptr<TaskVO>& task) {
        if (task->status != 1 || task->GetTaskType() != static_cast<std::int32_t>(TaskType::MainLine))
            return false;
        if (first) {
            first = false;
            return false;
        }
        return true;
    });
}

void NewTaskProxy::OnResponseRemoveTask(std::int32_t taskID) {
    TaskVO* task = GetTaskVO(taskID);
    // An unknown id ends here, so a repeated removal neither prompts nor notifies twice.
    if (!task) return;
    const NewTaskPo& row = task->PO;
    if (row.storyID != 0) {
        if (StoryController* story = StoryController::instance())
            story->checkcConditions(std::make_pair(5, taskID));
    }
    // The follow-ups depend on the task type and run while the record still exists: type 7 prompts
    // when finishNum is 10, and type 1 sets the auto-run flag after a FinishCopy task.
    const std::int32_t type = row.taskType;
    if (type == 4) {
        PromptShiMen20Ring();
    } else if (type == 7 && task->finishNum == 10) {
        PromptRingComplete();
    } else if (type >= 10 && type <= 14) {
        NotifyFacade(N::FACTION_GANG_TASK_VIEW_SHOW);
    } else if (type == 1) {
        if (row.taskCondition == static_cast<std::int32_t>(TaskFinishCondi::FinishCopy))
            BlNeedAutoExecuteMainLineTask = true;
    } else if (type == 18) {
        NotifyFacade(N::OPEN_RUSHFINISHPANEL);
    }
    // Copied out because row refers into the task that is erased below, while the panel opens
    // after that.
    const bool showFinish = row.showFinish == 1;
    // The executor goes first, so a listener to TASK_COMPLETE no longer finds it, while the task
    // itself can still be looked up.
    RemoveTaskFinishCondiByTaskID(taskID);
    host::UserLines::Say("task: TASK_COMPLETE " + std::to_string(taskID) + " " + row.name);
    NotifyFacade(N::TASK_COMPLETE, taskID);
    // The row may be gone below: keep nothing of the record past this point.
    std::erase_if(m_TaskList,
                  [taskID](const std::unique_ptr<TaskVO>& held) { return held->GetID() == taskID; });
    NotifyFacade(N::UPDATA_NEWUNSUMBITEDTASKLISTS);
    if (showFinish) NotifyFacade(N::OPEN_TASKFINISHPANEL);
}

void NewTaskProxy::PromptShiMen20Ring() {
    QOVActivityProxy* activities = QOVActivityProxy::Current();
    if (!activities || !activities->takeShiMen20RingPrompt()) return;
    auto novice = [] { NotifyFacade(N::START_DO_NOVICE, std::int32_t{281}); };
    MessageBox::Show(
        "", "今天的20次高倍师门任务已经完成，是否继续？",
        [] {
            // The proxy is looked up when the button is pressed instead of being captured, since
            // the box can outlive it.
            if (NewTaskProxy* proxy = NewTaskProxy::Current()) proxy->RequestShiMenTaskAcc();
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, novice, novice, 30, "继续任务", "不再领取",
        CanvasLayerOption::System);
}

void NewTaskProxy::PromptRingComplete() {
    const TeamSVO* team = TeamSeamQueries::MyTeam();
    // Asks the captain alone, and just for a team on target 1; the row of that target names the
    // npc to run to.
    if (!team || !TeamSeamQueries::IsCaptain() || team->TargetID != 1) return;
    MessageBox::Show(
        "", LocalizationText::GetText("ywcsccjcrsfjx"),
        [] {
            const TeamPo* target = StaticDataManager::Instance().GetStaticData<TeamPo>(1);
            OpenNpcDialogVO vo;
            vo.NpcId = target ? target->npcId : 0;
            vo.NpcUid = 0;
            NotifyFacade(N::START_RUN2NPC_AND_DOING_ACITVITY, vo);
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 30, "继续任务", "不再领取",
        CanvasLayerOption::System);
}

void NewTaskProxy::OnResponsePersonLuckFortune(const PersonLuckFortuneVO& vo) {
    // A true result from CopyFrom is treated as a newly gained task: it gets a time stamp and is
    // announced like a list task. The general fortune notice goes out in both cases.
    if (m_PersonLuckFortuneVO->CopyFrom(vo)) {
        m_PersonLuckFortuneVO->SetTimeStamp(UnscaledNow());
        NotifyFacade(N::ADD_ONE_NEWTASK, m_PersonLuckFortuneVO->GetID());
    }
    NotifyFacade(N::ONRESPONSE_PERSONLUCK_FORTUNE);
    if (m_PersonLuckFortuneVO->IsAllComplete3() && m_PersonLuckFortuneVO->Status != 2)
        NotifyFacade(N::OPEN_PERSONLUCKPANEL);
}

void NewTaskProxy::OnResponseClearAllTasks() {
    // Empties the list alone; the fortune task, the executors and the kill count stay, which sets
    // this apart from Reset.
    m_TaskList.clear();
    NotifyFacade(N::CLEAR_ALL_TASKS);
}

// The delay leaves time for the accepted task to arrive, as the routine looks for it after the
// wait.
void NewTaskProxy::StartFirstOfTypeLater(TaskType type, float seconds) {
    StartQuestRoutine(StartFirstOfType(type, seconds));
}

void NewTaskProxy::OnResponseAccZhuRongZh(std::int32_t result) {
    if (result == 1) {
        StartFirstOfTypeLater(TaskType::ZhuRongZhenHuo, 1.0f);
    } else if (result == 2) {
        FloatingTip::Show("不在活动时间内");
    } else if (result == 3) {
        FloatingTip::Show("本轮离火神兵已完成，请等待下次开启");
    }
}

void NewTaskProxy::OnResponseAccpetWuZhengTask(std::int32_t rst) {
    if (rst == 1) StartFirstOfTypeLater(TaskType::WuZhengRing, 0.5f);
}

void NewTaskProxy::OnResponsePvpPoint(std::int32_t count) {
    CommonDynamicTips tips;
    tips.m_type = DynamicTipsType::Integral;
    tips.m_value = count;
    CommonWidget::CreateCommonDynamicTips(&tips);
}

void NewTaskProxy::OnResponsePvpKillInfo(std::int32_t type, const std::string& name, std::int32_t clan,
                                         std::int32_t gender) {
    NotifyFacade(N::OPEN_CAMPFIGHTRESULTPANEL, CampFightResultVO{type, name, clan, gender});
    // The banner opens in whatever scene, but the streak is counted in war scenes alone. Types 1,
    // 2, 0, 1 in a row give the counts 1 and 2, then a quiet reset, then 1.
    if (CurrentSceneType() != SceneController::SCENE_TYPE_WAR) return;
    if (type != 0) {
        ++m_CampKillCount;
        NotifyFacade(N::OPEN_CAMPKILLCOUNTPANEL, m_CampKillCount);
    } else {
        m_CampKillCount = 0;
    }
}

void NewTaskProxy::OnResponseAccPvpTask(std::int32_t rst) {
    if (rst == 1) StartFirstOfTypeLater(TaskType::XuanShang, 0.5f);
}

void NewTaskProxy::OnResponseCampInfo(std::int32_t exp, std::int32_t lv, std::int32_t bekill,
                                      std::int32_t kill) {
    m_hasCampTable.clear();
    m_hasCampTable["exp"] = exp;
    m_hasCampTable["lv"] = lv;
    m_hasCampTable["bekill"] = bekill;
    m_hasCampTable["kill"] = kill;
    NotifyFacade(N::UPDATA_CAMPFIGHTINFO);
}

// The fortune task is replaced, not cleared, so pointers from the queries are invalid afterwards.
// The executors, the npc voice times and the room selection live outside this object and have to
// be reset by their own calls.
void NewTaskProxy::Reset() {
    m_CampKillCount = 0;
    m_TaskList.clear();
    m_hasCampTable.clear();
    m_PersonLuckFortuneVO = std::make_unique<PersonLuckFortuneVO>();
    QueueNewMainTaskGain = {};
    StackNewTaskAutoExecInterruptByStory = {};
    m_HsNpcMiniDialogRecord.clear();
    NewTaskFinishCondi::Reset();
    SceneController::S_NpcVoiceTimeCache.clear();
    TaskSeams::Instance().resetTovanSelectRoom();
}
