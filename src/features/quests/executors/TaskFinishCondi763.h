#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to raise one skill beyond a level: the skill window.
class TaskFinishCondi763 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi763(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
