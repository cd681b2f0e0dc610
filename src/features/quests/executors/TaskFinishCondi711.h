#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to reach a role level: the activity hall shows where experience is to be had.
class TaskFinishCondi711 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi711(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
