#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A mini-game task: at the NPC the game opens; once won the task reports. Every run starts with
// the walk.
class TaskFinishCondi791 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi791(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    void ShowSmallGameAction();
    void RedressTaskAction() override { SetActionProcess(0); }
};
