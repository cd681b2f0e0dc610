/*
 * Queues just the inherited OpenTovanAction, with no walk before it.
 */
#include "features/quests/executors/TaskFinishCondi766.h"

void TaskFinishCondi766::InitActions() { AddAction(&NewTaskFinishCondi::OpenTovanAction); }
