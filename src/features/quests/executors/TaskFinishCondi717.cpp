/*
 * Queues two steps, so EndRun2PointAction runs after the walk step is terminated.
 */
#include "features/quests/executors/TaskFinishCondi717.h"

void TaskFinishCondi717::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2PointAction);
    AddAction(&NewTaskFinishCondi::EndRun2PointAction);
}
