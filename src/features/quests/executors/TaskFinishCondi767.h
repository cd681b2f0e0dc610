#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to set a gem beyond a level: the gem window.
class TaskFinishCondi767 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi767(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
