/*
 * Walks to a point, then plays an animation under a work bar whose callback reports to the server.
 * The work step runs as a coroutine so that a mounted hero can get off the horse first.
 */
#include "features/quests/executors/TaskFinishCondi760.h"

#include <any>
#include <memory>
#include <stdexcept>
#include <string>

#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/executors/TaskRowTexts.h"
#include "glm/vec3.hpp"
#include "ui/operation/GeneralOperationBox.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

// The text is taken by value because the coroutine can still need it after the caller has
// returned.
host::Task OperateRoutine(std::weak_ptr<NewTaskFinishCondi> owner, std::string text, std::int32_t taskId,
                          std::int32_t animation) {
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    if (hero && hero->isRidingHorse) {
        hero->requestDisMountMyHorse();
        // Gives the dismount 0.2 seconds before the animation; the task may have changed
        // meanwhile, so the owner is checked again.
        co_await host::WaitForSeconds{0.2};
        if (!NewTaskFinishCondi::IsStillCurrent(owner)) co_return;
    }
    // Scene and hero are fetched afresh, since pointers from before the wait may no longer be
    // valid.
    scene = SceneController::instance();
    hero = scene ? scene->hero() : nullptr;
    // A missing hero or state machine skips just the animation; the bar is still shown.
    if (hero && hero->fms) hero->fms->changeStatus(CharacterStatusType::PLAY_ANIMATION, true, {animation});
    GeneralOperationBox::Show(
        text, 2, 0, taskId,
        [owner](std::int32_t, std::int32_t) {
            // The bar may finish after the executor is gone or replaced, and then nothing is
            // reported.
            if (const std::shared_ptr<NewTaskFinishCondi> held = owner.lock();
                held && NewTaskFinishCondi::IsStillCurrent(owner))
                held->NotifyServerTaskFinishAction();
        },
        3, -1);
}

}  // namespace

void TaskFinishCondi760::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2PointAction);
    AddOwnAction(&TaskFinishCondi760::ShowGeneralOperationAction);
}

void TaskFinishCondi760::Run2PointAction() {
    if (m_Task.para1 == 0)
        throw std::runtime_error("请策划检查 任务ID:" + std::to_string(GetTaskID()) + " 参数1");
    // A para2 of "12.5|40" gives x 12.5 and z 40; the height is always passed as 0.
    const float x = TaskRowTexts::FloatAt(GetTaskID(), "para2", m_Task.para2, '|', 0);
    const float z = TaskRowTexts::FloatAt(GetTaskID(), "para2", m_Task.para2, '|', 1);
    SceneController::autoFindRoad(4, m_Task.para1, 0, glm::vec3(x, 0.0f, z), 0, GetTaskID(), std::any(),
                                  std::string(), false, 0, 0);
}

void TaskFinishCondi760::ShowGeneralOperationAction() {
    StartQuestRoutine(OperateRoutine(Weak(), m_Task.showtext, GetTaskID(), m_Task.workAnimationId));
}
