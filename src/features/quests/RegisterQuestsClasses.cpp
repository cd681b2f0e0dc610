#include "features/quests/RegisterQuestsClasses.h"

#include <string>
#include <string_view>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/quests/AnswerQuestMessage.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/QuestSeamFills.h"
#include "features/quests/TaskMessage.h"
#include "features/quests/TaskNeighbours.h"
#include "features/quests/games/SmallGameComponents.h"
#include "features/quests/games/SmallGameMediator.h"
#include "features/quests/minidlg/NpcMiniDialogMediator.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/npc/NpcDialogMediator.h"
#include "features/quests/panel/MultiNewTaskItems.h"
#include "features/quests/panel/NewTaskMiniMediator.h"
#include "features/quests/quickuse/TaskQuickUseMediator.h"
#include "features/quests/quiz/AnswerQuestionMediator.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "features/quests/window/NewTaskHasFinishMediator.h"
#include "features/quests/window/NewTaskMediator.h"
#include "host/log/UserLines.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Quests and NPC dialogs.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"RumorProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"SubmitItemMediator", kNone},
    {"RumorMediator", kNone},
    {"RumorV2Mediator", kNone},
    {"RumorTalkMediator", kNone},
    {"QuestLocalMediator", kNone},
    {"LevelRushMediator", kNone},
};

// After the quick-use window, in registration order.
const PlaceholderRow kMediatorsAfterQuickUse[] = {
    {"ImperialExaminationMediator", kNone},
    {"ImperialChooseExamMediator", kNone},
};

constexpr std::string_view kCommands[] = {
    "ExamVewCommand",
};

// clang-format on

}  // namespace

void RegisterQuestsClasses(ClassCatalog& catalog) {
    catalog.AddProxy<NewTaskProxy>();
    AddPlaceholderProxies(catalog, kProxies);
    catalog.AddMediator<NewTaskMiniMediator>();
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddMediator<TaskQuickUseMediator>();
    AddPlaceholderMediators(catalog, kMediatorsAfterQuickUse);
    AddPlaceholderCommands(catalog, kCommands);
    catalog.AddMediator<NpcDialogMediator>();
    catalog.AddMediator<NewTaskMediator>();
    catalog.AddMediator<NewTaskHasFinishMediator>();
    catalog.AddProxy<ImperialExaminationProxy>();
    catalog.AddMediator<NpcMiniDialogMediator>();
    catalog.AddMediator<AnswerQuestionMediator>();
    // The executors' talk to an NPC outside a task step opens the dialog window on its menu.
    TaskNeighbours::Instance().openNpcDialogByNpc = [](std::int32_t npcId, std::int32_t npcUid) {
        NotifyFacade(NotificationConstant::OPEN_NPCDIALOGPANEL_BY_NPC, OpenNpcDialogVO(npcId, npcUid));
    };
    // The dungeon model sits below the quests: its answer is filled in here.
    TaskNeighbours::Instance().isCurMainDungeon = [] { return MainDungeonProxy::IsCurMainDungeon(); };
    // Until the chapter forecast plays, a chapter's notice counts as seen at once, as at the end of
    // the forecast.
    TaskNeighbours::Instance().showChapterForecast = [](std::int32_t noticeId, std::int32_t taskId) {
        host::UserLines::Say("chapter forecast: notice " + std::to_string(noticeId) + " of task " +
                             std::to_string(taskId) + " has no view; it closes at once");
        NotifyFacade(NotificationConstant::CLOSE_CHAPTER_PANEL_FROMTASKEND, taskId);
    };
    catalog.AddDecoders(&Message::AnswerQuestMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::TaskMessage::RegisterDecoders);
    FillQuestSeams();
    TaskCellPools::RegisterComponents();
    catalog.AddMediator<SmallGameMediator>();
    RegisterSmallGameComponents();
}
