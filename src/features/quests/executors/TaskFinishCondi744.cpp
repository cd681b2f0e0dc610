/*
 * Its single step is the inherited DoNothingAction, which reports nothing here.
 */
#include "features/quests/executors/TaskFinishCondi744.h"

void TaskFinishCondi744::InitActions() { AddAction(&NewTaskFinishCondi::DoNothingAction); }
