#include "features/skills/RegisterSkillsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Skills.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"SkillProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"LearnJumpflyMediator", kNone},
    {"SkillRootMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterSkillsClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
}
