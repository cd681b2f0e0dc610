#include "features/quests/RegisterQuestsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Quests and NPC dialogs: not built yet, so every class stands as a placeholder (see Placeholders.h).
// Row: class, data model or not, proxies its constructor looks up, registration name if not the class.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"NewTaskProxy", kModel},
    {"RumorProxy", kModel},
    {"ImperialExaminationProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"NewTaskMiniMediator", kNone, {"NewTaskProxy", "TeamProxy", "RoleInfoProxy"}},
    {"SubmitItemMediator", kNone, {"NewTaskProxy", "ItemProxy"}},
    {"NewTaskMediator", kNone, {"NewTaskProxy"}},
    {"RumorMediator", kNone},
    {"RumorV2Mediator", kNone},
    {"RumorTalkMediator", kNone},
    {"QuestLocalMediator", kNone, {"NewTaskProxy"}},
    {"LevelRushMediator", kNone},
    {"NewTaskHasFinishMediator", kNone},
    {"NpcDialogMediator", kNone, {"NewTaskProxy", "ParkourProxy"}},
    {"NpcMiniDialogMediator", kNone, {"NewTaskProxy"}},
    {"TaskQuickUseMediator", kNone, {"ItemProxy", "NewTaskProxy"}},
    {"SmallGameMediator", kNone},
    {"ImperialExaminationMediator", kNone, {"ImperialExaminationProxy", "NewTaskProxy"}},
    {"ImperialChooseExamMediator", kNone, {"ImperialExaminationProxy"}},
    {"AnswerQuestionMediator", kNone},
};

constexpr std::string_view kCommands[] = {
    "ExamVewCommand",
};

// clang-format on

}  // namespace

void RegisterQuestsClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    AddPlaceholderCommands(catalog, kCommands);
}
