/*
 * Walks to the NPC, then shows the inherited dialog step.
 */
#include "features/quests/executors/TaskFinishCondi795.h"

void TaskFinishCondi795::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2NpcAction);
    AddAction(&NewTaskFinishCondi::ShowDialogsAction);
}
