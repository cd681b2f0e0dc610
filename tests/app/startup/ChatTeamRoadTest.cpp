// A team line over the realm on 127.0.0.1: the client as the executable builds it plays B, the
// demo role, and a second client written from the bytes plays A, who founds a team in the same
// scene, takes B in and hands B the lead. A's line on the team channel reaches B's HUD chat bar,
// the bubble over A's head (a leader's head shows the leader's mark instead) and the chat
// window's team tab.

#include "ClientWorldRoad.h"

#include <functional>
#include <thread>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/TextPic.h"
#include "features/chat/window/ChatMediator.h"
#include "features/chat/window/ChatView.h"
#include "features/team/model/TeamProxy.h"
#include "hud/chat/MainUIChatBarView.h"
#include "hud/chat/MainUIChatBarViewMediator.h"
#include "realm/chat/ChatDesk.h"
#include "realm/team/TeamDesk.h"
#include "realm/world/WorldRelay.h"
#include "tests/realm/RawClient.h"
#include "world/headbar/CharacterInfoBar.h"

namespace world_road {
namespace {

// Runs one scenario with two clients against desks that share a server. The fixture joins the
// login, world, team and chat desks through callbacks, so the chat desk learns a speaker's role,
// scene and team from the other desks each time it asks. A is driven by hand-built frames and a
// thread that throws its replies away, B by the real client's frames. Each step of the test waits
// until the desk or B's model shows its result before the next message goes out, because the two
// connections have no order between them.
constexpr std::int64_t kB = 2000001;
constexpr std::int64_t kA = 3000007;
// A's id in B's scene, which is not its role id. It holds because A is the first other player to
// enter, so no second raw client may enter before A.
constexpr std::int32_t kHeroA = realm::WorldRelay::kFirstOtherHero;

// The wire form of a string: a two-byte length, low byte first, then the bytes. The high byte is
// fixed at 0, so a text may have at most 255 bytes; "captain" becomes 07 00 and seven bytes. The
// length counts bytes, not characters.
realm::Bytes Text(const std::string& text) {
    realm::Bytes out{static_cast<std::uint8_t>(text.size()), 0};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

class ChatTeamRoad : public ClientWorldRoad {
protected:
    // The base SetUp runs first, since the account, the token and the desks below are added to the
    // login desk and server it prepares. The token "tak" is the one CaptainEnters presents.
    void SetUp() override {
        ClientWorldRoad::SetUp();
        desk.AddAccount({"captain", 10077, {{.roleId = kA, .roleName = "A"}}});
        desk.IssueToken("captain", "tak");
        relay.AttachTo(server);
        // A peer whose role has not entered yet has no player, so the lookup answers nullopt
        // instead of an empty player with role id 0.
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
        chat.SetSpeakers([this](realm::GameServer::PeerId peer) -> std::optional<realm::ChatDesk::Speaker> {
            const std::optional<realm::LoginDesk::EnteringRole> entered = desk.RoleEnteredOn(peer);
            if (!entered) return std::nullopt;
            return realm::ChatDesk::Speaker{entered->role.roleId,     entered->role.roleName,
                                            entered->role.roleLv,     entered->role.clan,
                                            entered->role.roleGendar, 0};
        });
        chat.SetSceneOf([this](realm::GameServer::PeerId peer) { return relay.SceneOf(peer); });
        // The team is looked up anew for each call, first peer to role and then role to team, so a
        // member taken in later counts for the next line without any notice to the chat desk.
        chat.SetTeamOf([this](realm::GameServer::PeerId peer) -> std::optional<std::int64_t> {
            const std::optional<realm::LoginDesk::EnteringRole> entered = desk.RoleEnteredOn(peer);
            if (!entered) return std::nullopt;
            const std::optional<realm::TeamDesk::Team> of = team.TeamOf(entered->role.roleId);
            if (!of) return std::nullopt;
            return of->id;
        });
        chat.AttachTo(server);
    }

    // The shutdown ends the blocking read in the drain thread; without it the join could wait
    // forever. Both happen before the base takes its own parts down. The checks cover a test that
    // stopped before A entered.
    void TearDown() override {
        if (captain) captain->socket->Shutdown();
        if (drain.joinable()) drain.join();
        ClientWorldRoad::TearDown();
    }

    TeamProxy& Team() { return *TeamProxy::Current(); }

    // Sends login, role entry and scene entry back to back without waiting for answers; the caller
    // waits for A to appear in B's scene instead. The token is the same in the first two messages.
    void CaptainEnters() {
        captain = std::make_unique<test::RawGameClient>(server.Port());
        captain->Send(
            realm::Frame(realm::Payload(1006, realm::Concat({Text("captain"), Text("tak"), realm::Int32LE(0),
                                                             Text("dev"), realm::Int32LE(1)}))));
        captain->Send(realm::Frame(realm::Payload(1002, realm::Concat({realm::Int64LE(kA), Text("tak")}))));
        captain->Send(realm::Frame(realm::Payload(18410, realm::Int32LE(realm::SceneHandshake::kTestScene))));
        // Reads and drops whatever the realm sends A, so that unread replies do not pile up on the
        // socket. The thread holds a plain pointer, so captain must not be replaced or freed while
        // it runs.
        drain = std::jthread([client = captain.get()] {
            while (!client->Read(4096).empty()) {
            }
        });
    }
    // Waits for the desks' state and plays no client frames itself, so it suits conditions that
    // the server fulfils alone. Whatever B's client must first take in needs FramesUntil. The
    // condition is tested before the deadline, so one that already holds returns at once.
    bool DeskUntil(const std::function<bool()>& done) const {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static Character* InWorld(std::int32_t id) { return SceneController::instance()->getCharacter(id); }
    // The texts of the HUD chat bar's lines.
    static std::vector<std::string> BarTexts() {
        std::vector<std::string> texts;
        auto* mediator = GameFacade::Instance().RetrieveMediator<MainUIChatBarViewMediator>(
            MainUIChatBarViewMediator::NAME);
        // Before the chat bar has a view the content is null, the loop is skipped and the list is
        // empty, so this can be polled from the start.
        host::GameObject* content = mediator && mediator->view() ? mediator->view()->Content() : nullptr;
        for (std::size_t i = 0; content && i < content->ChildCount(); ++i)
            if (const TextPic* text = content->GetChild(i).GetComponent<TextPic>())
                texts.push_back(text->text());
        return texts;
    }
    // Matches a part of a line, since a shown line may carry the channel and speaker around the
    // text, as in "[队伍] A: 队伍见".
    static bool Holds(const std::vector<std::string>& texts, const std::string& part) {
        for (const std::string& text : texts)
            if (text.find(part) != std::string::npos) return true;
        return false;
    }

    // Built from the base fixture's handshake and login desk, which exist before the members here
    // are constructed.
    realm::WorldRelay relay{handshake, desk, {}};
    realm::TeamDesk team;
    realm::ChatDesk chat{realm::ChatDesk::Script{}};
    std::unique_ptr<test::RawGameClient> captain;
    // Declared after captain so that it is destroyed, and thereby joined, before the client its
    // thread reads from.
    std::jthread drain;
};

TEST_F(ChatTeamRoad, AMembersTeamLineReachesTheBarTheHeadBubbleAndTheTeamTab) {
    EnterTheWorld();
    // The HUD must stand before A speaks, as the chat bar is one of the places where the line is
    // looked for.
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    CaptainEnters();
    ASSERT_TRUE(FramesUntil([] { return InWorld(kHeroA) != nullptr; })) << Dump(&WorldDump::Write);

    // A founds the team and takes B in.
    const std::size_t before = team.Requests().size();
    captain->Send(realm::Frame(realm::Payload(
        5001,
        realm::Concat({realm::Int32LE(0), realm::Int32LE(1), realm::Int32LE(100), realm::Int32LE(1)}))));
    // Both parts are needed: the request has been recorded and the team exists. The next line
    // reads through the optional without another check.
    ASSERT_TRUE(DeskUntil([&] { return team.Requests().size() > before && team.TeamOf(kA).has_value(); }));
    const std::int32_t teamId = team.TeamOf(kA)->id;
    Team().RequestApply(teamId, 0);
    // B applies on its own connection and A accepts on another, so the desk must hold the
    // application before A's acceptance is sent.
    ASSERT_TRUE(DeskUntil([&] { return team.TeamOf(kA)->applicants.size() == 1; }));
    captain->Send(realm::Frame(realm::Payload(5005, realm::Concat({realm::Int32LE(teamId), realm::Int64LE(kB),
                                                                   realm::Int32LE(1), realm::Int64LE(0)}))));
    ASSERT_TRUE(FramesUntil([&] { return Team().HasMyTeam(); }));
    captain->Send(realm::Frame(realm::Payload(5018, realm::Int64LE(kB))));
    ASSERT_TRUE(FramesUntil([&] { return Team().GetMyTeam()->IsCaptainOfTeam(); }));
    // A must have lost the leader's mark in B's scene before it speaks, or its head would go on
    // showing the mark in place of the bubble.
    ASSERT_TRUE(FramesUntil([] { return InWorld(kHeroA) && InWorld(kHeroA)->characterVo->isLeader == 0; }));

    // A says "队伍见" on the team channel: 20000, channel 1012, no receiver, the text, no voice.
    captain->Send(
        test::Hex("00 00 00 21 20 4E F4 03 00 00 00 00 00 00 00 00 00 00 09 00 "
                  "E9 98 9F E4 BC 8D E8 A7 81 00 00 00 00 00 00 00 00"));
    // The frame's length 00 00 00 21 is 33, high byte first, and leaves itself out: 2 for the
    // command, 4 for the channel, 8 for the receiver, 2 and 9 for the text, 8 for the voice part.
    // The fields after the length are low byte first, so 20 4E is 20000 and F4 03 is 1012.
    ASSERT_TRUE(FramesUntil([&] { return Holds(BarTexts(), "队伍见"); })) << AllSaid();
    EXPECT_TRUE(Said("chat: [队伍] A: 队伍见")) << AllSaid();

    CharacterInfoBar* barA = InWorld(kHeroA)->infoBar();
    ASSERT_NE(barA, nullptr);
    ASSERT_TRUE(FramesUntil(
        [&] { return barA->txtChatMsg && barA->txtChatMsg->text.find("队伍见") != std::string::npos; }));
    // The text alone does not prove a visible bubble, since an inactive object can hold text too.
    EXPECT_TRUE(barA->txtChatMsg->GetGameObject().ActiveInHierarchy());

    // The window opens only after the line has come and nothing is sent again, so the tab has to
    // be filled from the lines already kept.
    NotifyFacade(NotificationConstant::MAIN_UI_CHAT_SHOW, std::int32_t{2});
    auto* window = GameFacade::Instance().RetrieveMediator<ChatMediator>(ChatMediator::NAME);
    ASSERT_TRUE(FramesUntil([&] { return window->viewUI() != nullptr; }));
    const std::optional<std::vector<ChatVO>> lines = ChatProxy::Current()->GetChatVoListByChannel(1012);
    ASSERT_TRUE(lines && !lines->empty());
    // Refers into the local list, which must therefore outlive it. The last entry is the newest
    // line.
    const ChatVO& said = lines->back();
    EXPECT_EQ(said.senderId, kA);
    host::GameObject* content = window->viewUI()->Content();
    ASSERT_NE(content, nullptr);
    // Guards the index below: the count is unsigned, so taking 1 from 0 would wrap round to a huge
    // index.
    ASSERT_GT(content->ChildCount(), 0u);
    // Each row's object is named after its line's uIndex, which ties the last row to A's line
    // without reading its text.
    EXPECT_EQ(content->GetChild(content->ChildCount() - 1).Name(), std::to_string(said.uIndex))
        << "the team tab ends with A's line";
}

}  // namespace
}  // namespace world_road
