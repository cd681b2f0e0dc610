/*
 * Queues one step, so moving on from it ends the executor.
 */
#include "features/quests/executors/TaskFinishCondi702.h"

void TaskFinishCondi702::InitActions() { AddAction(&NewTaskFinishCondi::Run2MonsterAction); }
