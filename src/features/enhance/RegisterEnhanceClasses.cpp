#include "features/enhance/RegisterEnhanceClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Equipment enhancement and gems: not built yet, so every class stands as a placeholder (see Placeholders.h).
// Row: class, data model or not, proxies its constructor looks up, registration name if not the class.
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
