#include "features/quests/executors/TaskFinishCondi790.h"

void TaskFinishCondi790::InitActions() {
    // No steps: the condition is met elsewhere.
}
