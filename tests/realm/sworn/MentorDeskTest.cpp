// The realm's mentorship desk over loopback sockets: what it writes, the answers to one role, and
// the relays to a team of two with the realm's partner playing the student in a third place.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/net/ProtocolIn.h"
#include "realm/net/GameServer.h"
#include "realm/sworn/MentorDesk.h"
#include "realm/sworn/MentorOptions.h"
#include "realm/team/PartnerPlayer.h"
#include "realm/team/TeamDesk.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;
using realm::MentorDesk;

// The record names the other side of the relation, followed by a byte that is 1 when the receiver
// is the teacher and 0 when it is the student. So 7001 reads 7002 (5A 1B) and 1, while 7002 reads
// 7001 (59 1B) and 0. The creation time follows in eight bytes, lowest first. A role outside the
// relation gets the same empty list as when no relation is held.
TEST(MentorDesk, WritesTheRelationListForEachSide) {
    const MentorDesk::Relation held{7001, 7002, 0x01020304};
    EXPECT_EQ(MentorDesk::Ship(held, 7001),
              (Bytes{0x08, 0x19, 0x01, 0x00, 0x5A, 0x1B, 0,    0,    0,    0,   0,
                     0,    0x01, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(MentorDesk::Ship(held, 7002),
              (Bytes{0x08, 0x19, 0x01, 0x00, 0x59, 0x1B, 0,    0,    0,    0,   0,
                     0,    0x00, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(MentorDesk::Ship(held, 7003), (Bytes{0x08, 0x19, 0x00, 0x00}));
    EXPECT_EQ(MentorDesk::Ship(std::nullopt, 7001), (Bytes{0x08, 0x19, 0x00, 0x00}));
}

TEST(MentorDesk, TheRelationOptionReadsTeacherStudentAndDays) {
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::optional<MentorDesk::Relation> relation = realm::MentorOptions::ParseRelation("7001:7002:3");
    ASSERT_TRUE(relation);
    EXPECT_EQ(relation->teacher, 7001);
    EXPECT_EQ(relation->student, 7002);
    // The third number is an age in days, turned into a creation time: 3 days lie 259200 seconds
    // back. The parser reads the clock itself a little later than the test does, hence the
    // tolerance of a minute.
    EXPECT_NEAR(static_cast<double>(relation->createSec), static_cast<double>(now - 3 * 86400), 60.0);
    // Besides missing or unreadable parts, a negative age, a role that would be its own teacher
    // and the role id 0 are refused.
    for (const char* bad : {"", "7001", "7001:7002", "x:7002:1", "7001:7002:-1", "7001:7001:1", "0:7002:1"})
        EXPECT_FALSE(realm::MentorOptions::ParseRelation(bad)) << bad;
}

TEST(MentorDesk, ThePartnerLevelOptionGivesHerALevelAndKeepsHerLookOtherwise) {
    realm::TeamDesk teams;
    realm::PartnerPlayer partner(teams, {});
    // Gender 2 and level 60 are set first, so that the checks can tell a value that was kept from
    // one that was overwritten.
    partner.SetLook(2, 60);
    realm::MentorOptions unset;
    unset.Prepare(partner);
    EXPECT_EQ(partner.Player().level, 60) << "without the option the marriage area's level stays";

    struct Case {
        const char* value;
        bool ok;
    };
    for (const Case c : {Case{"20", true}, Case{"0", false}, Case{"x", false}, Case{"201", false}}) {
        SCOPED_TRACE(c.value);
        realm::MentorOptions options;
        std::string arg0 = "realm", flag = "--partner-level", value = c.value;
        char* argv[] = {arg0.data(), flag.data(), value.data()};
        // Index 1 is the option itself, as on a real command line where index 0 is the program's
        // name.
        int i = 1;
        std::string error;
        // Take returns true for a refused value too, because the option is its own; the error text
        // alone carries the refusal.
        EXPECT_TRUE(options.Take(i, 3, argv, error));
        EXPECT_EQ(error.empty(), c.ok) << error;
        // Options with a refused value are not applied to the partner.
        if (!c.ok) continue;
        options.Prepare(partner);
        EXPECT_EQ(partner.Player().level, 20);
        EXPECT_EQ(partner.Player().gender, 2);
    }
}

// Puts a team desk, the partner and the mentor desk on one server, with client a connected as role
// 7001. A test that needs role 7002 calls Second. Roles follow from the order of connection, so a
// has to be the first peer and b the second.
class MentorDeskRoad : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // Port 0 lets the system choose a free port; the clients ask the server which one it
        // became.
        ASSERT_TRUE(server.Start(error, "127.0.0.1", 0)) << error;
        server.KeepSeveralClients(true);
        // Gives the team desk the same role ids as Roles gives the other desks. If the two
        // differed, a team member and the sender of a request would no longer be the same role.
        teams.SetPlayers([](realm::GameServer::PeerId peer) -> std::optional<realm::TeamDesk::Player> {
            realm::TeamDesk::Player p;
            p.roleId = peer == 1 ? 7001 : 7002;
            p.name = peer == 1 ? "甲" : "乙";
            return p;
        });
        teams.AttachTo(server);
        // With these answers the partner agrees to the first screen she is shown and refuses the
        // second, as the team test expects.
        partner.SetAnswers(realm::PartnerPlayer::Answers{2});
        partner.AttachTo(server);
        // A relation is held from the start. Tests of binding clear it first, or they could not
        // tell a new relation from this one.
        mentor.SetRelation(MentorDesk::Relation{7001, 7002, 1000});
        mentor.AttachTo(server);
        a = std::make_unique<test::RawGameClient>(server.Port());
        // The server has to have registered a before b may connect, or the peer numbers, and with
        // them the roles, could be swapped.
        ASSERT_TRUE(server.WaitForPeers(1, std::chrono::seconds(20)));
    }
    void Second() {
        b = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForPeers(2, std::chrono::seconds(20)));
    }
    static void Send(test::RawGameClient& client, const Bytes& payload) {
        client.Send(realm::Frame(payload));
    }
    // Takes off the four-byte length in front of the payload. A frame too short to hold one
    // becomes an empty payload, which then fails the caller's comparison.
    static Bytes Read(test::RawGameClient& client) {
        const Bytes frame = client.ReadFrame();
        return frame.size() < 4 ? Bytes{} : Bytes(frame.begin() + 4, frame.end());
    }
    // The next payload of that command id, past the others (the team's own messages).
    static Bytes ReadId(test::RawGameClient& client, std::int32_t id) {
        // The bound keeps a stream of other messages from holding the test forever; after 50 of
        // them the result is empty, as it is for a payload too short to hold an id.
        for (int i = 0; i < 50; ++i) {
            const Bytes payload = Read(client);
            if (payload.size() < 2) return {};
            if ((payload[0] | (payload[1] << 8)) == id) return payload;
        }
        return {};
    }
    // Peer 1 is role 7001 and any other peer 7002, so the lookup never comes back empty here.
    static realm::RoleOfPeer Roles() {
        return [](realm::GameServer::PeerId peer) -> std::optional<std::int64_t> {
            return peer == 1 ? 7001 : 7002;
        };
    }

    // Members are built from top to bottom: teams is handed to partner, and both to mentor, so
    // this order has to stay. The clients stand last and are therefore destroyed before the
    // server.
    realm::TeamDesk teams;
    realm::PartnerPlayer partner{teams, Roles()};
    MentorDesk mentor{teams, Roles(), &partner};
    realm::GameServer server;  // stops first: its answers use the desks
    std::unique_ptr<test::RawGameClient> a, b;
};

// Here a is alone and in no team, so nothing but the desk's answers arrives and Read can take each
// next frame without searching by id.
TEST_F(MentorDeskRoad, OneRoleHearsItsRelationConfigurationCandidatesAndAnswers) {
    Send(*a, realm::Payload(6408, {}));
    EXPECT_EQ(Read(*a), MentorDesk::Ship(MentorDesk::Relation{7001, 7002, 1000}, 7001));
    // No expectations, no graduates, three teaching points.
    Send(*a, realm::Payload(6409, {}));
    EXPECT_EQ(Read(*a), (Bytes{0x09, 0x19, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x03}));
    // One candidate, the partner, at distance -1.
    Send(*a, realm::Payload(6401, realm::Int32LE(1)));
    // The distance -1 is written in base 128 as an unsigned 32-bit number: four bytes FF for the
    // low 28 bits, then 0F for the last four.
    EXPECT_EQ(Read(*a), realm::Payload(6401, realm::Concat({{0x01},
                                                            realm::Int16LE(1),
                                                            realm::Int64LE(3000102),
                                                            realm::Text(""),
                                                            realm::Text("红袖"),
                                                            {20, 1, 1},
                                                            {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}})));
    // The partner's details end with her name.
    Send(*a, realm::Payload(6010, realm::Int64LE(3000102)));
    const Bytes details = Read(*a);
    const Bytes name = realm::Text("红袖");
    // Guards the two slices below, which take ten bytes from the front and the name's length from
    // the back. The front is the id 6010 and the role id 3000102 in eight bytes, 26 C7 2D and
    // zeros.
    ASSERT_GT(details.size(), 10u + name.size());
    EXPECT_EQ(Bytes(details.begin(), details.begin() + 10),
              (Bytes{0x7A, 0x17, 0x26, 0xC7, 0x2D, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(details.end() - static_cast<std::ptrdiff_t>(name.size()), details.end()), name);
    // A lesson spends a point.
    Send(*a, realm::Payload(6412, realm::Concat({{0x01}, realm::Int64LE(7002)})));
    EXPECT_EQ(Read(*a), (Bytes{0x0C, 0x19, 0x02}));
    Send(*a, realm::Payload(27000, {}));
    EXPECT_EQ(Read(*a), (Bytes{0x78, 0x69}));
    // A cut request is dropped and the desk goes on.
    Send(*a, realm::Payload(6413, {0x05}));
    Send(*a, realm::Payload(6409, {}));
    EXPECT_EQ(Read(*a), (Bytes{0x09, 0x19, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02}));
    // Graduation and dissolving answer the sender alone outside a team; dissolving drops it.
    Send(*a, realm::Payload(6407, realm::Int64LE(7002)));
    EXPECT_EQ(Read(*a), (Bytes{0x07, 0x19}));
    // The request 6406 is answered under another id, 6410 (0A 19).
    Send(*a, realm::Payload(6406, realm::Int64LE(7002)));
    EXPECT_EQ(Read(*a), (Bytes{0x0A, 0x19}));
    EXPECT_FALSE(mentor.Held());
    // All ten requests sent are recorded, the cut one included.
    EXPECT_EQ(mentor.Requests().size(), 10u);
}

// The login is the only source of the role: the lookup finds none for the connection. The relation
// has to come from the role id inside the request, and no partner is given to this desk.
TEST_F(MentorDeskRoad, ARoleLoginHearsItsRelationOnAConnectionThatHasNoRoleYet) {
    // Roles by connection know nobody: only the login request names the role.
    MentorDesk desk{teams,
                    [](realm::GameServer::PeerId) -> std::optional<std::int64_t> { return std::nullopt; },
                    nullptr};
    // A server of its own, since the fixture's already has desks attached that know each peer's
    // role.
    realm::GameServer fresh;  // stops first: its answers use the desk
    std::string error;
    ASSERT_TRUE(fresh.Start(error, "127.0.0.1", 0)) << error;
    desk.SetRelation(MentorDesk::Relation{7001, 7002, 1000});
    desk.AttachTo(fresh);
    test::RawGameClient client(fresh.Port());
    ASSERT_TRUE(fresh.WaitForPeers(1, std::chrono::seconds(20)));
    Send(client,
         realm::Payload(ProtocolIn::CMD_LOGIN, realm::Concat({realm::Int64LE(7002), realm::Text("t")})));
    // The relation is written as the student 7002 sees it, naming teacher 7001 with the side byte
    // 0. ReadId passes over anything else sent at login.
    EXPECT_EQ(ReadId(client, 6408), MentorDesk::Ship(MentorDesk::Relation{7001, 7002, 1000}, 7002));
}

// The count includes the partner: 3 means her and two made-up roles, with ids from 3100001 and
// distances of 1 and 2 in one byte each.
TEST_F(MentorDeskRoad, MoreCandidatesFollowThePartner) {
    mentor.SetCandidates(3);
    Send(*a, realm::Payload(6401, realm::Int32LE(1)));
    EXPECT_EQ(Read(*a), realm::Payload(6401, realm::Concat({{0x01},
                                                            realm::Int16LE(3),
                                                            realm::Int64LE(3000102),
                                                            realm::Text(""),
                                                            realm::Text("红袖"),
                                                            {20, 1, 1},
                                                            {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
                                                            realm::Int64LE(3100001),
                                                            realm::Text(""),
                                                            realm::Text("侠士1"),
                                                            {21, 2, 1, 1},
                                                            realm::Int64LE(3100002),
                                                            realm::Text(""),
                                                            realm::Text("侠士2"),
                                                            {22, 3, 0, 2}})));
    // Zero takes the partner away as well, leaving a count of 0. The byte before the count matches
    // the number asked for, 0 here and 1 above.
    mentor.SetCandidates(0);
    Send(*a, realm::Payload(6401, realm::Int32LE(0)));
    EXPECT_EQ(Read(*a), (Bytes{0x01, 0x19, 0x00, 0x00, 0x00}));
}

// Runs one relation through its whole life in a team of three. The two clients have separate
// sockets, so each step waits for its message on the receiving side before the next one is sent;
// otherwise the captain could accept an application that has not arrived.
TEST_F(MentorDeskRoad, TheTeamHearsBindingLessonsGraduationAndDissolving) {
    mentor.SetRelation(std::nullopt);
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

    // The accept screen reaches 乙; the partner, shown it too, agrees the first time.
    Send(*a, realm::Payload(6402, {}));
    EXPECT_EQ(ReadId(*b, 6402), (Bytes{0x02, 0x19}));
    EXPECT_EQ(ReadId(*a, 6403), (Bytes{0x03, 0x19, 0x01}));
    Send(*b, realm::Payload(6403, {0x01}));
    EXPECT_EQ(ReadId(*a, 6403), (Bytes{0x03, 0x19, 0x01}));
    EXPECT_EQ(ReadId(*b, 6403), (Bytes{0x03, 0x19, 0x01})) << "the student hears its answer back";
    // The second screen meets the partner's refusal, 0. What b receives for it is not read here;
    // the next ReadId on b passes over it.
    Send(*a, realm::Payload(6402, {}));
    EXPECT_EQ(ReadId(*a, 6403), (Bytes{0x03, 0x19, 0x00}));

    // The binding's answer to both, the success held.
    Send(*a, realm::Payload(6413, realm::Int64LE(7002)));
    EXPECT_EQ(ReadId(*a, 6413), (Bytes{0x0D, 0x19, 0x01}));
    EXPECT_EQ(ReadId(*b, 6413), (Bytes{0x0D, 0x19, 0x01}));
    // Ends the test when nothing is held, since the next lines look into the relation.
    ASSERT_TRUE(mentor.Held());
    EXPECT_EQ(mentor.Held()->teacher, 7001);
    EXPECT_EQ(mentor.Held()->student, 7002);

    // A lesson asked by the student reaches the teacher with the asker, and the answer back.
    Send(*b, realm::Payload(6404, realm::Int64LE(7001)));
    EXPECT_EQ(ReadId(*a, 6404), (Bytes{0x04, 0x19, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0}));
    Send(*a, realm::Payload(6405, realm::Concat({{0x01}, realm::Int64LE(7002)})));
    EXPECT_EQ(ReadId(*b, 6405), (Bytes{0x05, 0x19, 0x01, 0x59, 0x1B, 0, 0, 0, 0, 0, 0}));

    // Graduation: the teacher hears 6407, the student 6411; dissolving: both 6410.
    Send(*a, realm::Payload(6407, realm::Int64LE(7002)));
    EXPECT_EQ(ReadId(*a, 6407), (Bytes{0x07, 0x19}));
    EXPECT_EQ(ReadId(*b, 6411), (Bytes{0x0B, 0x19}));
    // The student dissolves here, so either side may ask for it, and the sender hears the result
    // too.
    Send(*b, realm::Payload(6406, realm::Int64LE(7001)));
    EXPECT_EQ(ReadId(*a, 6410), (Bytes{0x0A, 0x19}));
    EXPECT_EQ(ReadId(*b, 6410), (Bytes{0x0A, 0x19}));
    EXPECT_FALSE(mentor.Held());
}

// The fixture's relation is cleared first: if it stayed, Held would be filled whatever the binding
// did. Outside a team the answer goes to the sender, with the scripted result 0 as its last byte.
TEST_F(MentorDeskRoad, AFailedBindingIsNotHeld) {
    mentor.SetRelation(std::nullopt);
    mentor.SetBindResult(0);
    Send(*a, realm::Payload(6413, realm::Int64LE(7002)));
    EXPECT_EQ(Read(*a), (Bytes{0x0D, 0x19, 0x00}));
    EXPECT_FALSE(mentor.Held());
}

}  // namespace
