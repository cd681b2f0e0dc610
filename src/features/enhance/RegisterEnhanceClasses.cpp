#include "features/enhance/RegisterEnhanceClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Equipment enhancement and gems.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model, the proxies its constructor looks up and, when it differs
// from the class, its registration name.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"StrengthenProxy", kModel},
    {"AdvancedViewProxy", kModel},
    {"MakeViewProxy", kModel},
    {"WashEquipViewProxy", kModel},
    {"StrengthenViewProxy", kModel},
    {"GemProxy", kModel},
    {"RefineProxy", kNone},
};

const PlaceholderRow kMediators[] = {
    {"MakeViewMediator", kNone},
    {"AdvancedViewMediator", kNone},
    {"EquipMakeViewMediator", kNone, {"ItemProxy"}},
    {"WashEquipViewMediator", kNone},
    {"GemMediator", kNone, {"GemProxy", "ItemProxy", "RoleInfoProxy"}},
    {"StrengthenViewMediator", kNone},
    {"GemSynthesisMediator", kModel},
    {"OrdinarySynthesisMediator", kModel, {"ItemProxy"}},
    {"QuickSynthesisMediator", kModel, {"CommerceViewProxy", "ResourcePointProxy"}},
    {"GemQuickUpLevelMediator", kModel, {"CommerceViewProxy", "ResourcePointProxy"}},
    {"ChooseGemMediator", kModel},
    {"RefineMediator", kNone, {"RoleInfoProxy"}},
};

constexpr std::string_view kCommands[] = {
    "GemCommand",
    "AdvancedViewCommond",
    "MakeViewCommond",
    "WashEquipViewCommand",
    "StrengthenViewCommand",
    "RefineCommond",
};

// clang-format on

}  // namespace

void RegisterEnhanceClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    AddPlaceholderCommands(catalog, kCommands);
}
