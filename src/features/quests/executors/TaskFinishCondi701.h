#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A story task: walk to the end NPC, play the task's lines, show the chapter's forecast and report once it
// has been seen.
class TaskFinishCondi701 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi701(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
};
