#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/records/NewTaskPo.h"
#include "features/quests/executors/DoActionDeleVO.h"
#include "util/collections/ListIterator.h"

class ITaskActionProcess;
class NewTaskProxy;

// The executor of one accepted task: its ordered steps (walk, talk, report...) and the current one.
// The class-wide registry keeps at most one executor per task id; the factory builds the class of
// the task row's finish condition. Routines an executor starts keep only the task id and ask the
// registry again when they resume, so an executor dropped meanwhile is never touched.
class NewTaskFinishCondi : public std::enable_shared_from_this<NewTaskFinishCondi> {
public:
    enum class State { Start = 0, End = 1 };

    virtual ~NewTaskFinishCondi() = default;
    NewTaskFinishCondi(const NewTaskFinishCondi&) = delete;
    NewTaskFinishCondi& operator=(const NewTaskFinishCondi&) = delete;

    // Registry.
    // The task's executor, made and registered on first use; a task without a row, or of a
    // condition without an executor class, is a table error (std::runtime_error).
    static std::shared_ptr<NewTaskFinishCondi> Get(std::int32_t taskID);
    // The executor of the task row's finish condition; the error text of a condition without one is
    // the task id, " 需要扩展 " and the condition.
    static std::shared_ptr<NewTaskFinishCondi> Create(std::int32_t taskID);
    // The registered executor, none when the task has none (nothing is made).
    static std::shared_ptr<NewTaskFinishCondi> Find(std::int32_t taskID);
    static bool IsNewTaskCondiActive(std::int32_t taskID);
    static void NotifyServerTaskFinish(std::int32_t taskID);
    // The NPC dialog window opens on the NPC's idle lines and menu, outside any task step.
    static void OpenNpcDialog(std::int32_t npcId);
    // Destory, then out of the registry.
    static void Delete(std::int32_t taskID);
    static void Delete(const NewTaskPo& po) { Delete(po.id); }
    // Only the task's executor stays registered; the others leave without Destory.
    static void DeleteExcept(std::int32_t taskID);
    static void Reset();
    static void ResetActiveCondiAutoExec();
    // The first executor, in registration order, whose IsAutoExec holds; none when no one does.
    static std::shared_ptr<NewTaskFinishCondi> GetCanAutoExecCondi();
    // Registered executors in registration order (the dump reads them).
    static std::vector<std::shared_ptr<NewTaskFinishCondi>> Registered();

    std::int32_t GetTaskID() const { return m_Task.id; }
    std::int32_t GetTaskType() const { return m_Task.taskType; }
    const NewTaskPo& GetTask() const { return m_Task; }
    State GetState() const { return m_State; }
    void UpdateAutoExec(bool value) { m_IsAutoExec = value; }
    bool GetIsNeedAutoFindRoad() const { return m_BlNeedAutoFindRoad; }
    void SetGainNewEffectState(bool value) { m_BlGainNewEffect = value; }
    bool GetGainNewEffectState() const { return m_BlGainNewEffect; }
    void SetTimeStampLastOper(float time) { m_TimeStampLastOper = time; }
    bool NeedWaitOperate(float time) const { return time - m_TimeStampLastOper < 1.0f; }
    std::int32_t GetActionProcess() const { return m_Actions.GetCurrentIndex(); }
    std::int32_t ActionCount() const { return static_cast<std::int32_t>(m_ActionList.size()); }
    // An index outside the list is an error (std::out_of_range "Action Index Error").
    void SetActionProcess(std::int32_t value);
    ITaskActionProcess& GetITaskActionProcess() const;
    // The next step is current; after the last the executor ends, leaves the registry and the
    // answer is none.
    std::shared_ptr<NewTaskFinishCondi> Move2NextTrigger();
    std::shared_ptr<NewTaskFinishCondi> Move2PrevTrigger();
    // The current step is done: the task moves on and runs its next step.
    void TerminateCurrentAction();
    void StartAutoFight();
    void StopAutoFight();
    // The 15004 report of this task's condition and first parameter.
    void ReportCondition();
    // Whether the delayed part of a step may still act: its executor is the task's registered,
    // running one. A step resumed after a newer run dropped its executor must not walk or report
    // for it.
    static bool IsStillCurrent(const std::weak_ptr<NewTaskFinishCondi>& executor);

    virtual bool IsAutoExec() const;
    virtual void DefaultClickDoing() {}
    virtual bool GetClickDoingEnable() const { return m_ClickDoingEnable; }
    virtual void RedressTaskAction() {}
    virtual void InitActions() {}
    virtual void TriggerFunction();
    virtual void Destory();

    // The steps the condition classes assemble.
    virtual void Run2NpcAction();
    virtual void Run2PointAction();
    virtual void EndRun2PointAction();
    virtual void Run2CampActivityPointAction();
    virtual void ShowDialogsAndFinishByNpcAction();
    virtual void ShowDialogsByNpcAction();
    virtual void GotoActivityAction() {}
    virtual void ClickNpcEnterRaidAction();
    virtual void Run2MonsterAction();
    virtual void Run2CollectAction();
    virtual void DoNothingAction() {}
    virtual void OpenActivityPanelAction();
    virtual void OpenSkillPanelAction();
    virtual void ShowDialogsAction();
    virtual void NotifyServerTaskFinishAction();
    virtual void InSceneAction();
    virtual void OpenStrenghEquipPanelAction();
    virtual void OpenDungeonInfoAction();
    virtual void EnterMainDungeonAction();
    virtual void OpenBagPanelAction();
    virtual void OpenChapterAction();
    virtual void CloseChapterAction();
    virtual void OpenActivityHallPanelAction();
    virtual void OpenRoleGemPanelAction();
    virtual void OpenTovanTujianAction();
    virtual void OpenTovanAction();
    virtual void OpenRoleStrengthAction();
    virtual void OpenEquipMakeAction();
    virtual void OpenSkillPractiseAction();
    virtual void OpenSkillAction();

protected:
    explicit NewTaskFinishCondi(std::int32_t taskID);

    // A step that runs one of this executor's operations (so an override is what runs).
    void AddAction(void (NewTaskFinishCondi::*step)());
    // A step of a subclass's own operation.
    template <class Derived>
    void AddOwnAction(void (Derived::*step)()) {
        Derived* self = static_cast<Derived*>(this);
        AddStep([self, step] { (self->*step)(); });
    }
    void AddStep(DoActionDeleVO::Action action);
    void ClearActions() { m_ActionList.clear(); }
    // After the base's 0.3 s, the path-finding of the kind to the NPC or monster with this task;
    // dropped when the executor is no longer the task's current one by then.
    void WalkLater(int findType, std::int32_t sceneId, std::int32_t monsterId, std::int32_t targetUid,
                   const std::string& showText, bool isAutoAttack, std::int32_t workAnimationId);
    std::weak_ptr<NewTaskFinishCondi> Weak() { return weak_from_this(); }
    // The current scene's id, 0 outside any.
    static std::int32_t CurrentSceneId();

    NewTaskPo m_Task;
    NewTaskProxy* m_NewTaskProxy = nullptr;
    bool m_BlNeedAutoFindRoad = true;
    bool m_IsAutoExec = false;
    float m_TimeStampLastOper = 0;
    bool m_BlGainNewEffect = false;
    State m_State = State::Start;
    // GetClickDoingEnable may refresh it from the scene.
    mutable bool m_ClickDoingEnable = false;

private:
    std::vector<std::shared_ptr<DoActionDeleVO>> m_ActionList;
    ListIterator<DoActionDeleVO> m_Actions;
};
