#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to strengthen one piece beyond a level: the strengthening window.
class TaskFinishCondi764 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi764(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
