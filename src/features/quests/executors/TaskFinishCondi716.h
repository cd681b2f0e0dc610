#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task that ends at an NPC's menu: walk to the end NPC, play the task's lines, then report the
// condition and open the NPC's own dialog.
class TaskFinishCondi716 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi716(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
};
