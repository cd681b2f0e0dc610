#include "features/skills/RegisterSkillsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Skills: not built yet, so every class stands as a placeholder (see Placeholders.h).
// Row: class, data model or not, proxies its constructor looks up, registration name if not the class.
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
