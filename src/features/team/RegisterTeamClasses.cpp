#include "features/team/RegisterTeamClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/team/TeamTargetSelectMediator.h"
#include "features/team/help/TeamHelpMediator.h"
#include "features/team/model/TeamMessage.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/platform/TeamPlatMediator.h"
#include "features/team/seams/TeamSeams.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;

// Team.
// The mediators not built yet stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kMediators[] = {
    {"TeamInviteMemberMediator", kNone},
    {"TeamApplyListMediator", kNone},
    {"TeamCallMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterTeamClasses(ClassCatalog& catalog) {
    catalog.AddProxy<TeamProxy>();
    catalog.AddDecoders(&Message::TeamMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::TeamMessage::RegisterLeaderDecoders);
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddMediator<TeamHelpMediator>();
    catalog.AddMediator<TeamPlatMediator>();
    catalog.AddMediator<TeamTargetSelectMediator>(ClassCatalog::Status::Placeholder);
    InstallTeamSeams();
}
