/*
 * Walks to the NPC, clicks into the raid and then fights. RedressTaskAction picks the starting
 * step from the scene the player stands in.
 */
#include "features/quests/executors/TaskFinishCondi731.h"

#include <stdexcept>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/DungeonPo.h"
#include "features/team/model/TeamProxy.h"

void TaskFinishCondi731::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2NpcAction);
    AddAction(&NewTaskFinishCondi::ClickNpcEnterRaidAction);
    AddOwnAction(&TaskFinishCondi731::FightAction);
}

void TaskFinishCondi731::FightAction() { StartAutoFight(); }

void TaskFinishCondi731::RedressTaskAction() {
    // para1 is a DungeonPo id, and a missing row throws instead of choosing a step.
    const DungeonPo* dungeon = StaticDataManager::Instance().GetStaticData<DungeonPo>(m_Task.para1);
    if (!dungeon) throw std::runtime_error("副本config" + std::to_string(m_Task.para1) + "不存在");
    // Step 2 is FightAction, so a player already in the raid's scene skips the walk and the click.
    SetActionProcess(CurrentSceneId() == dungeon->sceneId ? 2 : 0);
}

bool TaskFinishCondi731::IsAutoExec() const {
    if (!NewTaskFinishCondi::IsAutoExec()) return false;
    // Having no team proxy or no team counts as not being captain.
    const TeamProxy* team = TeamProxy::Current();
    return team && team->HasMyTeam() && team->GetMyTeam()->IsCaptainOfTeam();
}
