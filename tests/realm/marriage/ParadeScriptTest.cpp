// The realm's parade, divorce and couple-task script over the loopback: what the couple's two
// connections and the partner the realm plays say to each other, in the server's bytes.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/net/ProtocolIn.h"
#include "realm/marriage/ParadeScript.h"
#include "realm/net/GameServer.h"
#include "realm/team/PartnerPlayer.h"
#include "realm/team/TeamDesk.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;
using realm::TeamDesk;

// Plays a couple's parade, divorce and shared task against the realm's script over loopback
// sockets. Peers 1 and 2 stand for roles 2 and 3, and the couple is a team of the two, or of the
// first hero and the partner the realm plays. Requests go in through Send, and Next picks each
// expected answer by its command id. What depends on time moves on when a test calls Step, either
// in a loop of its own or from a second thread while it waits in Next.
TeamDesk::Player Player(std::int64_t id, const std::string& name, std::int32_t gender, std::int32_t clan) {
    TeamDesk::Player p;
    p.roleId = id;
    p.name = name;
    p.level = 50;
    p.gender = gender;
    p.clan = clan;
    return p;
}

// Has to give the same ids as the players set in SetUp. A peer outside the two gets no role.
std::optional<std::int64_t> RoleOf(realm::GameServer::PeerId peer) {
    if (peer == 1) return 2;
    if (peer == 2) return 3;
    return std::nullopt;
}

class ParadeScriptRoad : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1", 0)) << error;
        server.KeepSeveralClients(true);
        // The first connection plays 甲 (2, a man of clan 3), the second 乙 (3, a woman of clan 4).
        teams.SetPlayers([](realm::GameServer::PeerId peer) -> std::optional<TeamDesk::Player> {
            if (peer == 1) return Player(2, "甲", 1, 3);
            if (peer == 2) return Player(3, "乙", 2, 4);
            return std::nullopt;
        });
        teams.SetHeroes([](realm::GameServer::PeerId peer) -> std::optional<std::int32_t> {
            return static_cast<std::int32_t>(100 + peer);
        });
        teams.AttachTo(server);
        script.AttachTo(server);
        // Only one client connects here. The partner test needs no other, and the two tests with a
        // real couple call SecondClient.
        a = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForPeers(1, std::chrono::seconds(20)));
    }
    // Called after SetUp has waited for peer 1, so the new connection becomes peer 2 and plays
    // role 3.
    void SecondClient() {
        b = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForPeers(2, std::chrono::seconds(20)));
    }
    // 甲 leads a team that 乙 joins; what the team desk says is read away.
    void Couple() {
        // The team is made directly on the desk, without a request from either client. What the
        // desk then tells the clients stays in their queues until Next skips over it.
        const std::int32_t id = teams.CreateTeam(server, 2, 102);
        ASSERT_GT(id, 0);
        ASSERT_TRUE(teams.Join(server, id, 3));
        ASSERT_EQ(teams.TeamOf(2)->members.size(), 2u);
    }
    static void Send(test::RawGameClient& client, const Bytes& payload) {
        client.Send(realm::Frame(payload));
    }
    // The next message of that id, those before it skipped.
    static Bytes Next(test::RawGameClient& client, std::int32_t id) {
        for (int i = 0; i < 50; ++i) {
            const Bytes frame = client.ReadFrame();
            // The id needs 2 bytes behind the 4-byte header, so a frame under 6 bytes ends the
            // search with an empty result, as do 50 frames without the id.
            if (frame.size() < 6) return {};
            const Bytes payload(frame.begin() + 4, frame.end());
            // Low byte first: AC 5A is 172 + 90 * 256 = 23212.
            if ((payload[0] | (payload[1] << 8)) == id) return payload;
        }
        return {};
    }

    TeamDesk teams;
    realm::PartnerPlayer partner{teams, RoleOf};
    realm::ParadeScript script{teams, partner, RoleOf,
                               [](realm::GameServer::PeerId) { return std::optional<std::int32_t>(201003); }};
    realm::GameServer server;  // stops first: its answers use the desks
    std::unique_ptr<test::RawGameClient> a, b;
};

