#pragma once

#include <cstdint>
#include <string>

#include "features/quests/model/TaskInterfaces.h"

struct NewTaskPo;

// The personal fortune: a chain of three quests worked through in order, reported as one record.
// As a task it answers for the chain's active quest.
class PersonLuckFortuneVO : public IQuestTask {
public:
    std::int32_t QuestID0 = 0;
    std::int32_t Value0 = 0;
    std::int32_t FortuneID0 = 0;
    std::int32_t QuestID1 = 0;
    std::int32_t Value1 = 0;
    std::int32_t FortuneID1 = 0;
    std::int32_t QuestID2 = 0;
    std::int32_t Value2 = 0;
    std::int32_t FortuneID2 = 0;
    // Fortunes taken this week.
    std::int32_t FinishNum = 0;
    // 0 not taken, 1 taken and running, 2 none left this week.
    std::int32_t Status = 0;

    // Slot access for 0, 1 or 2; any other index is the third quest.
    std::int32_t GetTaskID(std::int32_t index) const;
    std::int32_t GetValue(std::int32_t index) const;
    std::int32_t GetFortuneID(std::int32_t index) const;
    // The slot quest's row; none when the table lacks it.
    const NewTaskPo* GetTaskPo(std::int32_t index) const;
    std::string GetTaskName(std::int32_t index) const;
    std::string GetTaskDes(std::int32_t index) const;

    // The first slot whose progress is below its row's target; 3 when all three are done. A slot
    // without a row counts as not done.
    std::int32_t GetCurrentActiveIndex() const;
    bool IsAllComplete3() const;
    // Copies the eleven counters in field order; true when any differed.
    bool CopyFrom(const PersonLuckFortuneVO& vo);
    std::int32_t GetFortuneID() const { return GetFortuneID(GetCurrentActiveIndex()); }

    std::int32_t GetTriggerStatus() const override { return 1; }
    std::int32_t GetID() const override { return GetTaskID(GetCurrentActiveIndex()); }
    std::int32_t GetTaskType() const override;
    const NewTaskPo* GetNewTaskPo() const override { return GetTaskPo(GetCurrentActiveIndex()); }
    // "progress/target" for the conditions of tuning parameter 153; else empty.
    std::string GetConditionProcess() const override;
    bool GetIsResetTaskType() const override { return isResetTaskType; }
    void SetIsResetTaskType(bool value) override { isResetTaskType = value; }
    bool IsBelongToMode(std::int32_t modeSet) const override;

    void SetTimeStamp(float time) override { timeStamp_ = time; }
    float GetTimeStamp() const override { return timeStamp_; }
    std::int32_t GetPri() const override;

    std::int32_t GetProcess() const override { return mProcess; }
    void SetProcess(std::int32_t value) override { mProcess = value; }

    std::string GetRenderGoName() const override { return "MultiNewTaskFortuneItem"; }
    std::int32_t GetRenderCacheVars() const override { return 2; }

    bool isResetTaskType = false;
    std::int32_t mProcess = 0;

private:
    bool SlotDone(std::int32_t index) const;
    float timeStamp_ = 0;
};
