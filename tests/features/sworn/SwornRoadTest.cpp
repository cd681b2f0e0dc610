// A team swears brotherhood over the realm on 127.0.0.1: this client's screens, a second player
// written from the bytes and the realm's partner (红袖, who agrees to every verification) in one
// team on the realm's team and sworn desks. Whichever of the two humans leads, the last agreement
// moves the screen on unasked, the captain's placings and typing reach the others through the
// server's echo, a member's clicks send nothing, and the final answer or a cancel closes the screen.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/facade/ClassCatalog.h"
#include "core/net/CommandManager.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/sworn/RegisterSwornClasses.h"
#include "features/sworn/SwornScreensFixture.h"
#include "features/team/model/TeamMessage.h"
#include "realm/sworn/SwornDesk.h"
#include "realm/team/PartnerPlayer.h"
#include "realm/team/TeamDesk.h"
#include "tests/realm/RawClient.h"
#include "ui/tips/PopTips.h"

namespace sworn_screens_test {
namespace sworn_road_test {
namespace {

// Plays whole swearings with three members in one team: this client, a raw socket and the realm's
// partner. What one side does travels to the realm's desks and comes back as an echo, which moves
// the screens here and is read as bytes on the other socket. Team3 must run before a test uses the
// second player, because it connects the socket and gives it a role. Screen changes are waited for
// frame by frame, and MateHears reads forward through one stream, so its calls must follow the
// order of the messages.
constexpr std::int64_t kMate = 7002;
constexpr std::int64_t kPartner = realm::PartnerPlayer::kRoleId;
constexpr std::int32_t kGroup = realm::SwornDesk::kNewGroupId;

// Adds the team desk, the partner and the sworn desk to the server that the base fixture's client
// is already connected to.
class SwornRoadTest : public SwornScreensTest {
protected:
    void SetUp() override {
        SwornScreensTest::SetUp();
        Message::SwornMessage::RegisterDecoders(CommandManager::Instance());
        Message::TeamMessage::RegisterDecoders(CommandManager::Instance());
        loopback.server.KeepSeveralClients(true);
        // The base SetUp has connected this client, so it is the first peer. The map is written
        // without the lock because the desks that read it are attached further down.
        roles[loopback.server.Peers().at(0)] = kSelf;
        // The desks learn through this who sits behind a connection. A peer without a role gives
        // nullopt, and the team desk then gets no player for it.
        auto roleOf = [this](realm::GameServer::PeerId peer) -> std::optional<std::int64_t> {
            std::lock_guard lock(rolesMutex);
            const auto found = roles.find(peer);
            return found == roles.end() ? std::nullopt : std::optional(found->second);
        };
        teams.SetPlayers([roleOf](realm::GameServer::PeerId peer) -> std::optional<realm::TeamDesk::Player> {
            const std::optional<std::int64_t> role = roleOf(peer);
            if (!role) return std::nullopt;
            realm::TeamDesk::Player player;
            player.roleId = *role;
            player.name = "成员" + std::to_string(*role);
            player.clan = 1;
            return player;
        });
        teams.AttachTo(loopback.server);
        partner = std::make_unique<realm::PartnerPlayer>(teams, roleOf);
        partner->AttachTo(loopback.server);
        // The sworn desk is given a plain pointer to the partner, so the partner has to exist
        // first and live longer.
        sworn = std::make_unique<realm::SwornDesk>(teams, roleOf, partner.get());
        sworn->AttachTo(loopback.server);
    }
    void TearDown() override {
        // A test that never called Team3 has no second player, hence the check. The socket is shut
        // down before the base disconnects the loopback.
        if (mate) mate->socket->Shutdown();
        SwornScreensTest::TearDown();
    }

    // The second player connects; the realm's team of the captain, the other human and the partner.
    void Team3(std::int64_t captain) {
        mate = std::make_unique<test::RawGameClient>(loopback.server.Port());
        // The new peer has to be in the server's list before the loop below can give it a role.
        ASSERT_TRUE(loopback.server.WaitForConnections(2, RealmReports::kPatience));
        {
            std::lock_guard lock(rolesMutex);
            // This client's peer has its role since SetUp, so the one left without a role is the
            // second player.
            for (const realm::GameServer::PeerId peer : loopback.server.Peers())
                if (!roles.count(peer)) roles[peer] = kMate;
        }
        // The human who does not lead: with kMate as captain this is kSelf, and the other way
        // round.
        const std::int64_t other = captain == kSelf ? kMate : kSelf;
        const std::int32_t team = teams.CreateTeam(loopback.server, captain, 100);
        ASSERT_TRUE(teams.Join(loopback.server, team, other));
        ASSERT_TRUE(teams.Join(loopback.server, team, kPartner));
        // This client's team model from the realm's team records.
        ASSERT_TRUE(FramesUntil([this] {
            // The joins above happen on the realm's side. Waiting for all three members here keeps
            // a test from opening a screen on a half-filled team.
            const TeamProxy& model = *facade->RetrieveProxy<TeamProxy>();
            return model.HasMyTeam() && model.GetMyTeam()->Members.size() == 3;
        }));
    }

