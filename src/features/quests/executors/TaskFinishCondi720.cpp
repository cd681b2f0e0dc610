/*
 * Queues the strengthening panel as the only step, at index 0.
 */
#include "features/quests/executors/TaskFinishCondi720.h"

void TaskFinishCondi720::InitActions() { AddAction(&NewTaskFinishCondi::OpenStrenghEquipPanelAction); }
