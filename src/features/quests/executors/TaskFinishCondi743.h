#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to enter the fake camp battle: asks to enter, then waits; inside the camp's scene it waits at once.
class TaskFinishCondi743 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi743(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    void SendRequestAction();
    void RedressTaskAction() override;
};
