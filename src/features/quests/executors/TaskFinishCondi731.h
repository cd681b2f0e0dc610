#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// The ring raid: at the NPC the team is asked into the raid, and inside it the fight runs by
// itself. Only a team's captain runs it automatically.
class TaskFinishCondi731 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi731(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    // The condition's own wait (its DoNothingAction): automatic battle on.
    void FightAction();
    void RedressTaskAction() override;
    bool IsAutoExec() const override;
};
