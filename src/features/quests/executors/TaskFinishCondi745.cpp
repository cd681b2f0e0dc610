/*
 * Walks to the NPC and asks for consent; confirming spawns the patrolling NPC, cancelling rewinds
 * to the walk.
 */
#include "features/quests/executors/TaskFinishCondi745.h"

#include <memory>

#include "ui/dialog/MessageBox.h"
#include "world/scene/SceneObjectFactory.h"

void TaskFinishCondi745::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2NpcAction);
    AddOwnAction(&TaskFinishCondi745::ShowAlertAction);
    AddAction(&NewTaskFinishCondi::NotifyServerTaskFinishAction);
}

void TaskFinishCondi745::ShowAlertAction() {
    // The box can outlive this executor, so cancel holds a weak reference and confirm copies the
    // two ids it needs.
    const std::weak_ptr<NewTaskFinishCondi> self = Weak();
    const std::int32_t taskId = GetTaskID();
    const std::int32_t npc = m_Task.para1;
    MessageBox::Show(
        "", m_Task.para2, [npc, taskId] { SceneObjectFactory::addPatrolNPC(npc, taskId); },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0,
        [self] {
            if (const std::shared_ptr<NewTaskFinishCondi> held = self.lock()) held->SetActionProcess(0);
        },
        {}, 0, "确定", "取消", CanvasLayerOption::System, true);
}

// True while the escort is patrolling, which diverts a click to DefaultClickDoing instead of the
// steps.
bool TaskFinishCondi745::GetClickDoingEnable() const {
    return SceneObjectFactory::getPatrolingState(GetTaskID());
}
