/*
 * Runs the client's side of a task's finish condition as a list of steps with a cursor. Get finds
 * or makes the executor for a task id in a shared registry, choosing the class by the row's
 * condition, and TriggerFunction runs the step under the cursor. Steps that are done report to the
 * server where needed and ask NewTaskProxy to advance the task; Move2NextTrigger unregisters an
 * executor that has no step left. Delayed walks and dialogs run as coroutines holding only a weak
 * pointer, and check IsStillCurrent after their wait before acting.
 */
#include "features/quests/executors/NewTaskFinishCondi.h"

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include <glm/vec3.hpp>

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "base/text/FloatingTip.h"
#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/DungeonInfoVO.h"
#include "core/records/NewMonsterPo.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/TaskMessage.h"
#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/executors/TaskFinishCondiFamily.h"
#include "features/quests/executors/TaskRowTexts.h"
#include "features/quests/windows/ChapterForecastView.h"

#include "features/quests/model/NewTaskProxy.h"
#include "features/team/model/TeamProxy.h"
#include "role/RoleInfoProxy.h"
#include "settings/ElfProxy.h"
#include "ui/dialog/MessageBox.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;
using Executor = std::shared_ptr<NewTaskFinishCondi>;

// Registration order is the order GetCanAutoExecCondi walks.
std::vector<std::pair<std::int32_t, Executor>>& Registry() {
    // A vector of pairs rather than a map, because the order of entry matters. Uniqueness per task
    // id is not enforced by the container: it rests on Get searching before it adds.
    static std::vector<std::pair<std::int32_t, Executor>> registry;
    return registry;
}

// Tests and fuzz inputs start without executors, as a new process does.
[[maybe_unused]] const bool kNewTaskFinishCondiResetFiled = TestReset::File([] { Registry().clear(); });

// The iterator is good only until the registry next changes, since adding to or erasing from a
// vector can invalidate it.
auto FindEntry(std::int32_t taskID) {
    auto& registry = Registry();
    return std::find_if(registry.begin(), registry.end(),
                        [taskID](const auto& e) { return e.first == taskID; });
}

// One maker per finish condition, by its executor class.
template <class Condi>
std::pair<const std::int32_t, std::function<Executor(std::int32_t)>> Maker(std::int32_t condition) {
    // The executors must be made by make_shared, because their methods call shared_from_this,
    // which throws for an object no shared_ptr owns.
    return {condition, [](std::int32_t id) { return Executor(std::make_shared<Condi>(id)); }};
}

const std::map<std::int32_t, std::function<Executor(std::int32_t)>>& Factory() {
    // Keyed by the row's taskCondition, not by task id. The numbers have gaps: a row with
    // condition 704 finds no maker and Create throws, so a new condition needs both a class and an
    // entry here.
    static const std::map<std::int32_t, std::function<Executor(std::int32_t)>> factory = {
        Maker<TaskFinishCondi701>(701), Maker<TaskFinishCondi702>(702), Maker<TaskFinishCondi703>(703),
        Maker<TaskFinishCondi708>(708), Maker<TaskFinishCondi711>(711), Maker<TaskFinishCondi716>(716),
        Maker<TaskFinishCondi717>(717), Maker<TaskFinishCondi718>(718), Maker<TaskFinishCondi719>(719),
        Maker<TaskFinishCondi720>(720), Maker<TaskFinishCondi721>(721), Maker<TaskFinishCondi724>(724),
        Maker<TaskFinishCondi725>(725), Maker<TaskFinishCondi728>(728), Maker<TaskFinishCondi729>(729),
        Maker<TaskFinishCondi730>(730), Maker<TaskFinishCondi731>(731), Maker<TaskFinishCondi733>(733),
        Maker<TaskFinishCondi734>(734), Maker<TaskFinishCondi735>(735), Maker<TaskFinishCondi736>(736),
        Maker<TaskFinishCondi737>(737), Maker<TaskFinishCondi738>(738), Maker<TaskFinishCondi739>(739),
        Maker<TaskFinishCondi740>(740), Maker<TaskFinishCondi741>(741), Maker<TaskFinishCondi742>(742),
        Maker<TaskFinishCondi743>(743), Maker<TaskFinishCondi744>(744), Maker<TaskFinishCondi745>(745),
        Maker<TaskFinishCondi748>(748), Maker<TaskFinishCondi760>(760), Maker<TaskFinishCondi761>(761),
        Maker<TaskFinishCondi762>(762), Maker<TaskFinishCondi763>(763), Maker<TaskFinishCondi764>(764),
        Maker<TaskFinishCondi765>(765), Maker<TaskFinishCondi766>(766), Maker<TaskFinishCondi767>(767),
        Maker<TaskFinishCondi768>(768), Maker<TaskFinishCondi769>(769), Maker<TaskFinishCondi770>(770),
        Maker<TaskFinishCondi790>(790), Maker<TaskFinishCondi791>(791), Maker<TaskFinishCondi792>(792),
        Maker<TaskFinishCondi793>(793), Maker<TaskFinishCondi794>(794), Maker<TaskFinishCondi795>(795),
    };
    return factory;
}

