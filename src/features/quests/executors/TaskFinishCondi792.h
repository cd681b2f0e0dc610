#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A finished task waiting to be handed in: reports at once.
class TaskFinishCondi792 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi792(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
