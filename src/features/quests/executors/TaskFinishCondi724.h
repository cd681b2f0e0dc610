#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to upgrade a skill: the skill window.
class TaskFinishCondi724 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi724(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
