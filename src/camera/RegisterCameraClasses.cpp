#include "camera/RegisterCameraClasses.h"

#include <string_view>

#include "camera/ShadowProjector.h"
#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Cameras, cutscenes and screen effects.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"StoryViewProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"StoryViewMediator", kNone},
    {"UIStoryQTEMediator", kNone},
    {"BossShowMediator", kNone},
    {"DarkViewMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterCameraClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    ShadowProjector::RegisterTemplateComponent();
}
