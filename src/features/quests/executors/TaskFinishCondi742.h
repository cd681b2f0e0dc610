#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to take and share a wedding photo: the photo window; sharing it moves the task on.
class TaskFinishCondi742 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi742(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    void OpenTakephotoAction();
};
