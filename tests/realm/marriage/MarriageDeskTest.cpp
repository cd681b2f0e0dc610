// The realm's marriage desk: its messages pinned byte by byte, the confirmation relayed between
// two heroes over loopback sockets, the realm's partner answering, the roses short and a partner
// leaving.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/net/ProtocolIn.h"
#include "realm/marriage/MarriageDesk.h"
#include "realm/marriage/MarriageOptions.h"
#include "realm/net/GameServer.h"
#include "realm/team/PartnerPlayer.h"
#include "realm/team/TeamDesk.h"
#include "tests/realm/KeptDesks.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;
using realm::MarriageDesk;
using realm::TeamDesk;

// Checks the marriage desk's payloads, the options that feed it, and whole conversations over
// loopback sockets. A step answer travels from one client through the desk to the sender's team
// and comes back as an Affirm naming the sender, so the tests first put roles 2 and 3 in a team or
// let the realm's partner join the hero. The partner speaks only where a test attaches her.
// ReadUntil picks the wanted message out of the team desk's own traffic.
TEST(MarriageDesk, WritesItsMessagesFieldByField) {
    EXPECT_EQ(MarriageDesk::Record(std::nullopt, ""), (Bytes{0x3C, 0x5A, 0x00}));
    // The string demo is not written. 01 says that a record follows, then come role 3000102
    // (0x2DC726) in 8 bytes, the name behind its 2-byte length, and 6 in 4 bytes. With no record
    // the message ends after a single 0 byte.
    EXPECT_EQ(MarriageDesk::Record(MarriageDesk::Married{"demo", 3000102, 6}, "红袖"),
              (Bytes{0x3C, 0x5A, 0x01, 0x26, 0xC7, 0x2D, 0,    0,    0, 0,    0,    0x06, 0x00, 0xE7,
                     0xBA, 0xA2, 0xE8, 0xA2, 0x96, 0x06, 0,    0,    0, 0x00, 0x00, 0,    0,    0,
                     0,    0,    0,    0,    0,    0x00, 0x00, 0x01, 0, 0,    0,    0x00}));
    // Role 2 takes 8 bytes, step 5 and answer 2 take 4 bytes each, and the text follows its 2-byte
    // length, 9 here.
    EXPECT_EQ(MarriageDesk::Affirm(2, 5, 2, "7003|7004"),
              (Bytes{0x3E, 0x5A, 0x02, 0,    0,    0,   0,   0,   0,   0,   0x05, 0,   0,   0,  0x02,
                     0,    0,    0,    0x09, 0x00, '7', '0', '0', '3', '|', '7',  '0', '0', '4'}));
    EXPECT_EQ(MarriageDesk::LoverLeave(), (Bytes{0x4A, 0x5A}));
    EXPECT_EQ(MarriageDesk::RosesShort(3), (Bytes{0x4C, 0x5A, 0x03, 0, 0, 0}));
}

TEST(MarriageOptions, TakesTheMarriedRecordAndTheRosesShort) {
    // The flag tells whether Take must leave an error text. A last number of 6 is accepted and 7
    // refused, as are an empty name, a role id that is no number and a missing value.
    const struct Case {
        std::vector<std::string> args;
        bool error;
    } cases[] = {
        {{"--married", "demo:3000102:6"}, false},
        {{"--married", "demo:3000102:7"}, true},
        {{"--married", ":5:1"}, true},
        {{"--married", "demo:x:1"}, true},
        {{"--married"}, true},
        {{"--roses-short", "3"}, false},
        {{"--roses-short", "0"}, true},
    };
    for (const Case& c : cases) {
        // Take wants writable char pointers like those of main, so the constant case is copied
        // into strings that outlive argv.
        std::vector<std::string> args = c.args;
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        realm::MarriageOptions options;
        std::string error;
        int i = 0;
        // Take returns true for a bad value as well: true means that the option was its own, and a
        // bad value shows only in error.
        EXPECT_TRUE(options.Take(i, static_cast<int>(argv.size()), argv.data(), error)) << c.args[0];
        EXPECT_EQ(!error.empty(), c.error) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
    }
    std::string married = "--married", value = "demo:3000102:4";
    char* argv[] = {married.data(), value.data()};
    realm::MarriageOptions options;
    std::string error;
    int i = 0;
    ASSERT_TRUE(options.Take(i, 2, argv, error));
    EXPECT_EQ(options.married, (MarriageDesk::Married{"demo", 3000102, 4}));
    // i is left on the value and not past it, so a caller's loop that adds one lands on the next
    // option.
    EXPECT_EQ(i, 1);
}

