#include "map/RegisterMapClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "map/area/MapViewMediator.h"
#include "map/emotes/AnimationActionMediator.h"
#include "map/operation/RoleOperationMediator.h"
#include "map/operation/RoleOperationMessage.h"
#include "map/operation/RoleOperationProxy.h"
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
    {"ReviveProxy", kModel},
    {"PerformanceControllerProxy", kModel},
    {"SendRequestViewProxy", kModel},
    {"GMProxy", kModel},
    {"BotProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"GMMediator", kNone},
    {"SendRequestViewMediator", kNone},
    {"ReviveMediator", kModel},
    {"PerformanceControllerMediator", kNone},
    {"BotMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterMapClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    catalog.AddProxy<RoleOperationProxy>();
    catalog.AddDecoders(&Message::RoleOperationMessage::RegisterDecoders);
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddMediator<ArtsDynamicPromptMediator>();
    catalog.AddMediator<MapViewMediator>();
    catalog.AddMediator<RoleOperationMediator>();
    catalog.AddMediator<AnimationActionMediator>();
}
