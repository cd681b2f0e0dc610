/*
 * Connects the main screen's team seams to the team model, which is looked up on each call;
 * without a team proxy the two commands do nothing.
 */
#include "hud/TeamNeighbourFills.h"

#include <optional>

#include "features/team/model/TeamProxy.h"
#include "features/team/seams/TeamSeamFills.h"
#include "hud/MainCenterSeams.h"

using TeamSeamQueries::IsCaptain;
using TeamSeamQueries::MyTeam;

void FillHudTeamSeams() {
    MainCenterSeams& center = MainCenterSeams::Instance();
    // Copies the id and the captain flag, so no team pointer leaves; nullopt means no team.
    center.myTeam = []() -> std::optional<MainCenterSeams::MyTeam> {
        const TeamSVO* team = MyTeam();
        if (!team) return std::nullopt;
        return MainCenterSeams::MyTeam{team->ID, IsCaptain()};
    };
    center.resetTeam = [] {
        if (TeamProxy* team = TeamProxy::Current()) team->Reset();
    };
    center.createFilterAllTeamSelectVO = [](std::int32_t targetId, bool copy) {
        if (TeamProxy* team = TeamProxy::Current()) team->CreateFilterAllTeamSelectVO(targetId, copy);
    };
}