    void MateSends(const Bytes& payload) { mate->Send(realm::Frame(payload)); }
    // The next payload of that id the second player hears, the others on the way skipped.
    Bytes MateHears(std::int32_t id) {
        // Skipped messages are gone for good, so asking for a later message first would lose the
        // earlier one. The limit of 200 keeps the search from running on without end.
        for (int i = 0; i < 200; ++i) {
            const Bytes frame = mate->ReadFrame();
            // Four bytes of frame header and two of id are the least a message can have; anything
            // shorter ends the search with an empty result, which fails the caller's comparison.
            if (frame.size() < 6) return {};
            const Bytes payload(frame.begin() + 4, frame.end());
            if (RealmReports::IdOf(payload) == id) return payload;
        }
        return {};
    }
    // The realm's echo holds the group in one byte, while the players' own 6456 requests carry it
    // as an int32.
    static Bytes Screen(std::uint8_t type, std::uint8_t group) { return realm::Payload(6456, {type, group}); }
    // A player's vote names no role. The realm's echo puts the voter's role id between the vote
    // and the group, which is how the others know who agreed.
    static Bytes VoteOf(std::int64_t role, std::uint8_t group) {
        return realm::Payload(6457, realm::Concat({{0x01}, realm::Int64LE(role), {group}}));
    }
    static Bytes Forming(std::vector<std::int64_t> ids, const std::string& name) {
        return realm::SwornDesk::Ship1(realm::SwornDesk::Group{kGroup, name, "", 0, std::move(ids)}, false);
    }
    // The captain's proposal as the second player sends it.
    static Bytes Proposal(const std::vector<std::int64_t>& ids, const std::string& name, std::uint8_t state) {
        // The layout of a create request: int16 count, int64 ids, the name with its length, then
        // the state. In these tests state 0 updates the forming group and 1 makes it final.
        Bytes body = realm::Int16LE(static_cast<std::int16_t>(ids.size()));
        for (const std::int64_t id : ids) body = realm::Concat({body, realm::Int64LE(id)});
        return realm::Payload(6451, realm::Concat({body, realm::Text(name), {state}}));
    }
    static bool Overlay() { return UIManager::GetUI("Panel_Show_Sworn") != nullptr; }
    bool Shows(Type type) {
        // The view is looked up anew on each try, because it may not exist yet or may already be
        // closed.
        return FramesUntil([this, type] { return View() && View()->CurrentType == type; });
    }

