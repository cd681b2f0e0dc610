#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to wear soul stones beyond a level: nothing leads there, running it logs the empty list.
class TaskFinishCondi790 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi790(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
};
