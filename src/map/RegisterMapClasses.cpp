#include "map/RegisterMapClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Map, player interaction and GM tools: not built yet, so every class stands as a placeholder (see
// Placeholders.h). Row: class, data model or not, proxies its constructor looks up, registration name if not
// the class.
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
