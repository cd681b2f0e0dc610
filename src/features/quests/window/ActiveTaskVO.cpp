/*
 * Keeps a task's id and kind, and looks the live record up in NewTaskProxy on each call.
 */
#include "features/quests/window/ActiveTaskVO.h"

#include "core/data/StaticDataManager.h"
#include "core/records/NewTaskPo.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/model/PersonLuckFortuneVO.h"
#include "features/quests/model/TaskVO.h"

ActiveTaskVO::ActiveTaskVO(const ITriggerTask& task)
    : m_TaskId(task.GetID()), m_IsFortune(dynamic_cast<const PersonLuckFortuneVO*>(&task) != nullptr) {}

ITriggerTask* ActiveTaskVO::TriggerTask() const {
    NewTaskProxy* tasks = NewTaskProxy::Current();
    if (!tasks) return nullptr;
    if (m_IsFortune) {
        PersonLuckFortuneVO& fortune = tasks->GetPersonLuckFortuneVO();
        // A record whose status is not 1 counts as absent, as for the held tasks below.
        return fortune.Status == 1 ? &fortune : nullptr;
    }
    TaskVO* held = tasks->GetTaskVO(m_TaskId);
    return held && held->status == 1 ? held : nullptr;
}

const NewTaskPo* ActiveTaskVO::Row() const {
    if (const ITriggerTask* task = TriggerTask())
        if (const NewTaskPo* row = task->GetNewTaskPo()) return row;
    // Reached when the task is gone or has no row of its own, so a stale list row can still be
    // named.
    return StaticDataManager::Instance().GetStaticData<NewTaskPo>(m_TaskId);
}
