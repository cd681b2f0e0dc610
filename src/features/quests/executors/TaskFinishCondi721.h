#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to add a friend: the social window, once the guide has shown it.
class TaskFinishCondi721 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi721(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
    void OpenFriendPanelAction();
};
