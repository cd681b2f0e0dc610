/*
 * Queues the skill panel as the only step, at index 0.
 */
#include "features/quests/executors/TaskFinishCondi724.h"

void TaskFinishCondi724::InitActions() { AddAction(&NewTaskFinishCondi::OpenSkillPanelAction); }
