#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to view a place: walk to the point and report on arrival.
class TaskFinishCondi717 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi717(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
};
