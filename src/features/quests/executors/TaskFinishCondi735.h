#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to take the camp reward: the activity hall.
class TaskFinishCondi735 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi735(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
