#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to talk to an NPC: at the end NPC its own dialog opens; the talk itself is the task.
class TaskFinishCondi740 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi740(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    // At once, without the base's wait: the NPC's own dialog, then the executor ends unreported.
    void ShowDialogsByNpcAction() override;
};
