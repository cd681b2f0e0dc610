#pragma once

#include <cstdint>
#include <string>

#include "core/records/NewTaskPo.h"
#include "features/quests/model/TaskInterfaces.h"

// One task the server reports the player holds. Its id names its task-table row, which the record
// keeps beside the server's counters.
class TaskVO : public IQuestTask {
public:
    TaskVO() = default;

    // Looks the id's row up and keeps it; an id without a row is a table error
    // (std::runtime_error "@策划！！任务配置不存在 ID=" and the id) and leaves the record as it was.
    void SetId(std::int32_t value);

    std::int32_t quality = 0;
    // Progress toward the row's taskCondtionNum.
    std::int32_t condition = 0;
    // 0 not accepted, 1 accepted and running, 2 finished.
    std::int32_t status = 0;
    // Times finished (rounds of a ring task).
    std::int32_t finishNum = 0;
    // The step index the server keeps for the task's executor.
    std::int32_t paramProcess = 0;
    NewTaskPo PO;
    bool isResetTaskType = false;

    // Copies id, quality, condition, status and finishNum, in that order; true when any differed.
    // The step index, the reset flag and the time stamp stay.
    bool CopyFrom(const TaskVO& other);

    std::int32_t GetTriggerStatus() const override { return status; }
    std::int32_t GetID() const override { return id_; }
    std::int32_t GetTaskType() const override { return PO.taskType; }
    const NewTaskPo* GetNewTaskPo() const override { return &PO; }
    // "：condition/target" for the conditions of tuning parameter 153; else empty.
    std::string GetConditionProcess() const override;
    bool GetIsResetTaskType() const override { return isResetTaskType; }
    void SetIsResetTaskType(bool value) override { isResetTaskType = value; }
    bool IsBelongToMode(std::int32_t modeSet) const override;

    void SetTimeStamp(float time) override { timeStamp_ = time; }
    float GetTimeStamp() const override { return timeStamp_; }
    std::int32_t GetPri() const override { return PO.orderNum; }

    std::int32_t GetProcess() const override { return paramProcess; }
    void SetProcess(std::int32_t value) override { paramProcess = value; }

    std::string GetRenderGoName() const override;
    std::int32_t GetRenderCacheVars() const override;

private:
    std::int32_t id_ = 0;
    float timeStamp_ = 0;
};
