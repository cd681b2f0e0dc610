#pragma once

#include <cstdint>
#include <string>

#include "ui/list/IMultiSizeData.h"
#include "util/kit/ITriggerTask.h"

// The sort key of a task in the lists and the time it entered them.
class IPrioritization {
public:
    virtual ~IPrioritization() = default;
    virtual void SetTimeStamp(float time) = 0;
    virtual float GetTimeStamp() const = 0;
    virtual std::int32_t GetPri() const = 0;
};

// The step index of a task's executor, kept with the task.
class ITaskActionProcess {
public:
    virtual ~ITaskActionProcess() = default;
    virtual std::int32_t GetProcess() const = 0;
    virtual void SetProcess(std::int32_t value) = 0;
};


// A task record of the quest model: all four faces at once.
class IQuestTask : public ITriggerTask,
                   public IPrioritization,
                   public ITaskActionProcess,
                   public IMultiSizeData {};
