#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A group of tasks: its members do the work, it only waits.
class TaskFinishCondi744 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi744(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
};