// The wait before a walk. The walk belongs to the run that asked for it: when another task was run
// meanwhile (its executor dropped this one), walking now would replace that task's walk.
host::Task DelayedFindRoad(std::weak_ptr<NewTaskFinishCondi> owner, int findType, std::int32_t sceneId,
                           std::int32_t monsterId, std::int32_t targetUid, std::int32_t taskId,
                           std::string showText, bool isAutoAttack, std::int32_t workAnimationId) {
    // The parameters are taken by value because the caller has returned by the time this resumes;
    // a reference to its text could dangle.
    co_await host::WaitForSeconds{0.3};
    if (!NewTaskFinishCondi::IsStillCurrent(owner)) co_return;
    SceneController::autoFindRoad(findType, sceneId, monsterId, glm::vec3(0.0f), targetUid, taskId,
                                  std::any(), showText, isAutoAttack, workAnimationId, 0);
}

host::Task DialogRoutine(std::weak_ptr<NewTaskFinishCondi> owner, std::int32_t taskId, bool report,
                         std::int32_t condition, std::int32_t para1, std::int32_t npcId) {
    // From here on only copied values are used, so the executor may end during the routine without
    // leaving a dangling access.
    co_await host::WaitForSeconds{0.1};
    if (!NewTaskFinishCondi::IsStillCurrent(owner)) co_return;
    NewTaskProxy* proxy = NewTaskProxy::Current();
    if (report && proxy) proxy->RequestTaskNotify(condition, para1);
    // The task moves on before the dialog opens; the dialog is this step's own end, so it opens
    // even though that advance may have ended the executor.
    if (proxy) proxy->Move2NextTriggerAndExecute(taskId);
    // OpenNpcDialog is static and needs just the id, so it can run after the executor is gone.
    co_await host::WaitForEndOfFrame{};
    NewTaskFinishCondi::OpenNpcDialog(npcId);
}

// Never returns null, so callers use the row unchecked. The text in what names the configured
// column in the error, next to the task id and the missing NPC id.
const NewMonsterPo* MonsterOrThrow(const NewTaskPo& task, std::int32_t id, const char* what) {
    const NewMonsterPo* row = NewTaskProxy::GetNpcDataByNpcID(id);
    if (!row)
        throw std::runtime_error(
            TextFormat::FormatPositional(std::string("任务ID：{0} 的") + what + "： {1} 配置的npc 在monster表里不存在！",
                 {std::to_string(task.id), std::to_string(id)}));
    return row;
}

}  // namespace

// The row is copied, so steps go on reading valid data whatever becomes of the table's own.
// Without a row only the id is set and the other fields keep their defaults; Create rejects that
// case before it gets here.
NewTaskFinishCondi::NewTaskFinishCondi(std::int32_t taskID) {
    m_Actions.SetSource(m_ActionList);
    m_BlNeedAutoFindRoad = true;
    if (const NewTaskPo* row = StaticDataManager::Instance().GetStaticData<NewTaskPo>(taskID)) {
        m_Task = *row;
    } else {
        m_Task.id = taskID;
    }
    m_State = State::Start;
    m_NewTaskProxy = NewTaskProxy::Current();
}

