#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to finish a dungeon. What follows the walk depends on the end NPC's function: entering the
// main-story dungeon and fighting, the dungeon's entry panel, the NPC's own menu, or its dialog.
// Inside the dungeon's scene the run starts at the third step.
class TaskFinishCondi708 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi708(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    void RedressTaskAction() override;
};
