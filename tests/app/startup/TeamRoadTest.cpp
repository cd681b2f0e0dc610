// Two players form a team over the realm on 127.0.0.1: the client as the executable builds it plays
// B, the demo role, and a second client written from the bytes plays A, the captain, in the same
// scene. B applies, A accepts, the lead goes to B and back, and B follows A when A asks; then B's
// chat bar stops following where the scene forbids it, a joystick push makes the away report say
// active, a hurt of B's hero moves B's health share, and a reconnect leaves B without a team.

#include "ClientWorldRoad.h"

#include <functional>
#include <thread>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/team/help/TeamHelpMediator.h"
#include "features/team/help/TeamHelpPanel.h"
#include "features/team/model/TeamProxy.h"
#include "realm/combat/CombatDesk.h"
#include "realm/team/TeamDesk.h"
#include "realm/world/WorldRelay.h"
#include "tests/realm/RawClient.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/preview/RenderTextureKit.h"
#include "world/HeroSeams.h"
#include "world/headbar/CharacterInfoBar.h"

namespace world_road {
namespace team_road_test {
namespace {

constexpr std::int64_t kB = 2000001;
constexpr std::int64_t kA = 3000007;
constexpr std::int32_t kHeroB = realm::SceneHandshake::kHeroId;
constexpr std::int32_t kHeroA = realm::WorldRelay::kFirstOtherHero;

realm::Bytes Text(const std::string& text) {
    realm::Bytes out{static_cast<std::uint8_t>(text.size()), 0};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}
std::int32_t IdOf(const realm::Bytes& payload) {
    return payload.size() < 2 ? -1 : payload[0] | (payload[1] << 8);
}

class TeamRoad : public ClientWorldRoad {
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
    }

    void TearDown() override {
        if (captain) captain->socket->Shutdown();
        if (drain.joinable()) drain.join();
        ClientWorldRoad::TearDown();
    }

    TeamProxy& Team() { return *TeamProxy::Current(); }

    // A's connection: its role enters the test scene.
    void CaptainEnters() {
        captain = std::make_unique<test::RawGameClient>(server.Port());
        captain->Send(
            realm::Frame(realm::Payload(1006, realm::Concat({Text("captain"), Text("tak"), realm::Int32LE(0),
                                                             Text("dev"), realm::Int32LE(1)}))));
        captain->Send(realm::Frame(realm::Payload(1002, realm::Concat({realm::Int64LE(kA), Text("tak")}))));
        captain->Send(realm::Frame(realm::Payload(18410, realm::Int32LE(realm::SceneHandshake::kTestScene))));
        // A reads what the realm tells it, so that the realm never waits on A's full socket.
        drain = std::jthread([client = captain.get()] {
            while (!client->Read(4096).empty()) {
            }
        });
    }
    // The server wakes its waiters when it keeps a payload, before the desk has read it: a wait on
    // the server for the desk's state would sleep out its patience. Asks the desk itself.
    bool DeskUntil(const std::function<bool()>& done) const {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void CaptainSends(std::int32_t id, const realm::Bytes& fields) {
        const std::size_t before = TeamRequests();
        captain->Send(realm::Frame(realm::Payload(id, fields)));
        ASSERT_TRUE(DeskUntil([&] { return TeamRequests() > before; }));
    }
    std::size_t TeamRequests() const { return team.Requests().size(); }
    // The requests of an id among those received (B's: A sends none of these ids after the follow).
    static std::vector<realm::Bytes> Of(const std::vector<realm::Bytes>& received, std::int32_t id) {
        std::vector<realm::Bytes> found;
        for (const realm::Bytes& payload : received)
            if (IdOf(payload) == id) found.push_back(payload);
        return found;
    }
    std::vector<realm::Bytes> FromB(std::int32_t id) const { return Of(server.Received(), id); }
    // Waits, without frames, until more than `count` requests of the id arrived.
    bool MoreThan(std::int32_t id, std::size_t count) {
        return server.WaitUntil([&](const auto& received) { return Of(received, id).size() > count; },
                                kPatience);
    }
    bool ClickDialogOk() {
        MessageBoxView* view = MessageBox::messageBoxView();
        host::GameObject* ok = view ? view->GetGameObject().FindChild("BG/BtnOK") : nullptr;
        if (!ok) return false;
        host::PointerEventData click;
        PointerClickListener::Get(*ok).OnPointerClick(click);
        return true;
    }
    static Character* InWorld(std::int32_t id) { return SceneController::instance()->getCharacter(id); }

    realm::WorldRelay relay{handshake, desk, {}};
    realm::TeamDesk team;
    std::unique_ptr<test::RawGameClient> captain;
    std::jthread drain;
};

TEST_F(TeamRoad, BJoinsAsTeamAndFollowsItsCaptainA) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    // A's raw connection lives a few minutes at most: it enters once B is in the world.
    CaptainEnters();
    ASSERT_TRUE(FramesUntil([] { return InWorld(kHeroA) != nullptr; })) << Dump(&WorldDump::Write);

