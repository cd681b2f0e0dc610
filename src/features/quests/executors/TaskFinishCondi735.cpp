/*
 * The whole run is one inherited step, OpenActivityHallPanelAction.
 */
#include "features/quests/executors/TaskFinishCondi735.h"

void TaskFinishCondi735::InitActions() { AddAction(&NewTaskFinishCondi::OpenActivityHallPanelAction); }
