#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to kill a monster: the walk to the monster switches automatic battle on at arrival; the server
// counts the kills.
class TaskFinishCondi702 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi702(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
};
