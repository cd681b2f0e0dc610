#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to strengthen equipment: the role window's strengthening tab.
class TaskFinishCondi720 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi720(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
