/*
 * Walks to the NPC, then asks for the learning window and finishes the condition in the same step.
 */
#include "features/quests/executors/TaskFinishCondi730.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"

void TaskFinishCondi730::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2NpcAction);
    AddOwnAction(&TaskFinishCondi730::OpenLearnJumpflyPanelAction);
}

void TaskFinishCondi730::OpenLearnJumpflyPanelAction() {
    // Reporting follows the request directly, without waiting for the player to do anything in the
    // window.
    NotifyFacade(NotificationConstant::OPEN_LEARNJUMPFLYPANEL);
    ReportCondition();
    TerminateCurrentAction();
}
