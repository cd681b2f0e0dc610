/*
 * Queues walk, dialog and wait, and uses the dungeon's record to decide where a run resumes.
 */
#include "features/quests/executors/TaskFinishCondi738.h"

#include <stdexcept>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/DungeonPo.h"
#include "features/quests/executors/TaskRowTexts.h"
#include "features/quests/model/TaskParams.h"

void TaskFinishCondi738::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2NpcAction);
    AddAction(&NewTaskFinishCondi::ShowDialogsByNpcAction);
    AddAction(&NewTaskFinishCondi::DoNothingAction);
}

void TaskFinishCondi738::RedressTaskAction() {
    // System parameter 179 is a DungeonPo id, not a scene id, so the scene comes from the record;
    // a missing record throws.
    const std::int32_t id = TaskRowTexts::Int(GetTaskID(), "系统参数179", TaskParams::Text(179));
    const DungeonPo* dungeon = StaticDataManager::Instance().GetStaticData<DungeonPo>(id);
    if (!dungeon) throw std::runtime_error("DungeonPo " + std::to_string(id) + "不存在");
    // Index 2 is DoNothingAction; elsewhere the run begins again with the walk.
    SetActionProcess(CurrentSceneId() == dungeon->sceneId ? 2 : 0);
}
