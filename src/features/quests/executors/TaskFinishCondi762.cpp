/*
 * One inherited step, OpenSkillAction, makes up the whole run.
 */
#include "features/quests/executors/TaskFinishCondi762.h"

void TaskFinishCondi762::InitActions() { AddAction(&NewTaskFinishCondi::OpenSkillAction); }
