#pragma once

#include <cstdint>
#include <string>

#include "core/records/NewTaskPo.h"
#include "features/quests/model/TaskInterfaces.h"

// A row of the HUD list that stands for a task the player does not hold; its own task row carries
// only the id, the name and the description.
class SimulationTaskVO : public IQuestTask {
public:
    SimulationTaskVO(std::int32_t id, std::string name, std::string desc);

    std::int32_t GetTriggerStatus() const override { return 1; }
    std::int32_t GetID() const override { return po_.id; }
    std::int32_t GetTaskType() const override { return 0; }
    const NewTaskPo* GetNewTaskPo() const override { return &po_; }
    std::string GetConditionProcess() const override { return {}; }
    bool GetIsResetTaskType() const override { return isResetTaskType_; }
    void SetIsResetTaskType(bool value) override { isResetTaskType_ = value; }
    // Only the exploration set itself.
    bool IsBelongToMode(std::int32_t modeSet) const override { return modeSet == 4; }

    void SetTimeStamp(float time) override { timeStamp_ = time; }
    float GetTimeStamp() const override { return timeStamp_; }
    std::int32_t GetPri() const override { return 0; }

    std::int32_t GetProcess() const override { return process_; }
    void SetProcess(std::int32_t value) override { process_ = value; }

    std::string GetRenderGoName() const override { return "MultiNewTaskSimulationItem"; }
    std::int32_t GetRenderCacheVars() const override { return 12; }

private:
    NewTaskPo po_;
    bool isResetTaskType_ = false;
    std::int32_t process_ = 0;
    float timeStamp_ = 0;
};
