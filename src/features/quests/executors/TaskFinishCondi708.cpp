/*
 * Builds the steps of a dungeon task from table rows: the walk comes first, then the end NPC's
 * function and the dungeon scene's defaultAuto choose what follows. RedressTaskAction picks the
 * starting index by comparing scenes, so it depends on the order InitActions lays down.
 */
#include "features/quests/executors/TaskFinishCondi708.h"

#include <stdexcept>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/DungeonPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/ScenePo.h"
#include "features/quests/OpenNpcDialogMenu.h"
#include "features/quests/executors/TaskRowTexts.h"

void TaskFinishCondi708::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2NpcAction);
    // Checked before the lookup, so an unset NPC id and an id without a row give different errors.
    if (m_Task.endNpcId == 0)
        throw std::runtime_error("Task ID" + std::to_string(GetTaskID()) + " endNpcID = 0");
    const NewMonsterPo* npc = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(m_Task.endNpcId);
    if (!npc) throw std::runtime_error("Task end npc NULL" + std::to_string(GetTaskID()));
    const std::int32_t function = TaskRowTexts::Int(GetTaskID(), "endNpcId function", npc->function);
    if (function == 101) {
        AddAction(&NewTaskFinishCondi::EnterMainDungeonAction);
        AddOwnAction(&TaskFinishCondi708::StartAutoFight);
    } else if (function == 0) {
        AddAction(&NewTaskFinishCondi::OpenDungeonInfoAction);
        const DungeonPo* dungeon = StaticDataManager::Instance().GetStaticData<DungeonPo>(m_Task.para1);
        const ScenePo* scene =
            dungeon ? StaticDataManager::Instance().GetStaticData<ScenePo>(dungeon->sceneId) : nullptr;
        if (!scene) {
            // Without the dungeon's scene the task has nothing to lead to.
            ClearActions();
            return;
        }
        // Each of the three cases adds exactly one step, so index 2 exists whatever defaultAuto
        // holds; a value of 0, for example, gets the idle step.
        if (scene->defaultAuto == 2) {
            AddOwnAction(&TaskFinishCondi708::StopAutoFight);
        } else if (scene->defaultAuto == 1) {
            AddOwnAction(&TaskFinishCondi708::StartAutoFight);
        } else {
            AddAction(&NewTaskFinishCondi::DoNothingAction);
        }
    } else if (function != static_cast<std::int32_t>(OpenNpcDialogMenu::RumorType)) {
        AddAction(&NewTaskFinishCondi::ShowDialogsByNpcAction);
        AddAction(&NewTaskFinishCondi::DoNothingAction);
    }
}

void TaskFinishCondi708::RedressTaskAction() {
    const DungeonPo* dungeon = StaticDataManager::Instance().GetStaticData<DungeonPo>(m_Task.para1);
    if (!dungeon) throw std::runtime_error("副本config" + std::to_string(m_Task.para1) + "不存在");
    // Index 2 is the step after entry: with function 101 the list is walk, enter, fight, so inside
    // the dungeon the run starts at the fight.
    SetActionProcess(CurrentSceneId() == dungeon->sceneId ? 2 : 0);
}
