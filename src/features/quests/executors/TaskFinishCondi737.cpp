/*
 * Queues walk, dialog and wait, and restarts at the step that fits the current scene.
 */
#include "features/quests/executors/TaskFinishCondi737.h"

#include "features/quests/executors/TaskRowTexts.h"
#include "features/quests/model/TaskParams.h"

void TaskFinishCondi737::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2NpcAction);
    AddAction(&NewTaskFinishCondi::ShowDialogsByNpcAction);
    AddAction(&NewTaskFinishCondi::DoNothingAction);
}

void TaskFinishCondi737::RedressTaskAction() {
    // System parameter 177 is compared with the scene id directly, without a dungeon lookup.
    const std::int32_t scene = TaskRowTexts::Int(GetTaskID(), "系统参数177", TaskParams::Text(177));
    SetActionProcess(CurrentSceneId() == scene ? 2 : 0);
}
