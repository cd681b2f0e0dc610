/*
 * Walks to the NPC, passes the task to the mini-game view and leaves the server report as the last
 * step.
 */
#include "features/quests/executors/TaskFinishCondi791.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"

void TaskFinishCondi791::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2NpcAction);
    AddOwnAction(&TaskFinishCondi791::ShowSmallGameAction);
    AddAction(&NewTaskFinishCondi::NotifyServerTaskFinishAction);
}

void TaskFinishCondi791::ShowSmallGameAction() {
    // Leaves the step open after the request.
    NotifyFacade(NotificationConstant::SHOW_SMALL_GAME_VIEW, m_Task);
}