TEST_F(ParadeScriptRoad, TheCoupleAgreesAndEveryoneSeesTheParadeUntilTheHusbandEndsIt) {
    SecondClient();
    Couple();
    Send(*a, realm::Payload(23211));
    EXPECT_EQ(Next(*a, 23211), (Bytes{0xAB, 0x5A}));
    EXPECT_EQ(Next(*b, 23211), (Bytes{0xAB, 0x5A}));
    // The request holds the answer in 4 bytes. The relay puts the sender's role id in front of it
    // in 8 bytes and writes the answer as a single byte.
    Send(*a, realm::Payload(23212, realm::Int32LE(1)));
    const Bytes yes{0xAC, 0x5A, 0x02, 0, 0, 0, 0, 0, 0, 0, 0x01};
    EXPECT_EQ(Next(*a, 23212), yes);
    EXPECT_EQ(Next(*b, 23212), yes);
    // Asked only after both clients have the first yes, so the script has certainly handled it.
    EXPECT_FALSE(script.Parade()) << "one yes is no parade";
    Send(*b, realm::Payload(23212, realm::Int32LE(1)));
    EXPECT_EQ(Next(*a, 23212), (Bytes{0xAC, 0x5A, 0x03, 0, 0, 0, 0, 0, 0, 0, 0x01}));
    // 23213: husband 甲 (2, clan 3), wife 乙 (3, clan 4), then the start.
    const Bytes start = Next(*b, 23213);
    // Each of the two is 8 bytes of role id, 5 of name (a 2-byte length and one 3-byte character)
    // and 1 of clan. With the command id and a closing 8-byte value that makes 38.
    ASSERT_EQ(start.size(), 2u + 8 + 5 + 1 + 8 + 5 + 1 + 8);
    // The closing 8 bytes are not compared with fixed bytes; the query further down must repeat
    // them just as they came here.
    EXPECT_EQ(Bytes(start.begin(), start.end() - 8),
              (Bytes{0xAD, 0x5A, 0x02, 0, 0, 0, 0, 0, 0, 0,    0x03, 0x00, 0xE7, 0x94, 0xB2,
                     0x03, 0x03, 0,    0, 0, 0, 0, 0, 0, 0x03, 0x00, 0xE4, 0xB9, 0x99, 0x04}));
    EXPECT_EQ(Next(*b, 23217),
              (Bytes{0xB1, 0x5A, 0x03, 0x00, 0xE7, 0x94, 0xB2, 0x03, 0x00, 0xE4, 0xB9, 0x99}));
    ASSERT_TRUE(script.Parade());

    // The query, the place, the candy.
    Send(*b, realm::Payload(23210));
    const Bytes query = Next(*b, 23210);
    // A running parade is told by 01 00 after the id, followed by the same body as the start. Once
    // the parade is over the query gives 00 00 and no body.
    EXPECT_EQ(Bytes(query.begin(), query.begin() + 4), (Bytes{0xAA, 0x5A, 0x01, 0x00}));
    EXPECT_EQ(Bytes(query.begin() + 4, query.end()), Bytes(start.begin() + 2, start.end()));
    Send(*a, realm::Payload(23218));
    EXPECT_EQ(Next(*a, 23218), (Bytes{0xB2, 0x5A, 0xE2, 0x09, 0xAC, 0x02, 0x95, 0xE0, 0xFF, 0xFF, 0x0F}));
    Send(*a, realm::Payload(23215, realm::Int64LE(1)));
    EXPECT_EQ(Next(*a, 23215), (Bytes{0xAF, 0x5A}));

    // The wife cannot end it; the husband can.
    Send(*b, realm::Payload(23214, realm::Int64LE(3)));
    Send(*a, realm::Payload(23214, realm::Int64LE(2)));
    // The end carries both role ids in 8 bytes each, the husband's 2 and then the wife's 3.
    const Bytes end{0xAE, 0x5A, 0x02, 0, 0, 0, 0, 0, 0, 0, 0x03, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Next(*a, 23214), end);
    EXPECT_EQ(Next(*b, 23214), end);
    EXPECT_FALSE(script.Parade());
    Send(*b, realm::Payload(23210));
    EXPECT_EQ(Next(*b, 23210), (Bytes{0xAA, 0x5A, 0x00, 0x00}));
}

