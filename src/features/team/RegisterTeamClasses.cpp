#include "features/team/RegisterTeamClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/team/TeamTargetSelectMediator.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Team: not built yet, so every class stands as a placeholder (see Placeholders.h).
// Row: class, data model or not, proxies its constructor looks up, registration name if not the class.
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
    catalog.AddMediator<TeamTargetSelectMediator>("TeamTargetSelectMediator",
                                                  ClassCatalog::Status::Placeholder);
}
