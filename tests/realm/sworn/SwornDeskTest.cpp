// The realm's sworn desk over loopback sockets: what it writes, the answers to one role, and the
// relays to a team of two with the realm's partner voting in a third place.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "realm/net/GameServer.h"
#include "realm/sworn/SwornDesk.h"
#include "realm/sworn/SwornOptions.h"
#include "realm/team/PartnerPlayer.h"
#include "realm/team/TeamDesk.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;
using realm::SwornDesk;

// The group's name as it travels: a two-byte length, 0x0E, then 14 bytes of UTF-8. The length
// counts bytes, not characters: four characters of three bytes and two bars of one.
const Bytes kName = {0x0E, 0x00, 0xE6, 0xA1, 0x83, 0xE5, 0x9B, 0xAD,
                     0x7C, 0xE5, 0x8F, 0x8C, 0x7C, 0xE4, 0xB9, 0x89};

// Group 12 with roles 7001 and 7002, the one the fixture starts from and the expected bytes are
// built on.
SwornDesk::Group Peach() { return SwornDesk::Group{12, "桃园|双|义", "", 1, {7001, 7002}}; }

// A list starts with a two-byte count of groups, and no group gives a count of 0. Each member is
// an eight-byte role id followed by its place, 1 for 7001 and 2 for 7002.
TEST(SwornDesk, WritesTheGroupRecordsFieldByField) {
    Bytes expected = {0x32, 0x19, 0x01, 0x00, 0x0C};
    expected.insert(expected.end(), kName.begin(), kName.end());
    expected.insert(expected.end(), {0x00, 0x00, 0x01, 0x0A, 0x02, 0x00, 0x59, 0x1B, 0, 0, 0, 0,
                                     0,    0,    0x01, 0x5A, 0x1B, 0,    0,    0,    0, 0, 0, 0x02});
    EXPECT_EQ(SwornDesk::Ship(Peach()), expected);
    EXPECT_EQ(SwornDesk::Ship(std::nullopt), (Bytes{0x32, 0x19, 0x00, 0x00}));
    // The group under formation is sent alone, so the id 12 follows the command id at once with no
    // count before it. One more byte closes the message, 0 here where the argument is false.
    const Bytes forming = SwornDesk::Ship1(SwornDesk::Group{12, "", "", 0, {7001}}, false);
    EXPECT_EQ(forming, (Bytes{0x37, 0x19, 0x0C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x01, 0x00,
                              0x59, 0x1B, 0,    0,    0,    0,    0,    0,    0x01, 0x00}));
}

TEST(SwornDesk, TheGroupOptionReadsIdNameAndRoles) {
    const std::optional<SwornDesk::Group> group = realm::SwornOptions::ParseGroup("12:桃园|双|义:7001,7002");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->id, 12);
    EXPECT_EQ(group->name, "桃园|双|义");
    EXPECT_EQ(group->members, (std::vector<std::int64_t>{7001, 7002}));
    // One unreadable role refuses the whole group, as do an empty role list and the group id 0.
    for (const char* bad : {"", "12", "x:a:1", "12:a:", "12:a:1,x", "0:a:1"})
        EXPECT_FALSE(realm::SwornOptions::ParseGroup(bad)) << bad;
}

// Puts the team desk, the partner and the sworn desk on one server, with client a as role 7001 and
// a formed group in place. Second adds b as role 7002; the peer number decides the role, so a has
// to connect first.
class SwornDeskRoad : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1", 0)) << error;
        server.KeepSeveralClients(true);
        // The names and ids the team desk knows the peers by; the ids have to agree with those of
        // Roles, which the partner and the sworn desk are given.
        teams.SetPlayers([](realm::GameServer::PeerId peer) -> std::optional<realm::TeamDesk::Player> {
            realm::TeamDesk::Player p;
            p.roleId = peer == 1 ? 7001 : 7002;
            p.name = peer == 1 ? "甲" : "乙";
            return p;
        });
        teams.AttachTo(server);
        // The partner's answers are scripted, so her votes are known beforehand: she agrees to the
        // first screen and refuses the next.
        partner.SetAnswers(realm::PartnerPlayer::Answers{2});
        partner.AttachTo(server);
        sworn.SetGroup(Peach());
        sworn.AttachTo(server);
        a = std::make_unique<test::RawGameClient>(server.Port());
        // Waits until the server counts a as a peer, so that a client connected later cannot take
        // peer number 1.
        ASSERT_TRUE(server.WaitForPeers(1, std::chrono::seconds(20)));
    }
    void Second() {
        b = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForPeers(2, std::chrono::seconds(20)));
    }
    static void Send(test::RawGameClient& client, const Bytes& payload) {
        client.Send(realm::Frame(payload));
    }
    // Returns the payload without its four-byte length, or nothing when the frame is shorter than
    // that.
    static Bytes Read(test::RawGameClient& client) {
        const Bytes frame = client.ReadFrame();
        return frame.size() < 4 ? Bytes{} : Bytes(frame.begin() + 4, frame.end());
    }
    // The next payload of that command id, past the others (the team's own messages).
    static Bytes ReadId(test::RawGameClient& client, std::int32_t id) {
        for (int i = 0; i < 50; ++i) {
            const Bytes payload = Read(client);
            if (payload.size() < 2) return {};
            if ((payload[0] | (payload[1] << 8)) == id) return payload;
        }
        return {};
    }

    static realm::RoleOfPeer Roles() {
        return [](realm::GameServer::PeerId peer) -> std::optional<std::int64_t> {
            return peer == 1 ? 7001 : 7002;
        };
    }

    // teams and partner are handed to the members below them and have to be built first. On the
    // way out the clients go first, then the server, then the desks.
    realm::TeamDesk teams;
    realm::PartnerPlayer partner{teams, Roles()};
    SwornDesk sworn{teams, Roles(), &partner};
    realm::GameServer server;  // stops first: its answers use the desks
    std::unique_ptr<test::RawGameClient> a, b;
};

