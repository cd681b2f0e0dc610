#include "features/enhance/RegisterEnhanceClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Equipment enhancement and gems.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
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
    {"EquipMakeViewMediator", kNone},
    {"WashEquipViewMediator", kNone},
    {"GemMediator", kNone},
    {"StrengthenViewMediator", kNone},
    {"GemSynthesisMediator", kModel},
    {"OrdinarySynthesisMediator", kModel},
    {"QuickSynthesisMediator", kModel},
    {"GemQuickUpLevelMediator", kModel},
    {"ChooseGemMediator", kModel},
    {"RefineMediator", kNone},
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
