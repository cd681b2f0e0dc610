/*
 * Queues one step that asks for the skill window, passing a one-element list holding 10; it
 * neither reports nor ends itself.
 */
#include "features/quests/executors/TaskFinishCondi769.h"

#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"

void TaskFinishCondi769::InitActions() { AddOwnAction(&TaskFinishCondi769::OpenSkillLifeStrengthBodyAction); }

void TaskFinishCondi769::OpenSkillLifeStrengthBodyAction() {
    NotifyFacade(NotificationConstant::SHOW_SKILLS_UI, std::vector<std::int32_t>{10});
}
