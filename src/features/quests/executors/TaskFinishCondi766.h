#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to raise one companion beyond a level: the companion window.
class TaskFinishCondi766 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi766(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
