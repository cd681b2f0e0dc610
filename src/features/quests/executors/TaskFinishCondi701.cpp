/*
 * Queues four base steps in playing order, from the walk at index 0 to CloseChapterAction at index
 * 3.
 */
#include "features/quests/executors/TaskFinishCondi701.h"

void TaskFinishCondi701::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2NpcAction);
    AddAction(&NewTaskFinishCondi::ShowDialogsAction);
    AddAction(&NewTaskFinishCondi::OpenChapterAction);
    AddAction(&NewTaskFinishCondi::CloseChapterAction);
}