    // Guards roles, which Team3 fills after the desks have been attached and may be asking for it.
    std::mutex rolesMutex;
    std::map<realm::GameServer::PeerId, std::int64_t> roles;
    // Members are destroyed in reverse order: the sworn desk goes before the partner it points to,
    // and the partner before the team desk it was built on.
    realm::TeamDesk teams;
    std::unique_ptr<realm::PartnerPlayer> partner;
    std::unique_ptr<realm::SwornDesk> sworn;
    std::unique_ptr<test::RawGameClient> mate;
};

TEST_F(SwornRoadTest, TheCaptainsScreensLeadTheTeamFromTheVoteToTheFormedGroup) {
    Team3(kSelf);
    // The request opens the verification for the others through the realm, and Open shows it on
    // this client.
    Model().RequestShowSwornUI(static_cast<std::uint8_t>(Type::Verify1));
    NewSwornView& view = Open(Type::Verify1);
    EXPECT_EQ(MateHears(6456), Screen(1, 0)) << "the verification opens on the others";
    EXPECT_EQ(MateHears(6457), VoteOf(kPartner, 0));
    ASSERT_TRUE(FramesUntil([this] { return Model().GetIsVoteByRoleID(kPartner); }));

    Click(view.SwornVerify->BtnOk);
    EXPECT_EQ(MateHears(6457), VoteOf(kSelf, 0));
    ASSERT_TRUE(FramesUntil([this] { return Model().GetIsVoteByRoleID(kSelf); }));
    // Two of three have agreed, the partner and this client, so the screen must stay.
    EXPECT_EQ(view.CurrentType, Type::Verify1) << "the second player has not agreed";
    // Empties the record of requests, so that the next Sent holds just what follows.
    Sent();

    const Bytes agree = realm::Payload(6457, realm::Concat({{0x01}, realm::Int32LE(0)}));
    MateSends(agree);
    ASSERT_TRUE(Shows(Type::Sorting)) << "the last agreement moves on unasked";
    // The loopback records what reaches the server from both humans, so the second player's vote
    // appears here too.
    EXPECT_EQ(Sent(), std::vector<Bytes>{agree})
        << "only the second player's vote: this client asked nothing";

    NewSwornSort& sort = *View()->SwornSort;
    // The captain already holds the first place. Choosing 1 and then 2 adds kMate and kPartner
    // behind it, and each click is echoed as a longer group.
    Click(sort.m_Roles[1]->BtnHead);
    EXPECT_EQ(MateHears(6455), Forming({kSelf, kMate}, ""));
    Click(sort.m_Roles[2]->BtnHead);
    EXPECT_EQ(MateHears(6455), Forming({kSelf, kMate, kPartner}, ""));
    // The second player may have the echo before this client has handled its own copy, so the
    // label is waited for.
    ASSERT_TRUE(FramesUntil([&] { return sort.m_SortingRoles[2]->m_TxtName->text == "红袖"; }));
    EXPECT_EQ(sort.m_SortingRoles[1]->m_TxtName->text, "成员7002");

    Click(sort.m_BtnOk);
    ASSERT_TRUE(Shows(Type::Naming));
    EXPECT_EQ(MateHears(6456), Screen(3, kGroup));
    NewSwornName& name = *View()->SwornName;
    const std::string full = "桃园|" + name.m_TxtNum->text + "|义";
    // The suffix alone sends no proposal: the next 6455 the second player hears already has the
    // whole name, with the number text between the bars.
    name.m_InputSuffix->Type("义");
    name.m_InputPrefix->Type("桃园");
    EXPECT_EQ(MateHears(6455), Forming({kSelf, kMate, kPartner}, full))
        << "the captain's typing shows on all";

    Click(name.m_BtnOk);
    // The final create is answered with 6451 first, and then the formed group goes out as 6450.
    EXPECT_EQ(MateHears(6451), (Bytes{0x33, 0x19, 0x01, 0x00, 0x01}));
    EXPECT_EQ(MateHears(6450),
              realm::SwornDesk::Ship(realm::SwornDesk::Group{kGroup, full, "", 1, {kSelf, kMate, kPartner}}));
    ASSERT_TRUE(FramesUntil([] { return Overlay(); })) << "the formed group's overlay";
    EXPECT_EQ(View(), nullptr);
    ASSERT_TRUE(Model().GetDataBaseSworn());
    EXPECT_TRUE(Model().GetDataBaseSworn()->IsTrue);
}

TEST_F(SwornRoadTest, AMembersScreensFollowTheCaptainAndItsClicksSendNothing) {
    Team3(kMate);
    MateSends(realm::Payload(6456, realm::Concat({{0x01}, realm::Int32LE(0)})));
    ASSERT_TRUE(Shows(Type::Verify1)) << "the captain's verification opens here";
    NewSwornView& view = *View();
    Click(view.SwornVerify->BtnOk);
    // The partner answers when the verification opens, the captain last of all, so the move to
    // sorting hangs on the vote sent below.
    EXPECT_EQ(MateHears(6457), VoteOf(kPartner, 0));
    EXPECT_EQ(MateHears(6457), VoteOf(kSelf, 0));
    MateSends(realm::Payload(6457, realm::Concat({{0x01}, realm::Int32LE(0)})));
    ASSERT_TRUE(Shows(Type::Sorting)) << "the last agreement moves on unasked";

    NewSwornSort& sort = *View()->SwornSort;
    EXPECT_FALSE(sort.m_BtnOk->GetGameObject().ActiveSelf());
    Sent();
    // One click on a team member and one on a filled or empty place; neither may lead to a
    // request, since placing is the captain's part.
    Click(sort.m_Roles[2]->BtnHead);
    Click(sort.m_SortingRoles[0]->m_BtnHead);
    EXPECT_TRUE(Sent().empty()) << "a member places nobody";

    MateSends(Proposal({kMate, kSelf, kPartner}, "", 0));
    ASSERT_TRUE(FramesUntil([&] { return sort.m_SortingRoles[2]->m_TxtName->text == "红袖"; }))
        << "the captain's placings show";
    // The captain's order is kept: kMate stands first and this client second.
    EXPECT_EQ(sort.m_SortingRoles[0]->m_TxtName->text, "成员7002");

    MateSends(realm::Payload(6456, realm::Concat({{0x03}, realm::Int32LE(kGroup)})));
    ASSERT_TRUE(Shows(Type::Naming));
    NewSwornName& name = *View()->SwornName;
    EXPECT_FALSE(name.m_BtnOk->GetGameObject().ActiveSelf());
    const std::string full = "桃园|" + name.m_TxtNum->text + "|义";
    // Clears earlier requests so that the check after the typing can tell the captain's proposal
    // from one of this client's.
    Sent();
    const Bytes typed = Proposal({kMate, kSelf, kPartner}, full, 0);
    MateSends(typed);
    ASSERT_TRUE(FramesUntil([&] { return name.m_InputPrefix->GetText() == "桃园"; }))
        << "the captain's typing";
    EXPECT_EQ(name.m_InputSuffix->GetText(), "义");
    // Filling the input fields from the echo could set off the same handling as typing. An answer
    // to it would show as a second payload here.
    EXPECT_EQ(Sent(), std::vector<Bytes>{typed}) << "what the screen writes is no proposal of this client's";

    // The same proposal with state 1 instead of 0 is what ends the formation.
    MateSends(Proposal({kMate, kSelf, kPartner}, full, 1));
    ASSERT_TRUE(FramesUntil([] { return Overlay(); })) << "the final answer closes with the overlay";
    EXPECT_EQ(View(), nullptr);
    ASSERT_TRUE(Model().GetDataBaseSworn());
    EXPECT_EQ(Model().GetDataBaseSworn()->GroupID, kGroup);
}

TEST_F(SwornRoadTest, ACancelOnEitherSideClosesEveryScreen) {
    Team3(kMate);
    for (const Type at : {Type::Verify1, Type::Sorting, Type::Naming}) {
        SCOPED_TRACE(static_cast<int>(at));
        MateSends(realm::Payload(6456, realm::Concat({{static_cast<std::uint8_t>(at)}, realm::Int32LE(0)})));
        ASSERT_TRUE(Shows(at));
        // Type 10, 0x0A, is the close. It shuts the screen at all three stages and, unlike a
        // formed group, brings no overlay.
        MateSends(realm::Payload(6456, realm::Concat({{0x0A}, realm::Int32LE(0)})));
        ASSERT_TRUE(FramesUntil([this] { return View() == nullptr; }));
        EXPECT_FALSE(Overlay());
    }
    // This client's cancel reaches the second player as the same close.
    MateSends(realm::Payload(6456, realm::Concat({{0x01}, realm::Int32LE(0)})));
    ASSERT_TRUE(Shows(Type::Verify1));
    // The partner's two agreements, one for each verification that opened.
    EXPECT_EQ(MateHears(6457), VoteOf(kPartner, 0));
    // The loop left its messages unread, so the first agreement is from its Verify1 round and this
    // one from the verification just opened.
    EXPECT_EQ(MateHears(6457), VoteOf(kPartner, 0));
    Click(View()->SwornVerify->BtnCancel);
    // A refusal is sent as vote 0 under this client's role, followed by the close for everybody.
    EXPECT_EQ(MateHears(6457), realm::Payload(6457, realm::Concat({{0x00}, realm::Int64LE(kSelf), {0x00}})));
    EXPECT_EQ(MateHears(6456), Screen(10, 0));
    ASSERT_TRUE(FramesUntil([this] { return View() == nullptr; }));
}

// "我要结拜" of the sworn NPC's menu, through the entry the sworn registration fills, in a team the
// realm created for this client alone.
TEST_F(SwornRoadTest, SwearingInATeamOfOneTipsThatTwoAreNeeded) {
    Tables({"Career", "NewMonster"},
           {{"Career", R"(<RECORDS><R id="1" name="雪山" sex="1"/></RECORDS>)"},
            {"NewMonster",
             R"(<RECORDS><R id="201003831" name="结义使者" function="37" idleText="0"/></RECORDS>)"}});
    ClassCatalog catalog;
    // Fills the menu entry that the NPC's click actions are read from below, so it must come
    // first.
    RegisterSwornClasses(catalog);
    facade->RetrieveProxy<TeamProxy>()->RequestCreateATeam(100, 1, 100, 1);
    ASSERT_TRUE(FramesUntil([this] { return facade->RetrieveProxy<TeamProxy>()->HasMyTeam(); }));
    ASSERT_EQ(facade->RetrieveProxy<TeamProxy>()->GetMyTeam()->Members.size(), 1u);
    const std::vector<OpenNpcDialogVO::ClickAction> menu = OpenNpcDialogVO(201003831, 0).GetClickActions();
    ASSERT_FALSE(menu.empty());
    ASSERT_EQ(menu[0].m_BtnName, "我要结拜");
    // Drops tips left from before, so the list compared below holds just the one this click
    // raises.
    PopTips::ResetForTests();
    menu[0].m_Action();
    EXPECT_EQ(Tips(), std::vector<std::string>{"结义玩家不能少于2个人哦，快去结识患难与共的朋友吧！"});
    // Gives a wrongly opened screen time to appear; without these frames the null check would
    // prove little.
    Frames(3);
    EXPECT_EQ(View(), nullptr);
    for (const Bytes& request : Sent())
        EXPECT_NE(RealmReports::IdOf(request), 6456) << "no screen opens on anybody";
}

}  // namespace
}  // namespace sworn_road_test
}  // namespace sworn_screens_test