Executor NewTaskFinishCondi::Get(std::int32_t taskID) {
    if (Executor found = Find(taskID)) return found;
    // Create may throw on a bad row. It runs before the entry is added, so a failure leaves the
    // registry as it was and the next Get tries again.
    Executor made = Create(taskID);
    Registry().emplace_back(taskID, made);
    return made;
}

Executor NewTaskFinishCondi::Create(std::int32_t taskID) {
    const NewTaskPo* row = StaticDataManager::Instance().GetStaticData<NewTaskPo>(taskID);
    if (!row) throw std::runtime_error("@策划！！任务配置不存在 ID=" + std::to_string(taskID));
    const auto maker = Factory().find(row->taskCondition);
    if (maker == Factory().end())
        throw std::runtime_error(std::to_string(taskID) + " 需要扩展 " + std::to_string(row->taskCondition));
    Executor made = maker->second(taskID);
    // The subclass is whole here, so its own list is what InitActions builds.
    made->InitActions();
    // The constructor set this source while the list was still empty; it is set again now that
    // InitActions has filled it.
    made->m_Actions.SetSource(made->m_ActionList);
    return made;
}

Executor NewTaskFinishCondi::Find(std::int32_t taskID) {
    const auto entry = FindEntry(taskID);
    return entry == Registry().end() ? nullptr : entry->second;
}

// Only looks, unlike Get, so asking about a task never creates an executor for it.
bool NewTaskFinishCondi::IsNewTaskCondiActive(std::int32_t taskID) {
    const Executor found = Find(taskID);
    return found && found->m_State != State::End;
}

void NewTaskFinishCondi::NotifyServerTaskFinish(std::int32_t taskID) {
    // Creates the executor if there is none, so a bad row throws here as well. The temporary
    // shared_ptr keeps it alive to the end of the statement, though the action may unregister it.
    Get(taskID)->NotifyServerTaskFinishAction();
}

void NewTaskFinishCondi::Delete(std::int32_t taskID) {
    const auto entry = FindEntry(taskID);
    if (entry == Registry().end()) return;
    // The copy keeps the executor alive past the erase. Erasing comes before Destory so that
    // whatever its notification sets off no longer finds this task registered.
    const Executor executor = entry->second;
    Registry().erase(entry);
    executor->Destory();
}

void NewTaskFinishCondi::DeleteExcept(std::int32_t taskID) {
    // Fetched before the clear: if the task has no executor and making one throws, the others stay
    // registered. The kept object is the same one as before, so its pending walk still counts as
    // current, while those of the others lapse. The others are released without Destory, so no
    // auto battle switch is sent for them.
    const Executor kept = Get(taskID);
    Registry().clear();
    Registry().emplace_back(taskID, kept);
}

void NewTaskFinishCondi::Reset() { Registry().clear(); }

void NewTaskFinishCondi::ResetActiveCondiAutoExec() {
    // Clears only the run-time flag; the row's own isAutoExec setting stays, and IsAutoExec needs
    // both.
    for (auto& entry : Registry()) entry.second->m_IsAutoExec = false;
}

Executor NewTaskFinishCondi::GetCanAutoExecCondi() {
    for (auto& entry : Registry()) {
        // The executor registered earliest wins when several qualify.
        if (entry.second->IsAutoExec()) return entry.second;
    }
    return nullptr;
}

std::vector<Executor> NewTaskFinishCondi::Registered() {
    // The result is a copy that shares ownership, so a caller may delete executors while walking
    // it.
    std::vector<Executor> all;
    for (auto& entry : Registry()) all.push_back(entry.second);
    return all;
}

void NewTaskFinishCondi::SetActionProcess(std::int32_t value) {
    // With three steps the valid values are 0, 1 and 2; with an empty list every value throws.
    if (value < 0 || value >= ActionCount()) throw std::out_of_range("Action Index Error");
    m_Actions.SetCurrentIndex(value);
}

