#include "map/RegisterMapClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Map, player interaction and GM tools.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model, the proxies its constructor looks up and, when it differs
// from the class, its registration name.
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
    {"GMMediator", kNone, {"GMProxy"}},
    {"SendRequestViewMediator", kNone, {"SendRequestViewProxy"}},
    {"RoleOperationMediator", kNone, {"SystemOpenProxy"}},
    {"ArtsDynamicPromptMediator", kNone},
    {"ReviveMediator", kModel},
    {"AnimationActionMediator", kNone},
    {"PerformanceControllerMediator", kNone},
    {"MapViewMediator", kNone, {"TeamProxy"}},
    {"BotMediator", kNone, {"BotProxy"}},
};

// clang-format on

}  // namespace

void RegisterMapClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
}
