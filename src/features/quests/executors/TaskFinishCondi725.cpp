/*
 * Queues the bag panel as the only step, at index 0.
 */
#include "features/quests/executors/TaskFinishCondi725.h"

void TaskFinishCondi725::InitActions() { AddAction(&NewTaskFinishCondi::OpenBagPanelAction); }