ITaskActionProcess& NewTaskFinishCondi::GetITaskActionProcess() const {
    NewTaskProxy* proxy = NewTaskProxy::Current();
    if (!proxy) throw std::runtime_error("任务行为进程有错误" + std::to_string(GetTaskID()));
    return proxy->GetITaskActionProcess(GetTaskID());
}

Executor NewTaskFinishCondi::Move2NextTrigger() {
    // Delete below drops the registry's reference, which may be the last one; self keeps this
    // object valid until the method returns.
    const Executor self = shared_from_this();
    // With three steps and the cursor at 1, the first call moves to 2 and returns the executor;
    // the next finds no further step, ends it and returns null.
    if (m_Actions.HasNext()) {
        m_Actions.MoveNext();
        return self;
    }
    // Marked as ended before Delete, so anyone reached through its notification who still holds
    // this executor sees that it is over.
    m_State = State::End;
    Delete(GetTaskID());
    return nullptr;
}

Executor NewTaskFinishCondi::Move2PrevTrigger() {
    // At the first step the cursor stays put and only the state goes back to Start. Unlike
    // Move2NextTrigger this never returns null and never unregisters.
    if (m_Actions.HasPrev()) {
        m_Actions.MovePrev();
    } else {
        m_State = State::Start;
    }
    return shared_from_this();
}

void NewTaskFinishCondi::TerminateCurrentAction() {
    // The advance may end and release this executor, so callers make this their last statement and
    // read no member afterwards. Without a proxy the task stays on its step.
    const std::int32_t taskId = GetTaskID();
    if (NewTaskProxy* proxy = NewTaskProxy::Current()) proxy->Move2NextTriggerAndExecute(taskId);
}

void NewTaskFinishCondi::StartAutoFight() { NotifyFacade(N::ROLE_CONTROL_SWITCH_AUTO_BATTLE, true); }

void NewTaskFinishCondi::StopAutoFight() { NotifyFacade(N::ROLE_CONTROL_SWITCH_AUTO_BATTLE, false); }

// The table must allow automatic running and the run-time flag must still be set;
// ResetActiveCondiAutoExec takes away the second.
bool NewTaskFinishCondi::IsAutoExec() const { return m_Task.isAutoExec == 1 && m_IsAutoExec; }

void NewTaskFinishCondi::TriggerFunction() {
    // A cursor outside the list, which includes any cursor on an empty list, is logged and ignored
    // here, while SetActionProcess throws for it.
    const std::int32_t index = m_Actions.GetCurrentIndex();
    if (index < 0 || index >= ActionCount()) {
        DebugUtil::log("触发任务的当前行为错误", DebugUtil::ERROR);
        return;
    }
    // A step may end this executor (its last advance unregisters it): both stay alive until it
    // returns.
    const Executor self = shared_from_this();
    const std::shared_ptr<DoActionDeleVO> step = m_ActionList[static_cast<std::size_t>(index)];
    step->Run();
}

// Delete calls this for each executor it removes, so auto battle goes off with the task whichever
// step it had reached.
void NewTaskFinishCondi::Destory() { NotifyFacade(N::ROLE_CONTROL_SWITCH_AUTO_BATTLE, false); }

bool NewTaskFinishCondi::IsStillCurrent(const std::weak_ptr<NewTaskFinishCondi>& executor) {
    const Executor held = executor.lock();
    // Comparing the registered pointer, and not just the id, matters when a task is deleted and
    // fetched again: the id is registered once more, but by a new executor, and the old one's
    // waiting walk must not run.
    return held && held->m_State != State::End && Find(held->GetTaskID()) == held;
}

void NewTaskFinishCondi::OpenNpcDialog(std::int32_t npcId) {
    NotifyFacade(NotificationConstant::OPEN_NPCDIALOGPANEL_BY_NPC, OpenNpcDialogVO(npcId, 0));
}

std::int32_t NewTaskFinishCondi::CurrentSceneId() {
    // Gives 0 when no scene is loaded, so callers need no null check of their own.
    return SceneController::curScenePo ? SceneController::curScenePo->id : 0;
}