TEST_F(ParadeScriptRoad, ARefusalStartsNothingAndTheParadeEndsOnItsOwnAfterItsSeconds) {
    realm::ParadeScript::Options options;
    // Set before the parade begins, so that the one second applies to it.
    options.paradeSeconds = 1;
    script.SetOptions(options);
    SecondClient();
    Couple();
    Send(*a, realm::Payload(23211));
    Send(*a, realm::Payload(23212, realm::Int32LE(1)));
    EXPECT_EQ(Next(*a, 23212), (Bytes{0xAC, 0x5A, 0x02, 0, 0, 0, 0, 0, 0, 0, 0x01}));
    Send(*b, realm::Payload(23212, realm::Int32LE(0)));
    EXPECT_EQ(Next(*a, 23212), (Bytes{0xAC, 0x5A, 0x03, 0, 0, 0, 0, 0, 0, 0, 0x00}));
    // Both have answered, yet nothing starts: it takes two yeses.
    EXPECT_FALSE(script.Parade());
    // Asked again, both say yes.
    Send(*a, realm::Payload(23211));
    Send(*a, realm::Payload(23212, realm::Int32LE(1)));
    // The first yes is awaited before the second is sent, so the answers reach the script in a
    // fixed order.
    ASSERT_FALSE(Next(*a, 23212).empty());
    Send(*b, realm::Payload(23212, realm::Int32LE(1)));
    ASSERT_FALSE(Next(*a, 23213).empty());
    // There is no stepper thread in this test, which calls Step itself. The loop ends with the
    // parade, or after ten seconds if the parade never ends, and the check behind it tells the two
    // apart.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (script.Parade() && std::chrono::steady_clock::now() < deadline) {
        script.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(script.Parade());
    // 18 is the 2-byte id and two 8-byte role ids. The end reaches the second client although
    // neither side asked for it.
    EXPECT_EQ(Next(*b, 23214).size(), 18u);
}

