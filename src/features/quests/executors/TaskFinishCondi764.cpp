/*
 * The run consists of the inherited OpenRoleStrengthAction and nothing else.
 */
#include "features/quests/executors/TaskFinishCondi764.h"

void TaskFinishCondi764::InitActions() { AddAction(&NewTaskFinishCondi::OpenRoleStrengthAction); }
