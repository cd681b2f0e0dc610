#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to hand items to the end NPC: once the bag holds enough, the walk, the submission window
// and the hand-in.
class TaskFinishCondi703 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi703(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    void CheckEnoughItemAction();
    virtual void OpenSubmitPanelAction();
    void SubmitItemAction();
    // Whether the bag stack of the task's item holds the target count.
    bool HasEnoughItems() const;
};
