#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task that asks the player to choose: at the NPC the task's lines end on the choices, which
// the dialog reports itself.
class TaskFinishCondi795 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi795(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
