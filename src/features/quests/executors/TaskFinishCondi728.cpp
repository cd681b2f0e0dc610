/*
 * Queues the walk at index 0, where RedressTaskAction returns, before InSceneAction.
 */
#include "features/quests/executors/TaskFinishCondi728.h"

void TaskFinishCondi728::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2CampActivityPointAction);
    AddAction(&NewTaskFinishCondi::InSceneAction);
}
