#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to reach the camp activity's point: walk there, then stay; every run walks again.
class TaskFinishCondi728 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi728(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    void RedressTaskAction() override { SetActionProcess(0); }
    // The camp activity keeps its own automatic battle.
    void Destory() override {}
};
