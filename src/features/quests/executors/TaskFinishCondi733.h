#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to finish the ring raid: leads to its activity.
class TaskFinishCondi733 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi733(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    void GotoActivityAction() override;
};
