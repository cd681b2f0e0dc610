/*
 * A run is the inherited OpenSkillPractiseAction alone, without any report.
 */
#include "features/quests/executors/TaskFinishCondi770.h"

void TaskFinishCondi770::InitActions() { AddAction(&NewTaskFinishCondi::OpenSkillPractiseAction); }
