#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to finish the beast fight: the activity hall on its tab.
class TaskFinishCondi736 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi736(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
    void OpenBeastFightPanelAction();
};
