#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to use the four-stage jump: the tip asks for it until the jump is used.
class TaskFinishCondi729 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi729(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    // The condition's own wait (its DoNothingAction), which tips on every run.
    void WaitJumpAction();
    void UseJumpfly4Action();
};