TEST_F(ParadeScriptRoad, ThePartnerAnswersTheParadeTheDivorceAndTheTask) {
    // Without this the partner stays silent; with it a single connection is enough for a couple.
    partner.AttachTo(server);
    Send(*a, realm::Payload(ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV));
    // Next discards what it passes, so 5001 has to arrive ahead of the 5014 awaited below.
    ASSERT_FALSE(Next(*a, 5001).empty());
    // The team with her in it, once she has joined.
    ASSERT_FALSE(Next(*a, 5014).empty());
    ASSERT_TRUE(teams.TeamOf(realm::PartnerPlayer::kRoleId));
    const Bytes her = realm::Int64LE(realm::PartnerPlayer::kRoleId);
    Send(*a, realm::Payload(23211));
    EXPECT_EQ(Next(*a, 23211), (Bytes{0xAB, 0x5A}));
    // She answers as soon as she is asked: her yes arrives before the hero's is even sent, and the
    // hero's then completes the pair.
    EXPECT_EQ(Next(*a, 23212), realm::Payload(23212, realm::Concat({her, {0x01}})));
    Send(*a, realm::Payload(23212, realm::Int32LE(1)));
    const Bytes start = Next(*a, 23213);
    ASSERT_FALSE(start.empty());
    // Bytes 2 to 9, right behind the command id, hold the husband's role id.
    EXPECT_EQ(Bytes(start.begin() + 2, start.begin() + 10), realm::Int64LE(2))
        << "the hero, a man, is the husband";

    // The agreed divorce: relayed as (1, 1); the hero's yes, then hers.
    Send(*a, realm::Payload(23108, realm::Int32LE(1)));
    // The second number repeats the kind that was asked for, 1 for the agreed divorce and 2 for
    // the forced one; the first is 1 in both.
    EXPECT_EQ(Next(*a, 23108), (Bytes{0x44, 0x5A, 1, 0, 0, 0, 1, 0, 0, 0}));
    Send(*a, realm::Payload(23109, realm::Int32LE(2)));
    // Here the answer takes 4 bytes and 2 means yes, unlike the parade and the task, where yes is
    // a single byte 1.
    EXPECT_EQ(Next(*a, 23109), (Bytes{0x45, 0x5A, 2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(Next(*a, 23109), realm::Payload(23109, realm::Concat({her, realm::Int32LE(2)})));
    // The forced divorce needs no team.
    Send(*a, realm::Payload(23108, realm::Int32LE(2)));
    EXPECT_EQ(Next(*a, 23108), (Bytes{0x44, 0x5A, 1, 0, 0, 0, 2, 0, 0, 0}));

    // The couple task: asked, both agree, then it plays out.
    Send(*a, realm::Payload(23201));
    EXPECT_EQ(Next(*a, 23201), (Bytes{0xA1, 0x5A}));
    Send(*a, realm::Payload(23202, realm::Int32LE(1)));
    EXPECT_EQ(Next(*a, 23202), (Bytes{0xA2, 0x5A, 2, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Next(*a, 23202), realm::Payload(23202, realm::Concat({her, {0x01}})));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::atomic<bool> done{false};
    // Next blocks the test thread, so the task is driven by Step from a second one. It stops on
    // done or at the deadline, so the join cannot wait forever.
    std::thread stepper([&] {
        while (!done && std::chrono::steady_clock::now() < deadline) {
            script.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    // EXPECT and not ASSERT up to the join: an early return would destroy a joinable std::thread,
    // which ends the program. Since Next drops what it passes, the five messages must also arrive
    // in this order.
    EXPECT_EQ(Next(*a, 23200), (Bytes{0xA0, 0x5A, 0x01}));
    // For this message and the next only the length is pinned, 19 and 11 bytes.
    EXPECT_EQ(Next(*a, 23204).size(), 2u + 1 + 16);
    EXPECT_EQ(Next(*a, 23203).size(), 2u + 8 + 1);
    EXPECT_EQ(Next(*a, 23206), (Bytes{0xA6, 0x5A}));
    EXPECT_EQ(Next(*a, 23207), (Bytes{0xA7, 0x5A, 88}));
    done = true;
    stepper.join();
}

TEST(ParadeScriptOptions, TakesTheParadeSeconds) {
    realm::ParadeScript::Options options;
    std::string error;
    char name[] = "--parade-seconds", five[] = "5", none[] = "x", other[] = "--other";
    char* good[] = {name, five};
    int i = 0;
    // True says that the option was recognised. A good value leaves error empty and i on the
    // value.
    EXPECT_TRUE(options.Take(i, 2, good, error));
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(i, 1);
    EXPECT_EQ(options.paradeSeconds, 5);
    char* bad[] = {name, none};
    i = 0;
    // A value that is no number is still claimed with true, and only error tells that it was
    // refused.
    EXPECT_TRUE(options.Take(i, 2, bad, error));
    EXPECT_FALSE(error.empty());
    char* notMine[] = {other};
    i = 0;
    // False lets the caller offer the option to someone else. error still holds the text of the
    // call before, so it is not looked at here.
    EXPECT_FALSE(options.Take(i, 1, notMine, error));
}

}  // namespace
