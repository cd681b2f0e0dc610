#include "features/skills/RegisterSkillsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/skills/SkillMessage.h"
#include "features/skills/SkillProxy.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;

// Skills.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kMediators[] = {
    {"LearnJumpflyMediator", kNone},
    {"SkillRootMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterSkillsClasses(ClassCatalog& catalog) {
    catalog.AddProxy<SkillProxy>();
    catalog.AddDecoders(&Message::SkillMessage::RegisterDecoders);
    AddPlaceholderMediators(catalog, kMediators);
}
