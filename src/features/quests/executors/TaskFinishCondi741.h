#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to choose a name: after the NPC's lines the naming window opens; the server reports the name.
class TaskFinishCondi741 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi741(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    void OpenGiveNameAction();
};
