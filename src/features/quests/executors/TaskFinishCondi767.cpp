/*
 * The inherited OpenRoleGemPanelAction is the one step queued here.
 */
#include "features/quests/executors/TaskFinishCondi767.h"

void TaskFinishCondi767::InitActions() { AddAction(&NewTaskFinishCondi::OpenRoleGemPanelAction); }
