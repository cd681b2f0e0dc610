/*
 * The inherited OpenEquipMakeAction is the one step queued here.
 */
#include "features/quests/executors/TaskFinishCondi768.h"

void TaskFinishCondi768::InitActions() { AddAction(&NewTaskFinishCondi::OpenEquipMakeAction); }
