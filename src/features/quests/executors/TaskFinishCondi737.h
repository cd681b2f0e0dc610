#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A fake camp battle: talk to the NPC, then wait; inside the battle's scene the run waits at once.
class TaskFinishCondi737 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi737(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    void RedressTaskAction() override;
};
