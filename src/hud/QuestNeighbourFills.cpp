/*
 * Installs closures into the seam singletons of the HUD and of the task banner, so that code
 * holding only a seam can question and drive the quest model. Nothing is read while the fill runs:
 * a closure looks up the current proxy or executor when it is called, so the model may appear,
 * vanish or be replaced afterwards. Without a model, questions answer with false, an empty list,
 * nullopt or a default record, and commands do nothing. Tasks cross the seams as plain ids, not as
 * pointers.
 */
#include "hud/QuestNeighbourFills.h"

#include <memory>
#include <optional>
#include <vector>

#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/panel/NewTaskMiniPanel.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "features/quests/window/TaskBannerSeams.h"
#include "host/scene/GameObject.h"
#include "hud/MainCenterSeams.h"
#include "hud/MainUIViewSeams.h"
#include "hud/chat/ChatBarSeams.h"
#include "hud/entries/EntrysSeams.h"
#include "hud/levelup/PlayerLevelUpUIView.h"
#include "hud/minimap/MiniMapSeams.h"
#include "hud/skill/SkillAreaSeams.h"
#include "util/kit/KitLite.h"

namespace {

// Looked up anew on each call and null while no proxy exists, so callers test the result and must
// not store it in a seam.
NewTaskProxy* Tasks() { return NewTaskProxy::Current(); }

bool IsCamouflage() {
    NewTaskProxy* tasks = Tasks();
    return tasks && tasks->IsCamouflageState();
}

}  // namespace

