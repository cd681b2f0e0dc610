#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to join a camp: at the end NPC its own dialog opens, where the camp is chosen.
class TaskFinishCondi734 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi734(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    // At once, without the base's wait: the NPC's own dialog, then the executor ends unreported.
    void ShowDialogsByNpcAction() override;
};
