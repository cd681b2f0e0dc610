#pragma once

#include <cstdint>

struct NewTaskPo;

// A task as the task screens see it; the quest model's tasks implement it.
class ITriggerTask {
public:
    virtual ~ITriggerTask() = default;
    virtual std::int32_t GetID() const = 0;
    // 1 is the main line; a task of type 21 is never started by a click.
    virtual std::int32_t GetTaskType() const = 0;
    // The task's row, or none.
    virtual const NewTaskPo* GetNewTaskPo() const = 0;
};
