/*
 * Wires the quest feature into the class catalogue and into the seams through which other features
 * reach it. The one function adds the proxies, mediators, command and message decoders, then
 * assigns lambdas to the photo, dungeon, camera and activity seams. Those lambdas capture nothing:
 * where one needs a proxy from Current(), it looks it up at the moment of the call and falls back
 * to doing nothing, false or an empty optional when there is none. Other features can thus ask
 * about quests without holding a pointer into them.
 */
#include "features/quests/RegisterQuestsClasses.h"

#include <optional>
#include <string>
#include <vector>

#include "camera/CameraSeams.h"
#include "camera/story/StoryController.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/facade/ClassCatalog.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/circle/photo/PhotoSeams.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/quests/AnswerQuestMessage.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/QuestSeamFills.h"
#include "features/quests/TaskMessage.h"
#include "features/quests/TaskSeams.h"
#include "features/quests/games/SmallGameComponents.h"
#include "features/quests/games/SmallGameMediator.h"
#include "features/quests/minidlg/NpcMiniDialogMediator.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/model/TaskInterfaces.h"
#include "features/quests/npc/NpcDialogMediator.h"
#include "features/quests/panel/MultiNewTaskItems.h"
#include "features/quests/panel/NewTaskMiniMediator.h"
#include "features/quests/quickuse/TaskQuickUseMediator.h"
#include "features/quests/quiz/AnswerQuestionMediator.h"
#include "features/quests/quiz/ExamVewCommand.h"
#include "features/quests/quiz/ImperialChooseExamMediator.h"
#include "features/quests/quiz/ImperialExaminationMediator.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "features/quests/rumor/RumorMediator.h"
#include "features/quests/rumor/RumorMessage.h"
#include "features/quests/rumor/RumorProxy.h"
#include "features/quests/rumor/RumorTalkMediator.h"
#include "features/quests/rumor/RumorV2Mediator.h"
#include "features/quests/window/NewTaskHasFinishMediator.h"
#include "features/quests/window/NewTaskMediator.h"
#include "features/quests/windows/ChapterForecastView.h"
#include "features/quests/windows/LevelRushMediator.h"
#include "features/quests/windows/QuestLocalMediator.h"
#include "features/quests/windows/SubmitItemMediator.h"

void RegisterQuestsClasses(ClassCatalog& catalog) {
    catalog.AddProxy<NewTaskProxy>();
    // The photo mode refuses poses and the appearance screen to a disguised hero.
    PhotoSeams::Instance().isCamouflageState = [] { return NewTaskProxy::CamouflagedNow(); };
    catalog.AddProxy<RumorProxy>();
    catalog.AddMediator<NewTaskMiniMediator>();
    catalog.AddMediator<RumorMediator>();
    catalog.AddMediator<RumorV2Mediator>();
    catalog.AddMediator<RumorTalkMediator>();
    catalog.AddMediator<TaskQuickUseMediator>();
    catalog.AddMediator<NpcDialogMediator>();
    catalog.AddMediator<NewTaskMediator>();
    catalog.AddMediator<NewTaskHasFinishMediator>();
    catalog.AddProxy<ImperialExaminationProxy>();
    catalog.AddMediator<NpcMiniDialogMediator>();
    catalog.AddMediator<AnswerQuestionMediator>();
    catalog.AddMediator<ImperialExaminationMediator>();
    catalog.AddMediator<ImperialChooseExamMediator>();
    catalog.AddCommand<ExamVewCommand>();
    // The dungeon screens drop a quest's finish condition through the quests.
    DungeonSeams::Instance().removeTaskFinishCondition = [](std::int32_t taskId) {
        // Without a live proxy the removal is dropped silently; the dungeon side gets no answer
        // either way.
        if (NewTaskProxy* tasks = NewTaskProxy::Current()) tasks->RemoveTaskFinishCondiByTaskID(taskId);
    };
    // These are handed over as functions, not called here. TaskMessage's takes the CommandManager
    // it fills, so its opcodes are bound only when the function is run with a table.
    catalog.AddDecoders(&Message::AnswerQuestMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::TaskMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::RumorMessage::RegisterDecoders);
    FillQuestSeams();
    TaskCellPools::RegisterComponents();
    catalog.AddMediator<SmallGameMediator>();
    RegisterSmallGameComponents();
    catalog.AddMediator<SubmitItemMediator>();
    catalog.AddMediator<QuestLocalMediator>();
    catalog.AddMediator<LevelRushMediator>();
    ChapterForecastView::Register();
    // The NPCs a task wants gone after its cutscene are hidden when the cutscene lets go.
    CameraSeams::Instance().takeNeedDisableNpc = []() -> std::optional<std::int32_t> {
        // Each call takes one id off the queue, so a caller repeats it until the optional is
        // empty. With 11 and 12 queued, the answers are 11, 12, then nullopt.
        NewTaskProxy* tasks = NewTaskProxy::Current();
        if (!tasks || tasks->m_NeedDisableNpcs.empty()) return std::nullopt;
        // The id has to be copied before pop() destroys the front element.
        const std::int32_t npc = tasks->m_NeedDisableNpcs.front();
        tasks->m_NeedDisableNpcs.pop();
        return npc;
    };
    // The activity hall's go-to runs to an activity's NPC and opens its dialog there.
    ActivitySeams::Instance().runToNpc = [](std::int32_t npcId) {
        NotifyFacade(NotificationConstant::START_RUN2NPC_AND_DOING_ACITVITY, OpenNpcDialogVO(npcId, 0));
    };
    // Its routes start an accepted task of a kind, the camp fight tasks and the examination.
    ActivitySeams::Instance().startFirstTaskOfType = [](std::int32_t taskType) {
        NewTaskProxy* tasks = NewTaskProxy::Current();
        if (!tasks) return false;
        // The list holds pointers and its front may be null, so both the size and the pointer are
        // checked before use. Only the front task is tried; later ones of the same kind are not.
        const std::vector<IQuestTask*> held =
            tasks->GetITriggerTasksByTaskType(static_cast<TaskType>(taskType));
        if (held.empty() || !held.front()) return false;
        // The true that follows means a task was found and its start was called, not that the task
        // has got anywhere.
        tasks->StartTriggerTaskItemImpl(*held.front());
        return true;
    };
    // The index should lie in 0 to 255: the cast keeps only the low byte, so 257 would be passed
    // on as 1.
    ActivitySeams::Instance().requestAccpetPVP = [](std::int32_t index) {
        if (NewTaskProxy* tasks = NewTaskProxy::Current())
            tasks->RequestAccpetPVP(static_cast<std::uint8_t>(index));
    };
    ActivitySeams::Instance().examinationEnded = [] {
        // With no examination proxy the answer is false, the same as for an examination still
        // running.
        const ImperialExaminationProxy* exam = ImperialExaminationProxy::Current();
        return exam && exam->data.isEnd;
    };
}
