#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to raise every skill beyond a level: the skill window.
class TaskFinishCondi762 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi762(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
