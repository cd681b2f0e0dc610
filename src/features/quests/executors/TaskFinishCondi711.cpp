/*
 * Queues the activity panel as the executor's one step, index 0.
 */
#include "features/quests/executors/TaskFinishCondi711.h"

void TaskFinishCondi711::InitActions() { AddAction(&NewTaskFinishCondi::OpenActivityPanelAction); }
