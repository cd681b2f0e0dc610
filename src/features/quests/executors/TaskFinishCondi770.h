#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to raise practice beyond a level: the practice window.
class TaskFinishCondi770 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi770(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
