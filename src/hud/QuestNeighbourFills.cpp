#include "hud/QuestNeighbourFills.h"

#include <memory>
#include <optional>
#include <vector>

#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/panel/NewTaskMiniPanel.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "features/quests/window/TaskBannerNeighbours.h"
#include "host/scene/GameObject.h"
#include "hud/MainCenterNeighbours.h"
#include "hud/MainUIViewSeams.h"
#include "hud/chat/ChatBarNeighbours.h"
#include "hud/entries/EntrysNeighbours.h"
#include "hud/levelup/PlayerLevelUpUIView.h"
#include "hud/minimap/MiniMapNeighbours.h"
#include "hud/skill/SkillAreaNeighbours.h"
#include "util/kit/KitLite.h"

namespace {

NewTaskProxy* Tasks() { return NewTaskProxy::Current(); }

bool IsCamouflage() {
    NewTaskProxy* tasks = Tasks();
    return tasks && tasks->IsCamouflageState();
}

}  // namespace

void FillHudQuestNeighbours() {
    MainUIViewSeams::Instance().examRetrial = [] {
        const ImperialExaminationProxy* exam = ImperialExaminationProxy::Current();
        if (!exam) return MainUIViewSeams::ExamRetrial{};
        const ExaminationVo& retrial = exam->retrialData;
        return MainUIViewSeams::ExamRetrial{retrial.length, retrial.isEnd, retrial.npcId, retrial.stageTime};
    };
    MainCenterNeighbours& center = MainCenterNeighbours::Instance();
    center.acceptedTasks = [] {
        std::vector<MainCenterNeighbours::AcceptedTask> accepted;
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
    center.setActionProcess = [](std::int32_t taskId, std::int32_t step) {
        if (const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::Find(taskId))
            executor->SetActionProcess(step);
    };
    center.notifyServerTaskFinish = [](std::int32_t taskId) {
        NewTaskFinishCondi::NotifyServerTaskFinish(taskId);
    };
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

    MiniMapNeighbours::Instance().endsMainLineStory = [](std::int32_t npcId) {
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
    EntrysNeighbours::Instance().taskStatus = [](std::int32_t questId) -> std::optional<std::int32_t> {
        NewTaskProxy* tasks = Tasks();
        IQuestTask* task = tasks ? tasks->GetITriggerTask(questId) : nullptr;
        if (!task) return std::nullopt;
        return task->GetTriggerStatus();
    };
    EntrysNeighbours::Instance().isCamouflageState = [] { return IsCamouflage(); };
    ChatBarNeighbours::Instance().isCamouflageState = [] { return IsCamouflage(); };
    SkillAreaNeighbours::Instance().IsCamouflageState = [] { return IsCamouflage(); };
    TaskBannerNeighbours::Instance().isLevelUpShowing = [] { return PlayerLevelUpUIView::S_ISACTIVE; };
}
