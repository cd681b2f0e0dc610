/*
 * Installs the quest side's callbacks into the seam singletons of other subsystems, so that those
 * can query and drive tasks through the entries. Callbacks that need the task model fetch it
 * through Tasks() at each call instead of capturing it, so they follow whichever model is current
 * and do nothing or give a neutral answer when there is none. A few bypass the model and go
 * straight to the executor registry or send a notification.
 */
#include "features/quests/QuestSeamFills.h"

#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/log/DebugUtil.h"
#include "combat/control/HeroControlSeams.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/activity/ActivitySeams.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/panel/TaskPanelSeams.h"
#include "features/team/mini/TeamContentMiniPanel.h"
#include "features/team/platform/TeamPlatSeams.h"
#include "role/screens/RoleScreenSeams.h"
#include "settings/NoviceSeams.h"
#include "util/kit/KitLiteSeams.h"
#include "world/HeroSeams.h"
#include "world/NpcSeams.h"
#include "world/SceneSeams.h"
#include "world/characters/Hero.h"
#include "world/headbar/HeadBarSeams.h"

namespace {

// May be null, so callers check the result each time; don't keep the pointer between calls.
NewTaskProxy* Tasks() { return NewTaskProxy::Current(); }

// Shared by the role screen and hero control entries, so both give the same answer; false while
// there is no model.
bool IsCamouflage() {
    NewTaskProxy* tasks = Tasks();
    return tasks && tasks->IsCamouflageState();
}

// An accepted main-line task of the story condition that ends at the NPC.
bool StoryTaskEndsAt(std::int32_t npcId) {
    NewTaskProxy* tasks = Tasks();
    if (!tasks) return false;
    for (IQuestTask* task : tasks->GetITriggerTasksByTaskType(TaskType::MainLine)) {
        const NewTaskPo* row = task->GetNewTaskPo();
        // Tasks without a row are skipped, and one match is enough to end the search.
        if (row && row->taskCondition == static_cast<std::int32_t>(TaskFinishCondi::Story) &&
            row->endNpcId == npcId)
            return true;
    }
    return false;
}

}  // namespace