// a is in no team here, so each Read takes the answer to the request just sent, and a request
// without an answer shows by the next one's answer coming first.
TEST_F(SwornDeskRoad, OneRoleHearsFriendlinessGroupsEchoesAndLeaving) {
    Send(*a, realm::Payload(6020,
                            realm::Concat({realm::Int32LE(2), realm::Int64LE(7001), realm::Int64LE(7002)})));
    // The value is in base 128: A0 06 is 32 + 6 * 128 = 800.
    EXPECT_EQ(Read(*a), (Bytes{0x84, 0x17, 0x01, 0xA0, 0x06}));
    // The answer repeats the role asked about and adds its group: 12 for the member 7002, and 0
    // for 7009, who is in none.
    Send(*a, realm::Payload(6460, realm::Int64LE(7002)));
    EXPECT_EQ(Read(*a), (Bytes{0x3C, 0x19, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0, 0x0C}));
    Send(*a, realm::Payload(6460, realm::Int64LE(7009)));
    EXPECT_EQ(Read(*a), (Bytes{0x3C, 0x19, 0x61, 0x1B, 0, 0, 0, 0, 0, 0, 0x00}));
    // A provisional order comes back as the group under formation.
    Send(*a, realm::Payload(
                 6451, realm::Concat({realm::Int16LE(1), realm::Int64LE(7001), realm::Text(""), {0x00}})));
    EXPECT_EQ(Read(*a), SwornDesk::Ship1(SwornDesk::Group{SwornDesk::kNewGroupId, "", "", 0, {7001}}, false));
    Send(*a, realm::Payload(6459, realm::Int32LE(12)));
    EXPECT_EQ(Read(*a), (Bytes{0x3B, 0x19, 0x01}));
    // This request gets no answer; its text is seen later as the imgUrl of the group. The leave
    // request after it is answered with an empty list, because 7001 has no group any more, while
    // 7002 stays in it.
    Send(*a, realm::Payload(6458, realm::Concat({realm::Int32LE(12), realm::Text("k1")})));
    Send(*a, realm::Payload(6454, realm::Int32LE(12)));
    EXPECT_EQ(Read(*a), SwornDesk::Ship(std::nullopt));
    ASSERT_TRUE(sworn.Formed());
    EXPECT_EQ(sworn.Formed()->members, std::vector<std::int64_t>{7002});
    EXPECT_EQ(sworn.Formed()->imgUrl, "k1");
    // A cut request is dropped and the desk goes on.
    Send(*a, realm::Payload(6451, {0x05, 0x00}));
    Send(*a, realm::Payload(6459, realm::Int32LE(12)));
    EXPECT_EQ(Read(*a), (Bytes{0x3B, 0x19, 0x01}));
    // Nine requests were sent, and the unanswered and the cut one are recorded too.
    EXPECT_EQ(sworn.Requests().size(), 9u);
}

