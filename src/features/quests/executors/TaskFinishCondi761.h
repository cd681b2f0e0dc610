#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A quiz task: at the NPC the local quiz window opens; when it is answered the task reports.
class TaskFinishCondi761 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi761(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    void ShowQuestAction();
};
