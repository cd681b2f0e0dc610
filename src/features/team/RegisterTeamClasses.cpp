#include "features/team/RegisterTeamClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/team/TeamTargetSelectMediator.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Team.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model, the proxies its constructor looks up and, when it differs
// from the class, its registration name.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"TeamProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"TeamPlatMediator", kNone, {"TeamProxy", "MarryWeddingProxy"}},
    {"TeamInviteMemberMediator", kNone, {"TeamProxy"}},
    {"TeamApplyListMediator", kNone, {"TeamProxy"}},
    {"TeamCallMediator", kNone, {"ChatProxy", "TeamProxy"}},
    {"TeamHelpMediator", kNone, {"RoleInfoProxy", "TeamProxy"}},
};

// clang-format on

}  // namespace

void RegisterTeamClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddMediator<TeamTargetSelectMediator>(ClassCatalog::Status::Placeholder);
}
