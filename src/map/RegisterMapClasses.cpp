#include "map/RegisterMapClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "map/area/MapViewMediator.h"
#include "map/prompt/ArtsDynamicPromptMediator.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Map, player interaction and GM tools.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"RoleOperationProxy", kModel},
    {"ReviveProxy", kModel},
    {"PerformanceControllerProxy", kModel},
    {"SendRequestViewProxy", kModel},
    {"GMProxy", kModel},
    {"BotProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"GMMediator", kNone},
    {"SendRequestViewMediator", kNone},
    {"RoleOperationMediator", kNone},
    {"ReviveMediator", kModel},
    {"AnimationActionMediator", kNone},
    {"PerformanceControllerMediator", kNone},
    {"BotMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterMapClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddMediator<ArtsDynamicPromptMediator>();
    catalog.AddMediator<MapViewMediator>();
}
