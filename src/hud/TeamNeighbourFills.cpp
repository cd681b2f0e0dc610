#include "hud/TeamNeighbourFills.h"

#include <optional>

#include "features/team/model/TeamProxy.h"
#include "features/team/seams/TeamSeamFills.h"
#include "hud/MainCenterSeams.h"
#include "hud/activity/PanelSeams.h"
#include "hud/chat/ChatBarSeams.h"
#include "hud/skill/SkillAreaSeams.h"

using TeamSeamQueries::AcceptFollow;
using TeamSeamQueries::IsCaptain;
using TeamSeamQueries::MyTeam;

void FillHudTeamSeams() {
    ChatBarSeams& bar = ChatBarSeams::Instance();
    bar.requestTeamAcceptFollow = &AcceptFollow;
    PanelSeams::Instance().teamMember = [](std::int64_t roleId) -> std::optional<PanelSeams::TeamMember> {
        const TeamSVO* team = MyTeam();
        const TeamProxy::Member member = team ? team->GetMember(roleId) : nullptr;
        if (!member) return std::nullopt;
        return PanelSeams::TeamMember{member->Name, member->Clan};
    };
    MainCenterSeams& center = MainCenterSeams::Instance();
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
