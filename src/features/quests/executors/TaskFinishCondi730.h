#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to learn the light-skill jump: at the NPC the learning window opens and the task reports.
class TaskFinishCondi730 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi730(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    void OpenLearnJumpflyPanelAction();
};