TEST_F(SwornDeskRoad, TheTeamHearsScreensVotesTheOrderAndTheFormedGroup) {
    Second();
    // 甲 founds a team, 乙 applies and is taken in; then the partner joins 甲's team.
    Send(*a, realm::Payload(5001, realm::Concat({realm::Int32LE(0), realm::Int32LE(1), realm::Int32LE(100),
                                                 realm::Int32LE(1)})));
    ASSERT_FALSE(ReadId(*a, 5010).empty());
    Send(*b, realm::Payload(5003, realm::Concat({realm::Int32LE(1), realm::Int64LE(0)})));
    ASSERT_FALSE(ReadId(*b, 5010).empty());
    Send(*a, realm::Payload(5005, realm::Concat({realm::Int32LE(1), realm::Int64LE(7002), realm::Int32LE(1),
                                                 realm::Int64LE(0)})));
    ASSERT_FALSE(ReadId(*b, 5014).empty());
    Send(*a, realm::Payload(19525, {}));
    ASSERT_FALSE(ReadId(*b, 5014).empty());
    ASSERT_TRUE(partner.Hero());
    // The team is 7001, 7002 and the partner. Votes and screens are relayed along this team, so
    // the test goes no further without all three.
    ASSERT_EQ(teams.TeamOf(7001)->members.size(), 3u);

    // The verification goes to 乙; the partner agrees to the first and refuses the second.
    Send(*a, realm::Payload(6456, realm::Concat({{0x01}, realm::Int32LE(0)})));
    EXPECT_EQ(ReadId(*b, 6456), (Bytes{0x38, 0x19, 0x01, 0x00}));
    const Bytes agrees = realm::Payload(6457, realm::Concat({{0x01}, realm::Int64LE(3000102), {0x00}}));
    EXPECT_EQ(ReadId(*a, 6457), agrees);
    EXPECT_EQ(ReadId(*b, 6457), agrees);
    // The vote is sent without a name: the desk puts the voter's role id between the answer and
    // the number, and the voter hears it as well.
    Send(*b, realm::Payload(6457, realm::Concat({{0x01}, realm::Int32LE(0)})));
    const Bytes second = realm::Payload(6457, realm::Concat({{0x01}, realm::Int64LE(7002), {0x00}}));
    EXPECT_EQ(ReadId(*a, 6457), second);
    EXPECT_EQ(ReadId(*b, 6457), second);

    // The captain's final name: both hear the answer, then the formed group.
    Send(*a, realm::Payload(6451, realm::Concat({realm::Int16LE(2),
                                                 realm::Int64LE(7001),
                                                 realm::Int64LE(7002),
                                                 realm::Text("桃园|双|义"),
                                                 {0x01}})));
    // Asking for 6451 before 6450 also checks the order of sending: a group that came first would
    // be passed over and then missed.
    for (test::RawGameClient* client : {a.get(), b.get()}) {
        EXPECT_EQ(ReadId(*client, 6451), (Bytes{0x33, 0x19, 0x01, 0x00, 0x01}));
        EXPECT_EQ(ReadId(*client, 6450),
                  SwornDesk::Ship(SwornDesk::Group{12, "桃园|双|义", "", 1, {7001, 7002}}));
    }

    // This is the partner's second screen, so she refuses with 0. The number 12 comes back at the
    // end of her vote as 0C.
    Send(*a, realm::Payload(6456, realm::Concat({{0x06}, realm::Int32LE(12)})));
    EXPECT_EQ(ReadId(*b, 6456), (Bytes{0x38, 0x19, 0x06, 0x0C}));
    EXPECT_EQ(ReadId(*a, 6457),
              realm::Payload(6457, realm::Concat({{0x00}, realm::Int64LE(3000102), {0x0C}})));
}

// A final order, or one that names the group, is refused for a name of white space or a tag cut in
// the middle, with the server's alert for an illegal name; nothing is formed.
TEST_F(SwornDeskRoad, AnIllegalGroupNameIsRefusedWithTheServersAlert) {
    // The code is in base 128: D8 0F is 88 + 15 * 128 = 2008.
    const Bytes alert{0x31, 0x75, 0xD8, 0x0F};  // 30001, code 2008
    const std::optional<SwornDesk::Group> before = sworn.Formed();
    Send(*a, realm::Payload(
                 6451, realm::Concat(
                           {realm::Int16LE(1), realm::Int64LE(7001), realm::Text("\u3000\u3000"), {0x01}})));
    EXPECT_EQ(Read(*a), alert);
    // This order is provisional, its last byte being 0, but it does carry a name, so the name is
    // checked all the same.
    Send(*a, realm::Payload(
                 6451,
                 realm::Concat({realm::Int16LE(1), realm::Int64LE(7001), realm::Text("桃园<col"), {0x00}})));
    EXPECT_EQ(Read(*a), alert);
    const std::optional<SwornDesk::Group> after = sworn.Formed();
    // The fixture's group is in place before the orders, so nothing formed means that this group
    // is still there under its old name.
    ASSERT_EQ(after.has_value(), before.has_value());
    if (after) {
        EXPECT_EQ(after->name, before->name);
    }
}

}  // namespace
