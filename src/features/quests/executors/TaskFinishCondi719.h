#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// The sect errand: runs the held sect task, or leads to the sect NPC of the player's clan.
class TaskFinishCondi719 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi719(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    void GotoActivityAction() override;
};
