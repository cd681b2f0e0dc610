#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to join a guild: the guild window's create page, once the guide has shown it.
class TaskFinishCondi718 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi718(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
    void OpenGuildPanelAction();
};
