#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to fight with companions a number of times: the companion codex.
class TaskFinishCondi765 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi765(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
