/*
 * Queues three base steps in playing order; moving on from index 2 ends the executor.
 */
#include "features/quests/executors/TaskFinishCondi716.h"

void TaskFinishCondi716::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2NpcAction);
    AddAction(&NewTaskFinishCondi::ShowDialogsAction);
    AddAction(&NewTaskFinishCondi::ShowDialogsAndFinishByNpcAction);
}
