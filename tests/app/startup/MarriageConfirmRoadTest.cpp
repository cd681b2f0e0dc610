// The wedding confirmation between two players over the realm on 127.0.0.1: the client as the
// executable builds it plays B, the demo role, and a second client written from the bytes plays A,
// the captain, in the same team. The realm's marriage desk relays every answer to both: A's
// application opens panel 1 on B, both consents count the certificate down to the vows, the vows
// are A's alone (B sees no button) and B goes on when A confirms, and A's refusal of the dress
// closes B's screen.

#include "ClientWorldRoad.h"

#include <functional>
#include <thread>

#include "features/marriage/confirm/MarryConfirmMediator.h"
#include "features/marriage/confirm/MarryConfirmPanels.h"
#include "features/marriage/confirm/MarryConfirmView.h"
#include "features/team/model/TeamProxy.h"
#include "host/mvc/Facade.h"
#include "realm/marriage/MarriageDesk.h"
#include "realm/team/PartnerPlayer.h"
#include "realm/team/TeamDesk.h"
#include "realm/world/WorldRelay.h"
#include "tests/realm/RawClient.h"

namespace world_road {
namespace marriage_confirm_road_test {
namespace {

constexpr std::int64_t kB = 2000001;
constexpr std::int64_t kA = 3000007;

realm::Bytes Text(const std::string& text) {
    realm::Bytes out{static_cast<std::uint8_t>(text.size()), 0};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

class MarriageConfirmRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        desk.AddAccount({"captain", 10077, {{.roleId = kA, .roleName = "A"}}});
        desk.IssueToken("captain", "tak");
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
        team.SetHeroes([this](realm::GameServer::PeerId peer) { return relay.HeroOf(peer); });
        team.AttachTo(server);
        marriage.AttachTo(server);
    }
    void TearDown() override {
        if (captain) captain->socket->Shutdown();
        if (drain.joinable()) drain.join();
        ClientWorldRoad::TearDown();
    }
    void CaptainEnters() {
        captain = std::make_unique<test::RawGameClient>(server.Port());
        captain->Send(
            realm::Frame(realm::Payload(1006, realm::Concat({Text("captain"), Text("tak"), realm::Int32LE(0),
                                                             Text("dev"), realm::Int32LE(1)}))));
        captain->Send(realm::Frame(realm::Payload(1002, realm::Concat({realm::Int64LE(kA), Text("tak")}))));
        captain->Send(realm::Frame(realm::Payload(18410, realm::Int32LE(realm::SceneHandshake::kTestScene))));
        drain = std::jthread([client = captain.get()] {
            while (!client->Read(4096).empty()) {
            }
        });
    }
    bool DeskUntil(const std::function<bool()>& done) const {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void CaptainSends(std::int32_t id, const realm::Bytes& fields,
                      const std::function<std::size_t()>& count) {
        const std::size_t before = count();
        captain->Send(realm::Frame(realm::Payload(id, fields)));
        ASSERT_TRUE(DeskUntil([&] { return count() > before; }));
    }
    void CaptainAnswers(std::int32_t step, std::int32_t agree) {
        CaptainSends(23102, realm::Concat({realm::Int32LE(step), realm::Int32LE(agree), Text("")}),
                     [this] { return marriage.Requests().size(); });
    }
    static MarryConfirmMediator& Mediator() {
        return *dynamic_cast<MarryConfirmMediator*>(
            host::Facade::Current()->RetrieveMediator(MarryConfirmMediator::NAME));
    }
    static bool Shown(const host::Component* part) {
        return part && part->GetGameObject().ActiveInHierarchy();
    }

    // B in the world, A's connection beside it, and the team of the two with A its captain.
    void TeamUp() {
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        CaptainEnters();
        ASSERT_TRUE(FramesUntil([] {
            return SceneController::instance()->getCharacter(realm::WorldRelay::kFirstOtherHero) != nullptr;
        }));
        // A founds the team, B applies and A takes B in.
        const auto teamRequests = [this] { return team.Requests().size(); };
        CaptainSends(
            5001,
            realm::Concat({realm::Int32LE(0), realm::Int32LE(1), realm::Int32LE(100), realm::Int32LE(1)}),
            teamRequests);
        const std::optional<realm::TeamDesk::Team> founded = team.TeamOf(kA);
        ASSERT_TRUE(founded);
        TeamProxy::Current()->RequestApply(founded->id, 0);
        ASSERT_TRUE(DeskUntil([&] { return team.TeamOf(kA)->applicants.size() == 1; }));
        CaptainSends(5005,
                     realm::Concat({realm::Int32LE(founded->id), realm::Int64LE(kB), realm::Int32LE(1),
                                    realm::Int64LE(0)}),
                     teamRequests);
        ASSERT_TRUE(FramesUntil([] { return TeamProxy::Current()->HasMyTeam(); }));
    }

    realm::WorldRelay relay{handshake, desk, {}};
    realm::TeamDesk team;
    realm::PartnerPlayer partner{team, desk.Roles()};
    realm::MarriageDesk marriage{team, partner, desk.Roles(),
                                 [this](realm::GameServer::PeerId peer) { return desk.AccountOn(peer); }};
    std::unique_ptr<test::RawGameClient> captain;
    std::jthread drain;
};

TEST_F(MarriageConfirmRoad, BWalksTheStepsOnTheAnswersTheRealmRelays) {
    TeamUp();
    // A applies: B's screen opens on panel 1 with both consent buttons.
    CaptainAnswers(0, 2);
    ASSERT_TRUE(FramesUntil([] { return Shown(Mediator().m_mcv1.Get()); })) << AllSaid();
    EXPECT_TRUE(Shown(Mediator().m_mcv1->m_btnAgree));
    // Both consent: the certificate counts down, then the vows show without another answer.
    Mediator().OnClickBtnAgree();
    CaptainAnswers(1, 2);
    ASSERT_TRUE(FramesUntil([&] { return Said("marriage: 正在眷写婚书(0s)"); })) << AllSaid();
    EXPECT_TRUE(Said("marriage: 正在眷写婚书(2s)"));
    EXPECT_TRUE(Said("marriage: 正在眷写婚书(1s)"));
    ASSERT_TRUE(FramesUntil([] { return Shown(Mediator().m_mcv2.Get()); }));
    // Only the captain confirms the vows; B goes on when A has.
    EXPECT_FALSE(Shown(Mediator().m_mcv2->m_btnSure));
    CaptainAnswers(2, 2);
    ASSERT_TRUE(FramesUntil([] { return Shown(Mediator().m_mcv3.Get()); }));
    // A refuses the dress: B's screen closes.
    CaptainAnswers(3, 1);
    ASSERT_TRUE(FramesUntil([] { return Mediator().M_MarryConfirmView() == nullptr; }));
}

TEST_F(MarriageConfirmRoad, ThePartnerLeavingTheTeamClosesTheScreen) {
    TeamUp();
    CaptainAnswers(0, 2);
    ASSERT_TRUE(FramesUntil([] { return Shown(Mediator().m_mcv1.Get()); })) << AllSaid();
    // A leaves the team: the realm tells B (23114) and B's screen closes.
    CaptainSends(5007, {}, [this] { return marriage.Requests().size(); });
    ASSERT_TRUE(FramesUntil([] { return Mediator().M_MarryConfirmView() == nullptr; }));
}

}  // namespace
}  // namespace marriage_confirm_road_test
}  // namespace world_road
