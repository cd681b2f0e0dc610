#include "camera/RegisterCameraClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Cameras, cutscenes and screen effects: not built yet, so every class stands as a placeholder (see
// Placeholders.h). Row: class, data model or not, proxies its constructor looks up, registration name if not
// the class.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"StoryViewProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"StoryViewMediator", kNone, {"StoryViewProxy"}},
    {"UIStoryQTEMediator", kNone},
    {"BossShowMediator", kNone, {"StoryViewProxy"}},
    {"DarkViewMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterCameraClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
}
