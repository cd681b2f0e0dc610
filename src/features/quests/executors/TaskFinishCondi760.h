#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to go to a place and act there: the walk, then a three-second work bar; every run starts
// with the walk.
class TaskFinishCondi760 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi760(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    // The condition's own walk (its Run2PointAction): "x|z" in para2, automatic battle untouched.
    void Run2PointAction() override;
    void ShowGeneralOperationAction();
    void RedressTaskAction() override { SetActionProcess(0); }
};
