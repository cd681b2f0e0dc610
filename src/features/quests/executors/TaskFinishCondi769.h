#pragma once

#include <cstdint>

#include "features/quests/executors/NewTaskFinishCondi.h"

// A task to raise body strengthening beyond a level: the life-skill page of the skill window.
class TaskFinishCondi769 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi769(std::int32_t taskID) : NewTaskFinishCondi(taskID) {
        m_BlNeedAutoFindRoad = false;
    }
    void InitActions() override;
    void OpenSkillLifeStrengthBodyAction();
};