// The callbacks and the married record are set before the first client connects, so no request
// meets a desk that is half set up.
class MarriageDeskRoad : public ::testing::Test {
protected:
    static TeamDesk::Player Player(std::int64_t id, const std::string& name) {
        TeamDesk::Player p;
        p.roleId = id;
        p.name = name;
        p.level = 40;
        return p;
    }
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1", 0)) << error;
        server.KeepSeveralClients(true);
        // The team desk and the marriage desk get separate lookups for the same peers. These role
        // ids have to agree with RoleOf, or an answer would be relayed under a role that is not in
        // the team.
        teams.SetPlayers([](realm::GameServer::PeerId peer) -> std::optional<TeamDesk::Player> {
            if (peer == 1) return Player(2, "甲");
            if (peer == 2) return Player(3, "乙");
            return std::nullopt;
        });
        teams.SetHeroes([](realm::GameServer::PeerId peer) -> std::optional<std::int32_t> {
            return static_cast<std::int32_t>(100 + peer);
        });
        teams.AttachTo(server);
        // She will refuse step 3, but takes no part until a test calls partner.AttachTo.
        partner.SetAnswers(*realm::PartnerPlayer::Parse("refuse@3"));
        desk.SetMarried(MarriageDesk::Married{"demo", 3000102, 6});
        desk.AttachTo(server);
        a = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForPeers(1, std::chrono::seconds(20)));
        b = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForPeers(2, std::chrono::seconds(20)));
    }
    static std::optional<std::int64_t> RoleOf(realm::GameServer::PeerId peer) {
        if (peer == 1) return 2;
        if (peer == 2) return 3;
        return std::nullopt;
    }
    static void Send(test::RawGameClient& client, const Bytes& payload) {
        client.Send(realm::Frame(payload));
    }
    // The next payload of that command id, the others before it passed over.
    static Bytes ReadUntil(test::RawGameClient& client, std::int32_t id) {
        for (int i = 0; i < 50; ++i) {
            const Bytes frame = client.ReadFrame();
            // Six bytes are the 4-byte header and the 2-byte command id. A shorter frame counts as
            // no message and ends the search.
            if (frame.size() < 6) return {};
            const Bytes payload(frame.begin() + 4, frame.end());
            // The id is stored low byte first: 3E 5A gives 62 + 90 * 256 = 23102. Frames passed
            // over are gone, so a test has to ask for messages in the order they arrive.
            if ((payload[0] | (payload[1] << 8)) == id) return payload;
        }
        // Fifty frames without the id also give an empty payload, so steady traffic of other kinds
        // cannot hold a test here.
        return {};
    }
    // An answer carries no role id; the desk adds the sender's when it relays the answer as an
    // Affirm.
    static Bytes Answer(std::int32_t step, std::int32_t isAgree, const std::string& param = "") {
        return realm::Payload(
            ProtocolIn::CMD_MARRY_AFFIRM,
            realm::Concat({realm::Int32LE(step), realm::Int32LE(isAgree), realm::Text(param)}));
    }

    // Declared first and so destroyed last: what a test keeps in here outlives the server, whose
    // callbacks use it.
    test::KeptDesks desks;
    TeamDesk teams;
    realm::PartnerPlayer partner{teams, &RoleOf};
    MarriageDesk desk{teams, partner, &RoleOf,
                      [](realm::GameServer::PeerId) { return std::optional<std::string>(); }};
    realm::GameServer server;  // stops first: its answers use the desks
    std::unique_ptr<test::RawGameClient> a, b;
};

TEST_F(MarriageDeskRoad, TwoHeroesHearEachOthersAnswersAndAPartnerWhoLeaves) {
    const std::int32_t team = teams.CreateTeam(server, 2, 0);
    ASSERT_TRUE(teams.Join(server, team, 3));
    // The sender hears its own answer too, so both clients get the same Affirm with role 3 in it.
    Send(*b, Answer(5, 2, "7003|7004"));
    EXPECT_EQ(ReadUntil(*a, 23102), MarriageDesk::Affirm(3, 5, 2, "7003|7004"));
    EXPECT_EQ(ReadUntil(*b, 23102), MarriageDesk::Affirm(3, 5, 2, "7003|7004"));
    Send(*a, Answer(5, 2, "7003"));
    EXPECT_EQ(ReadUntil(*b, 23102), MarriageDesk::Affirm(2, 5, 2, "7003"));
    // 乙 leaves: 甲 hears it (after the team's own messages).
    Send(*b, realm::Payload(ProtocolIn::CMD_ORGANIZE_LEAVE));
    // The first client's queue may still hold the Affirm of its own step 5, which is passed over
    // here.
    EXPECT_EQ(ReadUntil(*a, 23114), MarriageDesk::LoverLeave());
    // Counted only after LoverLeave has arrived, when the two answers and the leaving have all
    // been handled.
    EXPECT_EQ(desk.Requests().size(), 3u);
}