void FillHudQuestNeighbours() {
    // Copies four fields out of the retrial record, so the HUD holds no reference into the proxy;
    // without a proxy it gets a default-made record.
    MainUIViewSeams::Instance().examRetrial = [] {
        const ImperialExaminationProxy* exam = ImperialExaminationProxy::Current();
        if (!exam) return MainUIViewSeams::ExamRetrial{};
        const ExaminationVo& retrial = exam->retrialData;
        return MainUIViewSeams::ExamRetrial{retrial.length, retrial.isEnd, retrial.npcId, retrial.stageTime};
    };
    MainCenterSeams& center = MainCenterSeams::Instance();
    // Builds a fresh list per call. A task without a finish executor is still listed, with step 0,
    // so a 0 alone does not prove that an executor exists.
    center.acceptedTasks = [] {
        std::vector<MainCenterSeams::AcceptedTask> accepted;
        NewTaskProxy* tasks = Tasks();
        if (!tasks) return accepted;
        for (IQuestTask* task : tasks->GetInteractiveTasks(TaskMode::All, false)) {
            const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::Find(task->GetID());
            accepted.push_back({task->GetID(), NewTaskFinishCondi::IsNewTaskCondiActive(task->GetID()),
                                executor ? executor->GetActionProcess() : 0});
        }
        return accepted;
    };
    center.move2NextTriggerAndExecute = [](std::int32_t taskId) {
        if (NewTaskProxy* tasks = Tasks()) tasks->Move2NextTriggerAndExecute(taskId);
    };
    // The id is resolved to a task first; an id that the proxy does not know, like a missing
    // proxy, ends here without a start.
    center.startTriggerTaskItemImpl = [](std::int32_t taskId, bool autoExec) {
        NewTaskProxy* tasks = Tasks();
        if (IQuestTask* task = tasks ? tasks->GetITriggerTask(taskId) : nullptr)
            tasks->StartTriggerTaskItemImpl(*task, autoExec);
    };
    center.startTriggerTaskItemImplByManuallyClick = [](std::int32_t taskId) {
        NewTaskProxy* tasks = Tasks();
        if (IQuestTask* task = tasks ? tasks->GetITriggerTask(taskId) : nullptr)
            KitLite::StartTriggerTaskItemImplByManuallyClick(*task);
    };
    // Goes to the executor directly, without the proxy. With no executor for the task the step is
    // dropped, and acceptedTasks goes on reporting 0.
    center.setActionProcess = [](std::int32_t taskId, std::int32_t step) {
        if (const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::Find(taskId))
            executor->SetActionProcess(step);
    };
    center.notifyServerTaskFinish = [](std::int32_t taskId) {
        NewTaskFinishCondi::NotifyServerTaskFinish(taskId);
    };
    // Nullopt stands for both no model and no task collecting at this NPC; callers cannot tell the
    // two apart.
    center.taskByCollectNpc = [](std::int32_t npcId) -> std::optional<std::int32_t> {
        NewTaskProxy* tasks = Tasks();
        IQuestTask* task = tasks ? tasks->GetITriggerTaskByCollectNpcID(npcId) : nullptr;
        if (!task) return std::nullopt;
        return task->GetID();
    };
    center.taskByEndNpc = [](std::int32_t npcId) -> std::optional<std::int32_t> {
        NewTaskProxy* tasks = Tasks();
        IQuestTask* task = tasks ? tasks->GetITriggerTaskByEndNpcID(npcId) : nullptr;
        if (!task) return std::nullopt;
        return task->GetID();
    };
    center.autoExecTask = []() -> std::optional<std::int32_t> {
        const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::GetCanAutoExecCondi();
        if (!executor) return std::nullopt;
        return executor->GetTaskID();
    };
    center.pushInterruptedByStory = [](std::int32_t taskId) {
        if (NewTaskProxy* tasks = Tasks()) tasks->StackNewTaskAutoExecInterruptByStory.push(taskId);
    };
    center.resetActiveCondiAutoExec = [] {
        if (NewTaskProxy* tasks = Tasks()) tasks->ResetActiveCondiAutoExec();
    };
    // Reading leaves the flag set. Whoever acts on it has to call
    // clearNeedAutoExecuteMainLineTask, or the next question answers true again.
    center.needAutoExecuteMainLineTask = [] {
        NewTaskProxy* tasks = Tasks();
        return tasks && tasks->BlNeedAutoExecuteMainLineTask;
    };
    center.clearNeedAutoExecuteMainLineTask = [] {
        if (NewTaskProxy* tasks = Tasks()) tasks->BlNeedAutoExecuteMainLineTask = false;
    };
    center.addNeedDisableNpc = [](std::int32_t npcId) {
        if (NewTaskProxy* tasks = Tasks()) tasks->m_NeedDisableNpcs.push(npcId);
    };

    // True when at least one main-line task finishes by a story at this NPC. For npcId 7, a story
    // row ending at NPC 9 is passed over, a row ending at 7 with another finish condition too, and
    // the first story row ending at 7 returns true. Tasks without a table row are skipped.
    MiniMapSeams::Instance().endsMainLineStory = [](std::int32_t npcId) {
        NewTaskProxy* tasks = Tasks();
        if (!tasks) return false;
        for (IQuestTask* task : tasks->GetITriggerTasksByTaskType(TaskType::MainLine)) {
            const NewTaskPo* row = task->GetNewTaskPo();
            if (row && row->taskCondition == static_cast<std::int32_t>(TaskFinishCondi::Story) &&
                row->endNpcId == npcId)
                return true;
        }
        return false;
    };
    EntrysSeams::Instance().taskStatus = [](std::int32_t questId) -> std::optional<std::int32_t> {
        NewTaskProxy* tasks = Tasks();
        IQuestTask* task = tasks ? tasks->GetITriggerTask(questId) : nullptr;
        if (!task) return std::nullopt;
        return task->GetTriggerStatus();
    };
    // These three seams share one helper, so entries, chat bar and skill area cannot disagree
    // about the disguise.
    EntrysSeams::Instance().isCamouflageState = [] { return IsCamouflage(); };
    ChatBarSeams::Instance().isCamouflageState = [] { return IsCamouflage(); };
    SkillAreaSeams::Instance().IsCamouflageState = [] { return IsCamouflage(); };
    // RegisterHudClasses installs the same answer, so the order in which the two run makes no
    // difference.
    TaskBannerSeams::Instance().isLevelUpShowing = [] { return PlayerLevelUpUIView::S_ISACTIVE; };
}
