/*
 * The server report is the first and only step.
 */
#include "features/quests/executors/TaskFinishCondi792.h"

void TaskFinishCondi792::InitActions() { AddAction(&NewTaskFinishCondi::NotifyServerTaskFinishAction); }
