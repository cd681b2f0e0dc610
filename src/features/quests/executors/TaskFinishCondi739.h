#pragma once

#include <cstdint>

#include "features/quests/executors/TaskFinishCondi708.h"

// A task to finish the companion island's dungeon: outside it a click opens the island's entrance,
// inside it the dungeon task's steps run.
class TaskFinishCondi739 : public TaskFinishCondi708 {
public:
    explicit TaskFinishCondi739(std::int32_t taskID) : TaskFinishCondi708(taskID) {
        m_ClickDoingEnable = true;
    }
    bool GetClickDoingEnable() const override;
    void DefaultClickDoing() override;
};
