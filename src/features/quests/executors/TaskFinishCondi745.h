#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// An escort: at the NPC the player is asked, and on yes the escorted NPC walks its path; its
// arrival reports. While it walks a click on the task does nothing.
class TaskFinishCondi745 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi745(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    void ShowAlertAction();
    bool GetClickDoingEnable() const override;
};
