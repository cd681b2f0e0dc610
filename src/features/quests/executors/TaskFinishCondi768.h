#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to wear pieces beyond a level: the equipment making window.
class TaskFinishCondi768 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi768(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
