/*
 * Runs the inherited OpenSkillAction as its one and only step.
 */
#include "features/quests/executors/TaskFinishCondi763.h"

void TaskFinishCondi763::InitActions() { AddAction(&NewTaskFinishCondi::OpenSkillAction); }
