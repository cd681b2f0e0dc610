/*
 * Queues just the inherited OpenTovanTujianAction, with no report of its own.
 */
#include "features/quests/executors/TaskFinishCondi765.h"

void TaskFinishCondi765::InitActions() { AddAction(&NewTaskFinishCondi::OpenTovanTujianAction); }
