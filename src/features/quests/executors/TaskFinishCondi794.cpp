/*
 * Puts the inherited item check ahead of the server report.
 */
#include "features/quests/executors/TaskFinishCondi794.h"

void TaskFinishCondi794::InitActions() {
    AddOwnAction(&TaskFinishCondi703::CheckEnoughItemAction);
    AddAction(&NewTaskFinishCondi::NotifyServerTaskFinishAction);
}
