/*
 * Pins a team desk's messages and the behaviour built on them, first by calling its encoders
 * directly, then by playing requests over real sockets. In the fixture two raw clients stand for
 * roles 2 and 3; a request passes through the server to the desk, and the answers are read back
 * from the clients that should hear them. Many expected answers are built with the desk's own
 * encoders, so the byte-exact tests at the top anchor those comparisons. Answers queue per
 * connection: a test must read them in the order sent, and a read also serves as the wait before
 * the desk's state is inspected.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "core/net/ProtocolIn.h"
#include "realm/net/GameServer.h"
#include "realm/team/PartnerPlayer.h"
#include "realm/team/TeamDesk.h"
#include "tests/realm/KeptDesks.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;
using realm::TeamDesk;

// The players share one set of stats, so only the id and the name tell them apart. The values
// reappear in the pinned bytes: level 30 as 1E, scene 1001 as the varint E9 07, health 80 as 50.
TeamDesk::Player Player(std::int64_t id, const std::string& name) {
    TeamDesk::Player p;
    p.roleId = id;
    p.name = name;
    p.level = 30;
    p.clan = 2;
    p.camp = 1;
    p.school = 4;
    p.scene = 1001;
    p.hp = 80;
    p.model = 1001;
    p.weapon = 3001;
    return p;
}

TEST(TeamDesk, WritesTheTeamRecordFieldByField) {
    TeamDesk::Team team;
    team.id = 5;
    team.target = 102;
    team.minLv = 1;
    team.maxLv = 100;
    team.degree = 1;
    team.scene = 1001;
    team.captain = 2;
    team.members.push_back({Player(2, "A"), true, false});
    // Without member scenes (5000, 5001): id, target, levels, degree, scene, captain, automatic,
    // the count, then the member up to its school, health and away flag.
    EXPECT_EQ(TeamDesk::TeamRecord(team, false),
              (Bytes{0x05, 0x66, 0x01, 0x64, 0x01, 0xE9, 0x07, 0x02, 0,    0,    0,    0,    0,
                     0,    0,    0x00, 0x01, 0x00, 0x02, 0,    0,    0,    0,    0,    0,    0,
                     0x1E, 0x00, 0x02, 0x01, 0x01, 0x00, 'A',  0x00, 0x00, 0x01, 0x04, 0x50, 0x00}));
    // 5014 carries the member's scene between school and health; a raid group has no automatic
    // flag and its members no follow or away flag.
    const Bytes info = TeamDesk::Info(team);
    // The command id goes low byte first: 5014 is 0x1396, hence 96 13.
    EXPECT_EQ(Bytes(info.begin(), info.begin() + 2), (Bytes{0x96, 0x13}));
    // School 4, scene 1001 as E9 07, health 80, then the away flag. Counting from the end keeps
    // the check independent of the name's length.
    EXPECT_EQ(Bytes(info.end() - 5, info.end()), (Bytes{0x04, 0xE9, 0x07, 0x50, 0x00}));
    TeamDesk::Team group = team;
    group.group = true;
    // One byte for the team's automatic flag and two for its single member. The difference grows
    // with the members: a team of two would lose five bytes.
    EXPECT_EQ(TeamDesk::TeamRecord(group, false).size(), TeamDesk::TeamRecord(team, false).size() - 3);
}

TEST(TeamDesk, TheFaultsAreAnEmptyInvitationACutRecordANegativeCountAndAlert14) {
    const auto faults = TeamDesk::FaultMessages();
    // The lines below index up to faults[3], so a wrong count has to end the test here.
    ASSERT_EQ(faults.size(), 4u);
    // 5004 of kind 2 for team 99 (0x63), then a two-byte count of zero.
    EXPECT_EQ(faults[0], (Bytes{0x8C, 0x13, 0x02, 0x63, 0x00, 0x00}));
    EXPECT_EQ(Bytes(faults[1].begin(), faults[1].begin() + 2), (Bytes{0x96, 0x13}));
    // FF FF stands in the two-byte count of the 5000 list and reads as -1 when taken as signed.
    EXPECT_EQ(faults[2], (Bytes{0x88, 0x13, 0x01, 0xFF, 0xFF}));
    EXPECT_EQ(faults[3], (Bytes{0x92, 0x13, 0x0E, 0x00, 0x00, 0x00}));
}

class TeamDeskRoad : public ::testing::Test {
protected:
    // Port 0 lets the system pick a free port, which the clients then ask for through Port(). The
    // players and heroes are set before the desk is attached, so they are in place before the
    // first client connects.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1", 0)) << error;
        server.KeepSeveralClients(true);
        // The first connection plays 甲 (2), the second 乙 (3).
        desk.SetPlayers([](realm::GameServer::PeerId peer) -> std::optional<TeamDesk::Player> {
            if (peer == 1) return Player(2, "甲");
            if (peer == 2) return Player(3, "乙");
            return std::nullopt;
        });
        // Peer 1 plays hero 101 and peer 2 hero 102. Both stay below 128, so each fits one varint
        // byte in the leader marks.
        desk.SetHeroes([](realm::GameServer::PeerId peer) -> std::optional<std::int32_t> {
            return static_cast<std::int32_t>(100 + peer);
        });
        desk.AttachTo(server);
        a = std::make_unique<test::RawGameClient>(server.Port());
        // The second client connects only after the first is registered. This fixes the peer
        // numbers, on which the player and hero lookups above depend.
        ASSERT_TRUE(server.WaitForPeers(1, std::chrono::seconds(20)));
        b = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForPeers(2, std::chrono::seconds(20)));
    }
    static void Send(test::RawGameClient& client, const Bytes& payload) {
        client.Send(realm::Frame(payload));
    }
    // Drops the four-byte length header and returns the command id with its body. A frame too
    // short to hold a header becomes an empty payload, which Id then reports as -1.
    static Bytes Read(test::RawGameClient& client) {
        const Bytes frame = client.ReadFrame();
        return frame.size() < 4 ? Bytes{} : Bytes(frame.begin() + 4, frame.end());
    }
    static std::int32_t Id(const Bytes& payload) {
        return payload.size() < 2 ? -1 : payload[0] | (payload[1] << 8);
    }

    TeamDesk desk;
    // Holds desks made inside a test. Members are destroyed in reverse order, so these go after
    // the server that calls them and before the team desk they refer to.
    test::KeptDesks desks;
    realm::GameServer server;  // stops first: its answers use the desks
    std::unique_ptr<test::RawGameClient> a, b;
};

TEST_F(TeamDeskRoad, ATeamIsCreatedAppliedToJoinedAndLeftWithEveryMemberTold) {
    // 甲 creates for target 102, levels 1 to 100.
    Send(*a, realm::Payload(5001, realm::Concat({realm::Int32LE(102), realm::Int32LE(1), realm::Int32LE(100),
                                                 realm::Int32LE(1)})));
    const Bytes created = Read(*a);
    EXPECT_EQ(Id(created), 5001);
    EXPECT_EQ(Read(*a), TeamDesk::Alert(false, 1, 1, "甲"));
    // Taken after both answers are read, when the creation is known to have been handled.
    const std::optional<TeamDesk::Team> team = desk.TeamOf(2);
    ASSERT_TRUE(team);
    EXPECT_EQ(team->captain, 2);
    EXPECT_EQ(Bytes(created.begin() + 2, created.end()), TeamDesk::TeamRecord(*team, false));

    // 乙 applies: the captain hears of the applicant, the applicant gets alert 10 with the captain.
    Send(*b, realm::Payload(5003, realm::Concat({realm::Int32LE(1), realm::Int64LE(0)})));
    EXPECT_EQ(Read(*a), TeamDesk::Candidates(5004, 1, 1, {Player(3, "乙")}, true));
    EXPECT_EQ(Read(*b), TeamDesk::Alert(false, 10, 1, "甲"));

    // 甲 accepts: both get the record of two.
    Send(*a, realm::Payload(5005, realm::Concat({realm::Int32LE(1), realm::Int64LE(3), realm::Int32LE(1),
                                                 realm::Int64LE(0)})));
    const Bytes toA = Read(*a);
    EXPECT_EQ(Id(toA), 5014);
    // The two clients have separate sockets, so the order of these reads doesn't matter; the
    // record must be the same for both.
    EXPECT_EQ(Read(*b), toA);
    EXPECT_EQ(desk.TeamOf(3)->members.size(), 2u);

    // The away state is relayed to every member with the sender's id.
    Send(*b, realm::Payload(5035, realm::Int32LE(0)));
    const Bytes away = realm::Payload(5035, realm::Concat({realm::Bytes{0}, realm::Int64LE(3)}));
    EXPECT_EQ(Read(*a), away);
    EXPECT_EQ(Read(*b), away);

    // 甲 hands the lead to 乙: 5018 and the leader marks (old hero 101 loses, 102 gains) to both.
    Send(*a, realm::Payload(5018, realm::Int64LE(3)));
    EXPECT_EQ(Read(*a), realm::Payload(5018, realm::Int64LE(3)));
    EXPECT_EQ(Read(*a), realm::Payload(5028, {0x02, 101, 102}));
    EXPECT_EQ(Read(*b), realm::Payload(5018, realm::Int64LE(3)));
    EXPECT_EQ(Read(*b), realm::Payload(5028, {0x02, 101, 102}));

    // 甲 leaves: 5007 to it, the record of one to 乙.
    Send(*a, realm::Payload(5007, realm::Concat({realm::Int32LE(1), realm::Int32LE(1), realm::Int64LE(2)})));
    EXPECT_EQ(Read(*a), realm::Payload(5007));
    const Bytes left = Read(*b);
    EXPECT_EQ(Id(left), 5014);
    EXPECT_EQ(desk.TeamOf(3)->members.size(), 1u);
    EXPECT_FALSE(desk.TeamOf(2));

    // Requests from both clients land in one list. Its order is certain because each request's
    // answer was read before the next request was sent.
    std::vector<std::int32_t> ids;
    for (const Bytes& request : desk.Requests()) ids.push_back(Id(request));
    EXPECT_EQ(ids, (std::vector<std::int32_t>{5001, 5003, 5005, 5035, 5018, 5007}));
}

TEST_F(TeamDeskRoad, ListsLooksFriendsHelpAndEchoesAnswerTheSender) {
    Send(*a, realm::Payload(5001, realm::Concat({realm::Int32LE(601), realm::Int32LE(30), realm::Int32LE(40),
                                                 realm::Int32LE(1)})));
    // Takes the 5001 and its alert off the socket; from here on the team exists and can be listed.
    Read(*a);
    Read(*a);
    // All teams (-1) as kind 1, nearby (0) as kind 0, another target's list empty.
    Send(*b, realm::Payload(5000, realm::Int32LE(-1)));
    EXPECT_EQ(Read(*b), TeamDesk::List({*desk.TeamOf(2)}, 1, false));
    Send(*b, realm::Payload(5000, realm::Int32LE(0)));
    EXPECT_EQ(Read(*b), TeamDesk::List({*desk.TeamOf(2)}, 0, false));
    // The only team is for target 601, so 102 matches nothing: 5000, kind 1 and a two-byte count
    // of zero.
    Send(*b, realm::Payload(5000, realm::Int32LE(102)));
    EXPECT_EQ(Read(*b), (Bytes{0x88, 0x13, 0x01, 0x00, 0x00}));
    // Looks of a known role.
    Send(*b, realm::Payload(5031, realm::Int64LE(2)));
    EXPECT_EQ(
        Read(*b),
        realm::Payload(
            5031, realm::Concat({realm::Int64LE(2), realm::Varint(1001), realm::Varint(3001), {0}, {0}})));
    // Friends: the zero entry alone, then the other player.
    Send(*b, realm::Payload(5019, realm::Int32LE(1)));
    // The count is 2 because it includes the zero entry, which is a bare role id of 0 with no
    // candidate fields after it.
    EXPECT_EQ(Read(*b), realm::Payload(5019, realm::Concat({{0x01},
                                                            realm::Int16LE(2),
                                                            realm::Int64LE(0),
                                                            TeamDesk::Candidate(Player(2, "甲"), false)})));
    Send(*b, realm::Payload(5013, realm::Concat({realm::Int32LE(601), realm::Int32LE(1)})));
    // 601 as a varint is D9 04: 89 with the continuation bit set, then 4 times 128.
    EXPECT_EQ(Read(*b), realm::Payload(5013, {0xD9, 0x04, 0x01}));
    Send(*b, realm::Payload(5029, realm::Concat({realm::Int32LE(1), realm::Int32LE(0), realm::Int32LE(1),
                                                 realm::Int32LE(0)})));
    // The four numbers arrive as four-byte integers and go back as one byte each; the help count
    // follows as a message of its own.
    EXPECT_EQ(Read(*b), realm::Payload(5029, {1, 0, 1, 0}));
    EXPECT_EQ(Read(*b), realm::Payload(5030, {TeamDesk::kHelpCount}));
    // 甲 invites 乙: a kind-2 5004 naming 甲.
    Send(*a, realm::Payload(5006, realm::Concat({realm::Int32LE(1), realm::Int64LE(3)})));
    EXPECT_EQ(Read(*b), TeamDesk::Candidates(5004, 2, 1, {Player(2, "甲")}, true));
}

TEST_F(TeamDeskRoad, AScriptedPlayerCreatesInvitesAndHandsTheLeadOver) {
    // Role 7 has no connection behind it, so its actions are calls on the desk, which take the
    // server to reach the real clients.
    desk.AddPlayer(Player(7, "剑客"));
    const std::int32_t id = desk.CreateTeam(server, 7, 102);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(desk.Invite(server, 7, 2));
    EXPECT_EQ(Read(*a), TeamDesk::Candidates(5004, 2, id, {Player(7, "剑客")}, true));
    // 甲 accepts the invitation (kind 2, its own id, the inviter).
    Send(*a, realm::Payload(5005, realm::Concat({realm::Int32LE(id), realm::Int64LE(2), realm::Int32LE(2),
                                                 realm::Int64LE(7)})));
    // Read before the desk's record is taken: the record changes with the acceptance.
    const Bytes joined = Read(*a);
    EXPECT_EQ(joined, TeamDesk::Info(*desk.TeamOf(7)));
    EXPECT_EQ(desk.TeamOf(2)->members.size(), 2u);
    // 甲 follows: its flag travels in the record.
    Send(*a, realm::Payload(5009, realm::Concat({{0x01}, realm::Int32LE(id)})));
    const Bytes following = Read(*a);
    EXPECT_EQ(following, TeamDesk::Info(*desk.TeamOf(7)));
    // The captain who created the team is member 0, and 甲, who joined second, is member 1.
    EXPECT_TRUE(desk.TeamOf(2)->members[1].follow);
    // The lead passes to 甲: the scripted captain has no hero, so only the new one is marked.
    ASSERT_TRUE(desk.TransferLeader(server, id, 2));
    EXPECT_EQ(Read(*a), realm::Payload(5018, realm::Int64LE(2)));
    // The 0 fills the place of the old leader's hero, as role 7 has none; 101 is the hero of peer
    // 1.
    EXPECT_EQ(Read(*a), realm::Payload(5028, {0x02, 0x00, 101}));
    EXPECT_EQ(desk.TeamOf(2)->captain, 2);
    EXPECT_FALSE(desk.TeamOf(2)->members[0].follow) << "the captain follows no one";
}

TEST_F(TeamDeskRoad, ThePartnerJoinsTheFirstReadyHerosTeamWithTheHeroItsCaptain) {
    // Made through the fixture rather than as a local: the server's thread may still call the
    // partner after the test body has returned.
    realm::PartnerPlayer& partner = desks.Make<realm::PartnerPlayer>(
        desk, [](realm::GameServer::PeerId peer) -> std::optional<std::int64_t> {
            return peer == 1 ? std::optional<std::int64_t>(2)
                             : (peer == 2 ? std::optional<std::int64_t>(3) : std::nullopt);
        });
    partner.SetAnswers(*realm::PartnerPlayer::Parse("refuse@3"));
    partner.AttachTo(server);
    Send(*a, realm::Payload(ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV));
    // The hero first gets a team of its own, then the record with the partner in it. Both must be
    // read before the desk's team is compared.
    EXPECT_EQ(Id(Read(*a)), 5001);
    const Bytes joined = Read(*a);
    const std::optional<TeamDesk::Team> team = desk.TeamOf(realm::PartnerPlayer::kRoleId);
    ASSERT_TRUE(team);
    EXPECT_EQ(joined, TeamDesk::Info(*team));
    EXPECT_EQ(team->captain, 2);
    EXPECT_EQ(partner.Hero(), std::optional<std::int64_t>(2));
    // Only the first hero gets her.
    Send(*b, realm::Payload(ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV));
    // Silence can't be read from a socket, so a request with a known answer follows. If the second
    // ready hero had been given a team, its 5001 would arrive before this 5013.
    Send(*b, realm::Payload(5013, realm::Concat({realm::Int32LE(601), realm::Int32LE(1)})));
    EXPECT_EQ(Id(Read(*b)), 5013);
    EXPECT_FALSE(desk.TeamOf(3));
    EXPECT_EQ(partner.Hero(), std::optional<std::int64_t>(2));
}

TEST(PartnerPlayer, AnswersAsTheOptionSays) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> refuseFrom;
    };
    // A number must follow the @ and be at least 1, and the whole text must match, so a trailing
    // space is refused. The 0 for "agree" means no refusal at any point.
    for (const Case& c : {Case{"agree", 0}, Case{"refuse@1", 1}, Case{"refuse@3", 3}, Case{"refuse@0", {}},
                          Case{"refuse@", {}}, Case{"refuse", {}}, Case{"yes", {}}, Case{"agree ", {}}}) {
        const std::optional<realm::PartnerPlayer::Answers> answers = realm::PartnerPlayer::Parse(c.text);
        EXPECT_EQ(answers.has_value(), c.refuseFrom.has_value()) << c.text;
        if (answers && c.refuseFrom) {
            EXPECT_EQ(answers->refuseFrom, *c.refuseFrom) << c.text;
        }
    }
    TeamDesk desk;
    // The role lookup can be null here because the partner is never attached to a server and only
    // its answers are asked for.
    realm::PartnerPlayer partner(desk, nullptr);
    EXPECT_TRUE(partner.AgreesAt(1));
    EXPECT_TRUE(partner.AgreesAt(100));
    // The threshold itself is refused: with 3 the partner agrees at 2 and refuses at 3 and from
    // there on.
    partner.SetAnswers({3});
    EXPECT_TRUE(partner.AgreesAt(2));
    EXPECT_FALSE(partner.AgreesAt(3));
    EXPECT_FALSE(partner.AgreesAt(4));
}

}  // namespace
