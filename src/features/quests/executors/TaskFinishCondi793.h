#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to use a bag item: the bag; the item's use reports.
class TaskFinishCondi793 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi793(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
