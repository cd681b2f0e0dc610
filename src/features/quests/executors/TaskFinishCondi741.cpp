/*
 * Runs walk, dialog, naming window and server report in that order.
 */
#include "features/quests/executors/TaskFinishCondi741.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"

void TaskFinishCondi741::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2NpcAction);
    AddAction(&NewTaskFinishCondi::ShowDialogsAction);
    AddOwnAction(&TaskFinishCondi741::OpenGiveNameAction);
    AddAction(&NewTaskFinishCondi::NotifyServerTaskFinishAction);
}

// Does not end the step itself, so the report queued behind it needs something else to move the
// run on.
void TaskFinishCondi741::OpenGiveNameAction() { NotifyFacade(NotificationConstant::CHANGENAME_SHOW, true); }