void NewTaskFinishCondi::WalkLater(int findType, std::int32_t sceneId, std::int32_t monsterId,
                                   std::int32_t targetUid, const std::string& showText, bool isAutoAttack,
                                   std::int32_t workAnimationId) {
    // Weak() lets the executor be released during the wait; a shared pointer in the routine would
    // hold it alive until the walk.
    StartQuestRoutine(DelayedFindRoad(Weak(), findType, sceneId, monsterId, targetUid, GetTaskID(), showText,
                                      isAutoAttack, workAnimationId));
}

void NewTaskFinishCondi::AddStep(DoActionDeleVO::Action action) {
    // An empty action makes the DoActionDeleVO constructor throw, so the fault shows while the
    // list is built and not when the step runs.
    m_ActionList.push_back(std::make_shared<DoActionDeleVO>(std::move(action)));
}

// Capturing a shared_ptr in place of this would make the executor own itself through its list, and
// it would never be freed.
void NewTaskFinishCondi::AddAction(void (NewTaskFinishCondi::*step)()) {
    // The step is owned by this executor's list, which never outlives it.
    m_ActionList.push_back(std::make_shared<DoActionDeleVO>([this, step] { (this->*step)(); }));
}

void NewTaskFinishCondi::ReportCondition() {
    if (NewTaskProxy* proxy = NewTaskProxy::Current())
        proxy->RequestTaskNotify(m_Task.taskCondition, m_Task.para1);
}

void NewTaskFinishCondi::Run2NpcAction() {
    // Both checks on the row come before auto battle is stopped, so a badly configured task throws
    // without changing what the player is doing.
    if (m_Task.endNpcId == 0) throw std::runtime_error("策划检查配置！Task endNpcId 0");
    const NewMonsterPo* npc = MonsterOrThrow(m_Task, m_Task.endNpcId, "endNpcId");
    StopAutoFight();
    const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    // In a main-story dungeon the step ends with a tip and no advance; the cursor stays here, so
    // the same step can be run again once the player is outside.
    if (SceneController::isInDungeon && dungeons && dungeons->IsCurMainDungeon()) {
        FloatingTip::Show("请先退出副本");
        return;
    }
    StartQuestRoutine(
        DelayedFindRoad(Weak(), 2, npc->sceneId, npc->id, 0, GetTaskID(), std::string(), false, 0));
}

void NewTaskFinishCondi::Run2PointAction() {
    StopAutoFight();
    if (m_Task.para1 == 0)
        throw std::runtime_error(TextFormat::FormatPositional("请策划检查 任务ID:{0} 参数1", {std::to_string(GetTaskID())}));
    // The row stores the coordinates as text: para2 "12.5" and para3 "40" give the point (12.5, 0,
    // 40) in scene para1. This walk starts at once, without the delay of the walks to NPCs.
    const float x = TaskRowTexts::Float(GetTaskID(), "para2", m_Task.para2);
    const float z = TaskRowTexts::Float(GetTaskID(), "para3", m_Task.para3);
    SceneController::autoFindRoad(4, m_Task.para1, 0, glm::vec3(x, 0.0f, z), 0, GetTaskID(), std::any(),
                                  std::string(), false, 0, 0);
}

void NewTaskFinishCondi::EndRun2PointAction() {
    // The report reads m_Task, so it has to come before the advance, which may release this
    // executor.
    ReportCondition();
    TerminateCurrentAction();
}

void NewTaskFinishCondi::Run2CampActivityPointAction() {
    StopAutoFight();
    if (m_Task.para1 == 0)
        throw std::runtime_error(TextFormat::FormatPositional("请策划检查 任务ID:{0} 参数1", {std::to_string(GetTaskID())}));
    // Only the first point of the list is used: "10|20,30|40" is cut at the comma to "10|20",
    // giving x = 10 and z = 20.
    const std::string head = TaskRowTexts::PartAt(GetTaskID(), "para3", m_Task.para3, ',', 0);
    const float x = TaskRowTexts::FloatAt(GetTaskID(), "para3", head, '|', 0);
    const float z = TaskRowTexts::FloatAt(GetTaskID(), "para3", head, '|', 1);
    SceneController::autoFindRoad(4, m_Task.para1, 0, glm::vec3(x, 0.0f, z), 0, GetTaskID(), std::any(),
                                  std::string(), false, 0, 0);
}

