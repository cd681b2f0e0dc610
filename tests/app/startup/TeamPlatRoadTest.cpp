// The team platform over the realm on 127.0.0.1: the client as the executable builds it opens the
// platform on my team without one, which creates a team for the platform's target; the realm's
// "刀客" applies, the red points show, the captain accepts him and the realm tells his joining and
// poisons the captain, whose purification alert opens and whose call for help goes out on the team
// channel.

#include "ClientWorldRoad.h"

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <sstream>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/team/TeamDump.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/platform/TeamBuffAlert.h"
#include "features/team/platform/TeamMemberItem.h"
#include "features/team/platform/TeamPlatMediator.h"
#include "features/team/platform/TeamPlatTabs.h"
#include "realm/team/TeamDesk.h"
#include "realm/team/TeamPlatformScript.h"
#include "realm/world/WorldRelay.h"

namespace world_road {
namespace team_plat_road_test {
namespace {

std::int32_t IdOf(const realm::Bytes& payload) {
    return payload.size() < 2 ? -1 : payload[0] | (payload[1] << 8);
}

class TeamPlatRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        relay.AttachTo(server);
        team.SetPlayers([this](realm::GameServer::PeerId peer) -> std::optional<realm::TeamDesk::Player> {
            const std::optional<realm::LoginDesk::EnteringRole> entered = desk.RoleEnteredOn(peer);
            if (!entered) return std::nullopt;
            realm::TeamDesk::Player player;
            player.roleId = entered->role.roleId;
            player.name = entered->role.roleName;
            player.level = entered->role.roleLv;
            return player;
        });
        team.AttachTo(server);
        script.AttachTo(server);
    }

    TeamProxy& Team() { return *TeamProxy::Current(); }
    static std::string TeamText() {
        std::ostringstream out;
        TeamDump::Write(out, GameFacade::Instance());
        return out.str();
    }
    TeamPlatMediator* Platform() {
        return GameFacade::Instance().RetrieveMediator<TeamPlatMediator>(TeamPlatMediator::NAME);
    }
    std::vector<realm::Bytes> Of(std::int32_t id) const {
        std::vector<realm::Bytes> found;
        for (const realm::Bytes& payload : server.Received())
            if (IdOf(payload) == id) found.push_back(payload);
        return found;
    }
    realm::WorldRelay relay{handshake, desk, {}};
    realm::TeamDesk team;
    realm::TeamPlatformScript script{team,
                                     [this](realm::GameServer::PeerId peer) { return desk.RoleOn(peer); }};
};

TEST_F(TeamPlatRoad, MyTeamCreatesAndTheApplicantIsTakenIn) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();

    // My team without a team: 5001 for the platform's target (all targets) with its shown range.
    NotifyFacade(NotificationConstant::OPEN_TEAMPLATPANEL, std::int32_t{3});
    ASSERT_TRUE(FramesUntil([&] { return !Of(5001).empty(); }));
    EXPECT_EQ(Of(5001).front(), (realm::Bytes{0x89, 0x13, 0, 0, 0, 0, 1, 0, 0, 0, 100, 0, 0, 0, 1, 0, 0, 0}));
    ASSERT_TRUE(FramesUntil([&] { return Team().HasMyTeam() && Platform() && Platform()->m_View(); }));
    TeamPlatPanel* view = Platform()->m_View();
    EXPECT_EQ(view->CurrentTab(), TeamPlatPanel::Self);

    // 刀客 applies: the applicant list and the red points of my team, the platform and the tab.
    ASSERT_TRUE(FramesUntil([&] { return !Team().GetApplyPlayers().empty(); }));
    ASSERT_TRUE(
        FramesUntil([&] { return view->m_SelfContent->m_GoApplyRedPoint->GetGameObject().ActiveSelf(); }));
    EXPECT_TRUE(view->m_GoSelfTabRedPoint->GetGameObject().ActiveSelf());
    EXPECT_EQ(Team().GetApplyPlayers().front()->Name, "刀客");

    // The captain accepts: the realm's record holds him, his joining is told and a buff on the
    // captain opens the purification alert.
    const std::int32_t teamId = Team().GetMyTeam()->ID;
    Team().RequestAcceptApply(teamId, realm::TeamPlatformScript::kApplicantId);
    ASSERT_TRUE(FramesUntil([&] { return Team().GetMyTeam() && Team().GetMyTeam()->Members.size() == 2; }));
    EXPECT_EQ(Team().GetMyTeam()->Members[1]->Name, "刀客");
    ASSERT_TRUE(FramesUntil([&] { return Platform()->m_BuffAlert() != nullptr; })) << TeamText();
    EXPECT_EQ(Platform()->m_BuffAlert()->m_Txt->text,
              "受到<color=#ff0000>蛊毒</color>，等待五毒队友进行净化...");
    const std::string say = "我中了蛊毒，请五毒队友为我净化";
    const realm::Bytes text(say.begin(), say.end());
    ASSERT_TRUE(server.WaitUntil(
        [&](const auto& received) {
            return std::any_of(received.begin(), received.end(), [&](const realm::Bytes& b) {
                return b.size() > 4 && b[2] == 0xF4 && b[3] == 0x03 &&
                       std::search(b.begin(), b.end(), text.begin(), text.end()) != b.end();
            });
        },
        kPatience))
        << "the call for help on the team channel (1012)";

    // My team's places: the captain and 刀客, the rest empty.
    ASSERT_TRUE(FramesUntil(
        [&] { return view->m_SelfContent->m_TeamMembers[1]->m_CurrentMode == TeamMemberItem::Full; }));
    EXPECT_EQ(view->m_SelfContent->m_TeamMembers[2]->m_CurrentMode, TeamMemberItem::Empty);
}

}  // namespace
}  // namespace team_plat_road_test
}  // namespace world_road
