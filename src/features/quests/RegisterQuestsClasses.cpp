#include "features/quests/RegisterQuestsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Quests and NPC dialogs.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model, the proxies its constructor looks up and, when it differs
// from the class, its registration name.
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
