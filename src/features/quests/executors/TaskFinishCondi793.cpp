/*
 * Queues the inherited OpenBagPanelAction alone; no report step follows it.
 */
#include "features/quests/executors/TaskFinishCondi793.h"

void TaskFinishCondi793::InitActions() { AddAction(&NewTaskFinishCondi::OpenBagPanelAction); }
