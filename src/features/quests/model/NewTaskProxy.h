#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <stack>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/quests/model/PersonLuckFortuneVO.h"
#include "features/quests/model/TaskEnums.h"
#include "features/quests/model/TaskVO.h"
#include "host/mvc/Proxy.h"

struct NewLinesPo;
struct NewMonsterPo;

// The player's quests as the server reports them: the accepted tasks, the personal fortune, the
// queues the HUD shares and the camp counters. It answers what other features ask about tasks,
// sends every quest request, and is where a task is started, advanced and finished; the steps are
// run by the task's executor (NewTaskFinishCondi).
class NewTaskProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "NewTaskProxy";

    NewTaskProxy();
    ~NewTaskProxy() override;

    // The proxy of the current facade; nullptr without one.
    static NewTaskProxy* Current();

    // The next main-line task is to start by itself after the next scene load.
    bool BlNeedAutoExecuteMainLineTask = false;
    std::queue<std::int32_t> m_NeedDisableNpcs;
    std::set<std::int32_t> m_HsNpcMiniDialogRecord;
    std::queue<std::int32_t> QueueNewMainTaskGain;
    std::stack<std::int32_t> StackNewTaskAutoExecInterruptByStory;

    // Queries. "Accepted" is the list of GetInteractiveTasks(All, false).
    std::vector<IQuestTask*> GetInteractiveTasks(TaskMode mode, bool needSort) const;
    TaskVO* GetTaskVO(std::int32_t id) const;
    IQuestTask* GetITriggerTask(std::int32_t id) const;
    std::vector<IQuestTask*> GetITriggerTasksByTaskType(TaskType type) const;
    std::vector<IQuestTask*> GetITriggerTasksByTaskFinishCondi(TaskFinishCondi condi) const;
    std::vector<IQuestTask*> GetITriggerTaskByHuoDongID(std::int32_t id) const;
    IQuestTask* GetITriggerTaskByEndNpcID(std::int32_t npcId) const;
    IQuestTask* GetITriggerTaskByCollectNpcID(std::int32_t npcId) const;
    std::vector<IQuestTask*> GetRumorTasks() const;
    // The held main-line task with a disguise, in the scene of tuning parameter 366 only.
    IQuestTask* GetCamouflageMainLineTask() const;
    bool IsCamouflageState() const { return GetCamouflageMainLineTask() != nullptr; }
    // The current facade's model holds a disguised main-line task; false without a model.
    static bool CamouflagedNow() {
        const NewTaskProxy* tasks = Current();
        return tasks && tasks->IsCamouflageState();
    }
    // The held task of that id (any status), else the running fortune quest of that id; else a
    // table error (std::runtime_error "任务行为进程有错误" and the id).
    ITaskActionProcess& GetITaskActionProcess(std::int32_t id);
    static const NewMonsterPo* GetNpcDataByNpcID(std::int32_t id);
    // The event's lines by textOrder; an event without lines is a table error (std::runtime_error
    // "@策划检查对话配置 NewLinesPo is null eventID=" and the id).
    static std::vector<const NewLinesPo*> GetNewLinesByEventID(std::int32_t eventID);
    PersonLuckFortuneVO& GetPersonLuckFortuneVO() { return *m_PersonLuckFortuneVO; }
    const std::set<std::int32_t>& GetNpcMiniDialogRecord() const { return m_HsNpcMiniDialogRecord; }
    std::int32_t GetCampKillCount() const { return m_CampKillCount; }
    void ClearCampKillCount() { m_CampKillCount = 0; }
    const std::map<std::string, std::int32_t>& GetCampInfoTable() const { return m_hasCampTable; }
    bool GetSubmitAutoState() const;
    void SetSubmitAutoState(bool on);
    // Every held task record, in arrival order (the dump reads it).
    const std::vector<std::unique_ptr<TaskVO>>& TaskList() const { return m_TaskList; }

    // Task control.
    void StartTriggerTaskItemImpl(ITriggerTask& vo, bool autoExec = true);
    void Move2NextTriggerAndExecute(std::int32_t taskID);
    void Move2PrevTriggerAndExecute(std::int32_t taskID);
    void ResetActiveCondiAutoExec();
    void RemoveTaskFinishCondiByTaskID(std::int32_t taskID);

    // Requests.
    void RequestTaskAcc(std::int32_t id);
    void RequestTaskSubmit(std::int32_t id);
    void RequstTaskDel(std::int32_t id);
    void RequestTaskNotify(std::int32_t condition, std::int32_t param);
    void RequestAccpetPersonFortune();
    void RequestRefreshPersonFortune();
    void RequestDropPersonLuck();
    void RequestTaskParamActionProcess(std::int32_t taskID, std::int32_t process);
    void RequestShiMenTaskAcc();
    void RequestGuildDailyTaskAcc();
    void RequestVentureTaskNotify(std::int32_t condition, std::int32_t value, std::int32_t type);
    void RequestAcceptZhuRongZh();
    void RequestAcceptWuZheng();
    // Entry typeIndex of tuning parameter 352 names the activity; a held task of it starts, else
    // 20116 goes out. An index past the entries is a table error: logged, nothing sent.
    void RequestAccpetPVP(std::uint8_t typeIndex);

    // Server messages.
    void OnResponseUpdateTaskList(std::vector<TaskVO> list);
    void OnResponseRemoveTask(std::int32_t taskID);
    void OnResponsePersonLuckFortune(const PersonLuckFortuneVO& vo);
    void OnResponseClearAllTasks();
    void OnResponseAccZhuRongZh(std::int32_t result);
    void OnResponseAccpetWuZhengTask(std::int32_t rst);
    void OnResponsePvpPoint(std::int32_t count);
    void OnResponsePvpKillInfo(std::int32_t type, const std::string& name, std::int32_t clan,
                               std::int32_t gender);
    void OnResponseAccPvpTask(std::int32_t rst);
    void OnResponseCampInfo(std::int32_t exp, std::int32_t lv, std::int32_t bekill, std::int32_t kill);

    void Reset() override;

private:
    void MainLineFilter();
    // After the wait, the first accepted task of the type starts with automatic execution.
    void StartFirstOfTypeLater(TaskType type, float seconds);
    void PromptShiMen20Ring();
    void PromptRingComplete();

    std::vector<std::unique_ptr<TaskVO>> m_TaskList;
    std::unique_ptr<PersonLuckFortuneVO> m_PersonLuckFortuneVO;
    std::int32_t m_CampKillCount = 0;
    std::map<std::string, std::int32_t> m_hasCampTable;
};