TEST_F(MarriageDeskRoad, ThePartnerAnswersTheStepsBothSidesAnswer) {
    partner.AttachTo(server);
    // This request brings the partner into the team. That happens on the server's side, so the
    // test waits for 5014 before it looks her up.
    Send(*a, realm::Payload(ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV));
    // Her joining is told to the hero (5014) once she stands in the team.
    ASSERT_FALSE(ReadUntil(*a, 5014).empty());
    ASSERT_TRUE(teams.TeamOf(realm::PartnerPlayer::kRoleId));
    // Step 0 gets no answer from her: an extra Affirm would be the next 23102 in the queue and
    // would fail the first check of step 1.
    Send(*a, Answer(0, 2));
    EXPECT_EQ(ReadUntil(*a, 23102), MarriageDesk::Affirm(2, 0, 2, ""));
    Send(*a, Answer(1, 2));
    EXPECT_EQ(ReadUntil(*a, 23102), MarriageDesk::Affirm(2, 1, 2, ""));
    EXPECT_EQ(ReadUntil(*a, 23102), MarriageDesk::Affirm(realm::PartnerPlayer::kRoleId, 1, 2, ""));
    // The vows are the captain's, told agreed on her side; the dress she refuses (refuse@3).
    Send(*a, Answer(2, 2, "一；二"));
    EXPECT_EQ(ReadUntil(*a, 23102), MarriageDesk::Affirm(2, 2, 2, "一；二"));
    // Her Affirm repeats the hero's vows, while for steps 1 and 3 her text is empty.
    EXPECT_EQ(ReadUntil(*a, 23102), MarriageDesk::Affirm(realm::PartnerPlayer::kRoleId, 2, 2, "一；二"));
    Send(*a, Answer(3, 2));
    EXPECT_EQ(ReadUntil(*a, 23102), MarriageDesk::Affirm(2, 3, 2, ""));
    // The third number is 1, a refusal, where her earlier answers had 2.
    EXPECT_EQ(ReadUntil(*a, 23102), MarriageDesk::Affirm(realm::PartnerPlayer::kRoleId, 3, 1, ""));
}

TEST_F(MarriageDeskRoad, RosesShortAnswerTheApplicationAndAHeroAloneHearsNothing) {
    const std::int32_t team = teams.CreateTeam(server, 2, 0);
    ASSERT_TRUE(teams.Join(server, team, 3));
    // With 3 roses short, the application (step 0) is answered by 23116. The number goes back to 0
    // before the rest of the test.
    desk.SetRosesShort(3);
    Send(*a, Answer(0, 2));
    EXPECT_EQ(ReadUntil(*a, 23116), MarriageDesk::RosesShort(3));
    desk.SetRosesShort(0);
    // 乙 alone in no team: the answer goes nowhere, and the realm goes on answering.
    Send(*b, realm::Payload(ProtocolIn::CMD_ORGANIZE_LEAVE));
    Send(*b, Answer(1, 2));
    // 5013 is answered under its own id, so its reply shows that the connection still works after
    // the step that went nowhere.
    Send(*b, realm::Payload(5013, realm::Concat({realm::Int32LE(601), realm::Int32LE(1)})));
    EXPECT_FALSE(ReadUntil(*b, 5013).empty());
    // A cut answer changes nothing either.
    Send(*a, realm::Payload(ProtocolIn::CMD_MARRY_AFFIRM, {0x01}));
    Send(*a, realm::Payload(5013, realm::Concat({realm::Int32LE(601), realm::Int32LE(1)})));
    EXPECT_FALSE(ReadUntil(*a, 5013).empty());
}

TEST_F(MarriageDeskRoad, BothStartsStartTheWeddingWithTheCaptainAsHusbandAndTheStep5Guests) {
    // Kept with the fixture: the desk calls the hook on the server's thread until the server stops.
    std::mutex& mutex = desks.Make<std::mutex>();
    std::optional<MarriageDesk::Couple>& started = desks.Make<std::optional<MarriageDesk::Couple>>();
    // The hook writes started on the server's thread while the test reads it on its own, so both
    // go through the mutex.
    desk.OnWeddingStart([&](realm::GameServer&, const MarriageDesk::Couple& couple) {
        std::lock_guard lock(mutex);
        started = couple;
    });
    const auto heard = [&] {
        std::lock_guard lock(mutex);
        return started.has_value();
    };
    const std::int32_t team = teams.CreateTeam(server, 2, 0);
    ASSERT_TRUE(teams.Join(server, team, 3));
    Send(*a, Answer(5, 2, "7003|x|7004"));
    ReadUntil(*b, 23102);
    Send(*a, Answer(6, 2));
    // The second client's copy shows that the first start has reached the desk, so the check below
    // is not made too early.
    ReadUntil(*b, 23102);
    EXPECT_FALSE(heard()) << "one start is not the wedding";
    Send(*b, Answer(6, 2));
    ReadUntil(*a, 23102);
    // Waits on the hook itself, because the 23102 just read may be one of the first client's own
    // earlier Affirms.
    ASSERT_TRUE(server.WaitUntil([&](const auto&) { return heard(); }, std::chrono::seconds(20)));
    // Taken only after the wait: heard locks the same mutex, and holding it any earlier would
    // block heard for good.
    std::lock_guard lock(mutex);
    // No gender is set on these players. Role 2 is the husband because it created the team.
    EXPECT_EQ(started->husband.roleId, 2);
    EXPECT_EQ(started->husband.name, "甲");
    EXPECT_EQ(started->wife.roleId, 3);
    EXPECT_EQ(started->wife.level, 40);
    // The list comes from the step 5 text "7003|x|7004": x is dropped and the other two keep their
    // order.
    EXPECT_EQ(started->guests, (std::vector<std::int64_t>{7003, 7004})) << "what is no role id is left out";
}

}  // namespace
