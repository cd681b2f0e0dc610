/*
 * Hands the team subsystem to the class catalog in one call: the model's proxy, two sets of
 * message decoders, then the mediators, which keep a fixed order. The seam fills come last and
 * take no catalog, so they are installed for the program and not filed with the other entries.
 */
#include "features/team/RegisterTeamClasses.h"

#include "core/facade/ClassCatalog.h"
#include "features/team/TeamTargetSelectMediator.h"
#include "features/team/help/TeamHelpMediator.h"
#include "features/team/model/TeamMessage.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/platform/TeamPlatMediator.h"
#include "features/team/seams/TeamSeamFills.h"
#include "features/team/windows/TeamApplyListMediator.h"
#include "features/team/windows/TeamCallMediator.h"
#include "features/team/windows/TeamInviteMemberMediator.h"

void RegisterTeamClasses(ClassCatalog& catalog) {
    catalog.AddProxy<TeamProxy>();
    catalog.AddDecoders(&Message::TeamMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::TeamMessage::RegisterLeaderDecoders);
    // In the registration table's order.
    catalog.AddMediator<TeamPlatMediator>();
    catalog.AddMediator<TeamTargetSelectMediator>();
    catalog.AddMediator<TeamInviteMemberMediator>();
    catalog.AddMediator<TeamApplyListMediator>();
    catalog.AddMediator<TeamCallMediator>();
    catalog.AddMediator<TeamHelpMediator>();
    InstallTeamSeams();
}
