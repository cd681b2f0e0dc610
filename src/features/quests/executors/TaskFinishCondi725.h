#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to decompose equipment: the bag.
class TaskFinishCondi725 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi725(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
