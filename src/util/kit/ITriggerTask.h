#pragma once

#include <cstdint>
#include <string>

struct NewTaskPo;

// A task as the task lists, cells and executors see it: a task the server reports, a placeholder
// row of the HUD list, or the personal fortune chain; the quest model's records implement it.
class ITriggerTask {
public:
    virtual ~ITriggerTask() = default;
    // 0 not accepted, 1 accepted and running, 2 finished.
    virtual std::int32_t GetTriggerStatus() const = 0;
    virtual std::int32_t GetID() const = 0;
    // 1 is the main line; a task of type 21 is never started by a click.
    virtual std::int32_t GetTaskType() const = 0;
    // The task's row, or none.
    virtual const NewTaskPo* GetNewTaskPo() const = 0;
    // The progress text beside the task's name; empty for conditions that show none.
    virtual std::string GetConditionProcess() const = 0;
    virtual bool GetIsResetTaskType() const = 0;
    virtual void SetIsResetTaskType(bool value) = 0;
    // Whether every bit of the task's own mode is in the set (bits: 1 common, 2 upgrade, 4
    // exploration).
    virtual bool IsBelongToMode(std::int32_t modeSet) const = 0;
};
