#include "hud/TeamNeighbourFills.h"

#include <optional>

#include "features/team/model/TeamProxy.h"
#include "features/team/seams/TeamSeams.h"
#include "hud/MainCenterNeighbours.h"
#include "hud/activity/PanelSources.h"
#include "hud/chat/ChatBarNeighbours.h"
#include "hud/skill/SkillAreaNeighbours.h"

using TeamSeamQueries::AcceptFollow;
using TeamSeamQueries::IsCaptain;
using TeamSeamQueries::MyTeam;

void FillHudTeamNeighbours() {
    ChatBarNeighbours& bar = ChatBarNeighbours::Instance();
    bar.requestTeamAcceptFollow = &AcceptFollow;
    PanelSources::Instance().teamMember = [](std::int64_t roleId) -> std::optional<PanelSources::TeamMember> {
        const TeamSVO* team = MyTeam();
        const TeamProxy::Member member = team ? team->GetMember(roleId) : nullptr;
        if (!member) return std::nullopt;
        return PanelSources::TeamMember{member->Name, member->Clan};
    };
    MainCenterNeighbours& center = MainCenterNeighbours::Instance();
    center.myTeam = []() -> std::optional<MainCenterNeighbours::MyTeam> {
        const TeamSVO* team = MyTeam();
        if (!team) return std::nullopt;
        return MainCenterNeighbours::MyTeam{team->ID, IsCaptain()};
    };
    center.resetTeam = [] {
        if (TeamProxy* team = TeamProxy::Current()) team->Reset();
    };
    center.createFilterAllTeamSelectVO = [](std::int32_t targetId, bool copy) {
        if (TeamProxy* team = TeamProxy::Current()) team->CreateFilterAllTeamSelectVO(targetId, copy);
    };
}