// Differs from ShowDialogsByNpcAction only in the true flag, which makes the routine report the
// condition first. Both advance the task and then open the dialog of endNpcId.
void NewTaskFinishCondi::ShowDialogsAndFinishByNpcAction() {
    StartQuestRoutine(
        DialogRoutine(Weak(), GetTaskID(), true, m_Task.taskCondition, m_Task.para1, m_Task.endNpcId));
}

void NewTaskFinishCondi::ShowDialogsByNpcAction() {
    StartQuestRoutine(
        DialogRoutine(Weak(), GetTaskID(), false, m_Task.taskCondition, m_Task.para1, m_Task.endNpcId));
}

void NewTaskFinishCondi::Run2MonsterAction() {
    StopAutoFight();
    if (m_Task.para1 == 0)
        throw std::runtime_error(TextFormat::FormatPositional("请策划检查 任务ID:{0} 参数1", {std::to_string(GetTaskID())}));
    // Here para1 is a monster id, whose row supplies the scene; in Run2PointAction the same column
    // is the scene id itself.
    const NewMonsterPo* monster = MonsterOrThrow(m_Task, m_Task.para1, "参数1");
    StartQuestRoutine(
        DelayedFindRoad(Weak(), 2, monster->sceneId, monster->id, 0, GetTaskID(), std::string(), true, 0));
}

void NewTaskFinishCondi::Run2CollectAction() {
    StopAutoFight();
    if (m_Task.para1 == 0)
        throw std::runtime_error(TextFormat::FormatPositional("请策划检查 任务ID:{0} 参数1", {std::to_string(GetTaskID())}));
    const NewMonsterPo* monster = MonsterOrThrow(m_Task, m_Task.para1, "参数1");
    // Unlike the walk to a monster, this one passes false for auto attack and hands on the row's
    // text and work animation.
    StartQuestRoutine(DelayedFindRoad(Weak(), 3, monster->sceneId, monster->id, 10000, GetTaskID(),
                                      m_Task.showtext, false, m_Task.workAnimationId));
}

void NewTaskFinishCondi::OpenActivityPanelAction() { NotifyFacade(N::UI_ACTIVITYHALLVIEW_OPEN); }

void NewTaskFinishCondi::OpenSkillPanelAction() { NotifyFacade(N::SHOW_SKILLS_UI); }

void NewTaskFinishCondi::ShowDialogsAction() { NotifyFacade(N::OPEN_NPCDIALOGPANEL, m_Task); }

void NewTaskFinishCondi::NotifyServerTaskFinishAction() {
    ReportCondition();
    // Logged before the advance because the text is built from m_Task, which may be gone
    // afterwards.
    DebugUtil::log("Notify Task " + std::to_string(m_Task.para1) + " " +
                   std::to_string(m_Task.taskCondition));
    TerminateCurrentAction();
}

// Shows a tip and nothing more: the step neither reports nor advances.
void NewTaskFinishCondi::InSceneAction() { FloatingTip::Show("已到达当前场景"); }

void NewTaskFinishCondi::OpenStrenghEquipPanelAction() {
    NotifyFacade(N::ROLE_ATTRIBUTE_TAB_SHOW, std::int32_t{3});
}

void NewTaskFinishCondi::OpenBagPanelAction() { NotifyFacade(N::BAGPACK_OPEN); }

void NewTaskFinishCondi::OpenChapterAction() {
    // A task without a notice has nothing to show, so the step ends at once. Otherwise it stays
    // open while the forecast is up, and the task id goes along with it.
    if (m_Task.noticeId == 0) {
        TerminateCurrentAction();
        return;
    }
    ChapterForecastView::ShowChapterForecastView(m_Task.noticeId, GetTaskID());
}