void FillQuestSeams() {
    // The race's walk to a checkpoint opens the NPC's talk on arrival.
    ActivitySeams::Instance().npcDialogRequest = [](std::int32_t npcId, std::int32_t npcUid) {
        // The payload travels as std::any, so the receiver has to cast it back to exactly
        // OpenNpcDialogVO; changing the type here breaks that cast at run time, not at compile
        // time.
        return std::any(OpenNpcDialogVO(npcId, npcUid));
    };
    // The team subsystem sits below the quests: its side-panel page is filled in from here.
    NpcSeams& npc = NpcSeams::Instance();
    npc.move2NextTriggerAndExecute = [](std::int32_t taskId) {
        if (NewTaskProxy* tasks = Tasks()) tasks->Move2NextTriggerAndExecute(taskId);
    };
    // Works on the executor registry alone, so it takes effect even when there is no task model.
    npc.deleteFinishCondition = [](std::int32_t taskId) { NewTaskFinishCondi::Delete(taskId); };
    npc.collectTaskEffect = [](std::int32_t npcId) -> std::optional<std::int32_t> {
        NewTaskProxy* tasks = Tasks();
        IQuestTask* task = tasks ? tasks->GetITriggerTaskByCollectNpcID(npcId) : nullptr;
        const NewTaskPo* row = task ? task->GetNewTaskPo() : nullptr;
        // An empty optional means no model, no task collecting at this NPC, or no row; a workEff
        // of 0 is still returned as a value.
        if (!row) return std::nullopt;
        return row->workEff;
    };

    SceneSeams& scene = SceneSeams::Instance();
    scene.mainTaskFollowNpcs = []() -> std::string {
        NewTaskProxy* tasks = Tasks();
        if (!tasks) return {};
        // The first main-line task that has a row decides, even if its followNpcId is empty; later
        // tasks are not consulted.
        for (IQuestTask* task : tasks->GetITriggerTasksByTaskType(TaskType::MainLine))
            if (const NewTaskPo* row = task->GetNewTaskPo()) return row->followNpcId;
        return {};
    };
    scene.taskFlyWay = [](std::int32_t taskId) -> std::int32_t {
        NewTaskProxy* tasks = Tasks();
        IQuestTask* task = tasks ? tasks->GetITriggerTask(taskId) : nullptr;
        const NewTaskPo* row = task ? task->GetNewTaskPo() : nullptr;
        // Zero stands both for a task that can't be found and for a row whose flyWay is 0, so the
        // caller can't tell them apart.
        return row ? row->flyWay : 0;
    };
    scene.restartAutoExecTask = [] {
        NewTaskProxy* tasks = Tasks();
        // The local shared_ptr keeps the executor alive to the end of the call, even if starting
        // the task drops it from the registry. The executor only names the task: if the model no
        // longer finds that id, nothing is started.
        const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::GetCanAutoExecCondi();
        if (!tasks || !executor) return;
        if (IQuestTask* task = tasks->GetITriggerTask(executor->GetTaskID()))
            tasks->StartTriggerTaskItemImpl(*task, true);
    };

    HeroSeams::Instance().resetActiveCondiAutoExec = [] {
        if (NewTaskProxy* tasks = Tasks()) tasks->ResetActiveCondiAutoExec();
    };
    HeadBarSeams::Instance().hasStoryTaskEndingAt = [](std::int32_t npcTemplateId) {
        return StoryTaskEndsAt(npcTemplateId);
    };

    KitLiteSeams& kit = KitLiteSeams::Instance();
    kit.startTriggerTaskItemImpl = [](ITriggerTask& task) {
        if (NewTaskProxy* tasks = Tasks()) tasks->StartTriggerTaskItemImpl(task, true);
    };
    kit.needAutoFindRoad = [](std::int32_t taskId) {
        // Get reports failure by throwing, unlike Find, whose result the dump tests. The catch
        // turns a std::runtime_error into a log line and false, so it doesn't reach the kit; other
        // exception types still pass through.
        try {
            return NewTaskFinishCondi::Get(taskId)->GetIsNeedAutoFindRoad();
        } catch (const std::runtime_error& error) {
            DebugUtil::log(error.what(), DebugUtil::ERROR);
            return false;
        }
    };
    kit.clearInterruptedByStory = [] {
        // Replaces the whole container with an empty one, after which the dump reports
        // interrupted=0.
        if (NewTaskProxy* tasks = Tasks()) tasks->StackNewTaskAutoExecInterruptByStory = {};
    };

    RoleScreenSeams::Instance().IsCamouflageState = [] { return IsCamouflage(); };
    // A guide step's "task held": the model lists only accepted tasks.
    NoviceSeams::Instance().holdsTask = [](std::int32_t taskId) {
        NewTaskProxy* tasks = Tasks();
        return tasks && tasks->GetTaskVO(taskId) != nullptr;
    };
    // The hero argument is ignored: the answer is the model's own state, whichever hero is asked
    // about.
    HeroControlSeams::Instance().isCamouflageState = [](const Hero&) { return IsCamouflage(); };

    TeamPlatSeams& plat = TeamPlatSeams::Instance();
    plat.startWuZhengRingTask = [] {
        NewTaskProxy* tasks = Tasks();
        if (!tasks) return false;
        const std::vector<IQuestTask*> rings = tasks->GetITriggerTasksByTaskType(TaskType::WuZhengRing);
        // The empty test has to come before front(), which is undefined on an empty vector. False
        // tells the caller that no ring task was started.
        if (rings.empty() || !rings.front()) return false;
        tasks->StartTriggerTaskItemImpl(*rings.front());
        return true;
    };
    plat.runToNpcAndDoActivity = [](std::int32_t npcId) {
        // Goes out as a notification and needs no task model. The NPC uid is passed as 0, so npcId
        // 300 sends OpenNpcDialogVO(300, 0).
        NotifyFacade(NotificationConstant::START_RUN2NPC_AND_DOING_ACITVITY, OpenNpcDialogVO(npcId, 0));
    };
    DungeonSeams::Instance().releaseExitTasks = [](std::int32_t taskId) {
        NewTaskProxy* tasks = Tasks();
        if (!tasks) return;
        // An id of 0 or below skips only this removal; the first ring task's condition is released
        // regardless. If that ring's row id is 40, a call with 12 removes 12 and then 40, while a
        // call with 0 removes just 40.
        if (taskId > 0) tasks->RemoveTaskFinishCondiByTaskID(taskId);
        const std::vector<IQuestTask*> rings = tasks->GetITriggerTasksByTaskType(TaskType::WuZhengRing);
        if (rings.empty()) return;
        if (const NewTaskPo* row = rings.front()->GetNewTaskPo())
            tasks->RemoveTaskFinishCondiByTaskID(row->id);
    };
}
