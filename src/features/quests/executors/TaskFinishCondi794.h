#pragma once

#include <cstdint>

#include "features/quests/executors/TaskFinishCondi703.h"

// A task to hold items in the bag: reports once the bag holds enough.
class TaskFinishCondi794 : public TaskFinishCondi703 {
public:
    explicit TaskFinishCondi794(std::int32_t taskID) : TaskFinishCondi703(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