void NewTaskFinishCondi::ClickNpcEnterRaidAction() {
    // The advance below does not wait for the server's answer, and happens even when there is no
    // team proxy to send the request.
    if (TeamProxy* team = TeamProxy::Current()) team->RequestTeamEnterRaid(m_Task.para1);
    TerminateCurrentAction();
}

void NewTaskFinishCondi::OpenDungeonInfoAction() {
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE, DungeonInfoVO{m_Task.para1, 0, GetTaskID()});
}

namespace {

// A missing team proxy counts as not being in a team.
bool InTeam() {
    const TeamProxy* team = TeamProxy::Current();
    return team && team->HasMyTeam();
}

// The dungeon is asked for once the player has left his team; the team's answer may take frames.
host::Task EnterDungeonWithoutTeam(std::int32_t dungeon, std::int32_t taskId) {
    while (InTeam()) co_await host::WaitForSeconds{0.1};
    // With no team this is reached at once, because the loop tests before it waits; with one, the
    // loop polls every 0.1 s with no time limit. The dungeon and task are stored before the
    // request goes out, so they are in place when an answer comes.
    if (MainDungeonProxy* dungeons = MainDungeonProxy::Current())
        dungeons->SetDungeonInfo(DungeonInfoVO{dungeon, 0, taskId});
    // TaskIdRequest serves here as a plain one-integer body: the number it carries is the
    // dungeon's id, not the task's.
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_ENTER_RAID, Message::TaskIdRequest{dungeon}));
    NotifyFacade(N::ON_START_ENTER_DUNGEON, DungeonInfoVO{dungeon, 0, taskId});
}

}  // namespace

void NewTaskFinishCondi::EnterMainDungeonAction() {
    // Copied out of the executor because the message box callback and the routine may run after it
    // has been released.
    const std::int32_t dungeon = m_Task.para1;
    const std::int32_t taskId = GetTaskID();
    if (!InTeam()) {
        StartQuestRoutine(EnterDungeonWithoutTeam(dungeon, taskId));
        return;
    }
    MessageBox::Show(
        LocalizationText::GetText("Activity_ts"), "组队状态无法进行该任务，是否立即退出队伍并进入",
        [dungeon, taskId] {
            // Looked up afresh, since the team may have changed or dissolved while the box was
            // open; then no leave request is sent.
            TeamProxy* mine = TeamProxy::Current();
            RoleInfoProxy* role = RoleInfoProxy::Current();
            if (mine && mine->HasMyTeam())
                mine->RequestLeaveTeam(mine->GetMyTeam()->ID, role ? role->roleBaseInfo().roleid : 0, true);
            // Leaving is only requested at this point. The routine does the waiting, so the
            // dungeon is not asked for while the player is still in the team.
            StartQuestRoutine(EnterDungeonWithoutTeam(dungeon, taskId));
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::Overlay);
}

void NewTaskFinishCondi::CloseChapterAction() {
    // Reports and then advances, so a chapter step that showed a forecast is finished through here
    // and not by OpenChapterAction.
    ReportCondition();
    TerminateCurrentAction();
}

void NewTaskFinishCondi::OpenActivityHallPanelAction() { NotifyFacade(N::UI_ACTIVITYHALLVIEW_OPEN); }

// Like the openers below, this only opens a window by its id. None of them reports or advances, so
// the cursor stays on the step until something else moves the task on.
void NewTaskFinishCondi::OpenRoleGemPanelAction() { ElfProxy::OpenUIByID(20013); }

void NewTaskFinishCondi::OpenTovanTujianAction() { ElfProxy::OpenUIByID(20029); }

void NewTaskFinishCondi::OpenTovanAction() { ElfProxy::OpenUIByID(20028); }

void NewTaskFinishCondi::OpenRoleStrengthAction() { ElfProxy::OpenUIByID(20046); }

void NewTaskFinishCondi::OpenEquipMakeAction() { ElfProxy::OpenUIByID(20020); }

void NewTaskFinishCondi::OpenSkillPractiseAction() { ElfProxy::OpenUIByID(20026); }

void NewTaskFinishCondi::OpenSkillAction() { ElfProxy::OpenUIByID(20011); }
