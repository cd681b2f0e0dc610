#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A fake dungeon: talk to the NPC, then wait; inside the dungeon's scene the run waits at once.
class TaskFinishCondi738 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi738(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    void RedressTaskAction() override;
};