    // A founds the team, B applies and A takes B in.
    CaptainSends(
        5001, realm::Concat({realm::Int32LE(0), realm::Int32LE(1), realm::Int32LE(100), realm::Int32LE(1)}));
    const std::optional<realm::TeamDesk::Team> founded = team.TeamOf(kA);
    ASSERT_TRUE(founded);
    Team().RequestApply(founded->id, 0);
    ASSERT_TRUE(DeskUntil([&] { return team.TeamOf(kA)->applicants.size() == 1; }));
    CaptainSends(5005, realm::Concat({realm::Int32LE(founded->id), realm::Int64LE(kB), realm::Int32LE(1),
                                      realm::Int64LE(0)}));
    ASSERT_TRUE(FramesUntil([&] { return Team().HasMyTeam(); }));
    EXPECT_EQ(Team().GetMyTeam()->Members.front()->RoleID, kA);
    EXPECT_TRUE(SharedFactsSeams::InMyTeam(kA));

    // A asks B to follow; B confirms and its hero follows A's.
    CaptainSends(5009, realm::Bytes{1});
    ASSERT_TRUE(FramesUntil([] { return MessageBox::messageBoxView() != nullptr; }));
    ASSERT_TRUE(ClickDialogOk());
    ASSERT_TRUE(FramesUntil([&] { return Team().GetMyTeam()->GetMember(kB)->IsFollow; }));
    ASSERT_TRUE(FramesUntil([] { return SceneController::instance()->folllowUid == kHeroA; }))
        << "following " << SceneController::instance()->folllowUid << ", A in the world "
        << (InWorld(kHeroA) != nullptr) << ", captain "
        << (HeroSeams::Instance().Team() && HeroSeams::Instance().Team()->captain
                ? HeroSeams::Instance().Team()->captain->RoleID
                : -1)
        << "\n"
        << AllSaid();

    // The lead goes to B and back: A's head bar carries the leader's mark, B's does not.
    CaptainSends(5018, realm::Int64LE(kB));
    ASSERT_TRUE(FramesUntil([&] { return Team().GetMyTeam()->IsCaptainOfTeam(); }));
    Team().RequestTransferTeamLeader(kA);
    ASSERT_TRUE(FramesUntil([&] { return !Team().GetMyTeam()->IsCaptainOfTeam(); }));
    ASSERT_TRUE(FramesUntil([] { return InWorld(kHeroA) && InWorld(kHeroA)->characterVo->isLeader == 1; }));
    CharacterInfoBar* barA = InWorld(kHeroA)->infoBar();
    ASSERT_NE(barA, nullptr);
    EXPECT_TRUE(barA->teamIcon && barA->teamIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(InWorld(kHeroB)->characterVo->isLeader, 0);

    // Where the scene forbids following, B's chat bar stops it.
    ScenePo noFollow = *SceneController::curScenePo;
    noFollow.funtionClose |= 8;
    SceneController::curScenePo = noFollow;
    const std::size_t follows = FromB(5009).size();
    NotifyFacade(NotificationConstant::PERSONAL_GUILD_STATE_CHANGE);
    ASSERT_TRUE(MoreThan(5009, follows));
    const realm::Bytes stop{0x91, 0x13, 0, static_cast<std::uint8_t>(founded->id), 0, 0, 0};
    EXPECT_EQ(FromB(5009).back(), stop);

    // After four idle windows B counts as away; a joystick push makes the next tick report active.
    if (!RenderTextureKit::GetInstance()) {
        host::GameObject::Create("RenderTextureKit").AddComponent<RenderTextureKit>();
        Frame();
        Frame(10.0);
    }
    Team().ListBlOperate = {false, false, false, false};
    Team().BlSelfOperateIn15sec = false;
    const std::size_t reports = FromB(5035).size();
    NotifyFacade(NotificationConstant::ROLE_CONTROL_MOVE_START);
    EXPECT_TRUE(Team().BlSelfOperateIn15sec);
    Frame(1.0);
    ASSERT_TRUE(MoreThan(5035, reports));
    EXPECT_EQ(FromB(5035).at(reports), (realm::Bytes{0xAB, 0x13, 1, 0, 0, 0}));

    // A hurt of B's hero moves B's share of health.
    for (const realm::GameServer::PeerId peer : server.Peers())
        if (desk.RoleOn(peer) == kB)
            server.SendTo(peer, realm::CombatDesk::Hurt(kHeroB, kHeroA, 450, 1000, 50, 1, 0));
    ASSERT_TRUE(FramesUntil([&] { return Team().GetMyTeam()->GetMember(kB)->HpPercent == 45; }));

    // A reconnect starts B over without a team.
    NotifyFacade(NotificationConstant::RESET_PROXYDATA_BY_RECONNECT);
    EXPECT_FALSE(Team().HasMyTeam());
    EXPECT_FALSE(SharedFactsSeams::HasMyTeam());

    // Out of a team, the chat bar's help window starts help support with its options.
    // (What the chat bar's help button raises.)
    NotifyFacade(NotificationConstant::OPEN_TEAMHELPPANEL);
    const std::string help = std::string(kGame) + "TeamHelpPanel/BG/";
    ASSERT_TRUE(FramesUntil([&] { return Live(help + "BtnStart"); }));
    auto* helpMediator = GameFacade::Instance().RetrieveMediator<TeamHelpMediator>(TeamHelpMediator::NAME);
    ASSERT_TRUE(helpMediator && helpMediator->panel());
    host::PointerEventData start;
    PointerClickListener::Get(helpMediator->panel()->m_BtnStart->GetGameObject()).OnPointerClick(start);
    ASSERT_TRUE(MoreThan(5029, 0));
    EXPECT_EQ(FromB(5029).back(), (realm::Bytes{0xA5, 0x13, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
        << "help on, every option as its switch shows (off)";
}

}  // namespace
}  // namespace team_road_test
}  // namespace world_road
