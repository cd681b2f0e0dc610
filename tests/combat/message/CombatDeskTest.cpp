// The realm's side of combat against clients written from the bytes: the requests it keeps, the
// cast it plays back to everyone with its hurt, and the boss fight on the realm's clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "realm/combat/CombatDesk.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "tests/realm/KeptDesks.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;
using realm::CombatDesk;
using test::Hex;

constexpr auto kPatience = std::chrono::seconds(10);

Bytes Framed(const std::string& hex) { return realm::Frame(Hex(hex)); }

// The command id of a whole frame.
std::int32_t IdOf(const Bytes& frame) { return frame.size() < 6 ? -1 : frame[4] | frame[5] << 8; }

class CombatDeskTest : public testing::Test {
protected:
    void SetUp() override {
        server.KeepSeveralClients(true);
        desk.AttachTo(server);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
    }
    void TearDown() override { server.Stop(); }

    // Peer 1 plays hero 7001, peer 2 hero 7002.
    test::KeptDesks desks;
    CombatDesk desk{[](realm::GameServer::PeerId peer) -> std::optional<std::int32_t> {
        return static_cast<std::int32_t>(7000 + peer);
    }};
    realm::GameServer server;
};

TEST_F(CombatDeskTest, TheCombatRequestsAreKeptInArrivalOrderAndNothingElse) {
    test::RawGameClient client(server.Port());
    ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    client.Send(
        Framed("E1 47  FF FF FF FF  21 4E 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"));
    client.Send(
        Framed("F5 47  41 1F 00 00  22 4E 00 00  64 00 00 00  38 FF FF FF  00 00 00 00  00 00 00 00"));
    client.Send(Framed("E7 47  00 00 B4 42  00 00 34 43  00 00 36 42  02"));
    client.Send(Framed("49 47  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));  // 18249: not combat
    client.Send(Framed("E8 47  00 00 34 43"));
    client.Send(Framed("E9 47  00 00 B4 42"));
    client.Send(Framed("56 04  01 00 00 00"));
    ASSERT_TRUE(server.WaitForReceived(7, kPatience));
    // The server keeps a payload before its desk has recorded it: wait for the desk as well.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (desk.RequestIds().size() < 6 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(desk.RequestIds(), (std::vector<std::int32_t>{18401, 18421, 18407, 18408, 18409, 1110}));
    ASSERT_EQ(desk.Requests().size(), 6u);
    EXPECT_EQ(desk.Requests()[5].payload, Hex("56 04 01 00 00 00"));
}

TEST_F(CombatDeskTest, AHerosCastGoesToEveryClientWithTheHurtOfItsTarget) {
    test::RawGameClient first(server.Port());
    ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    test::RawGameClient second(server.Port());
    ASSERT_TRUE(server.WaitForConnections(2, kPatience));
    // Hero 7001 hits the boss (8011) with attack 10001, aimed at (3, 3) from (1.25, -2.5).
    first.Send(Framed("E1 47  4B 1F 00 00  11 27 00 00  2C 01 00 00  2C 01 00 00  7D 00 00 00  06 FF FF FF"));
    // The cast by 7001 (D9 36) on 8011 (CB 3E) at 300, 300, ending at 125, -250, then the boss
    // at 2500 (C4 13) of 3000 (B8 17) after 500 (F4 03).
    const Bytes cast = Framed("E1 47  D9 36  01 00  CB 3E AC 02 AC 02  91 4E  7D  86 FE FF FF 0F");
    const Bytes hurt = Framed("E0 47  CB 3E  D9 36  C4 13  B8 17  F4 03  00  91 4E");
    for (test::RawGameClient* client : {&first, &second}) {
        EXPECT_EQ(client->ReadFrame(), cast);
        EXPECT_EQ(client->ReadFrame(), hurt);
    }
    EXPECT_EQ(desk.HpOf(CombatDesk::kBoss), 2500);

    // A point cast of the second hero: no target, no hurt.
    second.Send(
        Framed("E1 47  FF FF FF FF  21 4E 00 00  85 FF FF FF  FA 00 00 00  00 00 00 00  00 00 00 00"));
    const Bytes point = Framed("E1 47  DA 36  00 00  A1 9C 01  00  00");
    EXPECT_EQ(first.ReadFrame(), point);
    EXPECT_EQ(second.ReadFrame(), point);
}

// The fight on the realm's clock: it waits for a client's HUD (19525), then its lead, then goes
// step by step, each aimed at where the hero then stands, once and to that client alone.
TEST_F(CombatDeskTest, TheFightGoesStepByStepToTheFirstClientWhoseHudIsReady) {
    // Kept with the fixture: the desk reads them on the server's thread until the server stops.
    std::atomic<long long>& ms = desks.Make<std::atomic<long long>>(0);
    desk.SetClock(
        [&ms] { return std::chrono::steady_clock::time_point{} + std::chrono::milliseconds(ms.load()); });
    std::atomic<std::int32_t>& heroX = desks.Make<std::atomic<std::int32_t>>(100);
    desk.SetHeroPlace([&heroX](realm::GameServer::PeerId) {
        return std::pair{heroX.load(), std::int32_t{250}};
    });
    desk.FightWhenReady(true);
    test::RawGameClient client(server.Port());
    ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    test::RawGameClient other(server.Port());
    ASSERT_TRUE(server.WaitForConnections(2, kPatience));
    client.Send(Framed("45 4C"));  // 19525: the HUD is ready
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!desk.Fighting() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(desk.Fighting());
    // Another client's ready HUD starts no second fight.
    other.Send(Framed("45 4C"));
    ASSERT_TRUE(server.WaitForReceived(2, kPatience));

    // Nothing before the lead: the next frame is the echo of a point cast.
    const long long lead = CombatDesk::kFightLead.count();
    ms = lead - 1;
    desk.Step();
    client.Send(
        Framed("E1 47  FF FF FF FF  21 4E 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"));
    EXPECT_EQ(client.ReadFrame(), Framed("E1 47  D9 36  00 00  A1 9C 01  00  00"))
        << "a step before its time";

    const std::vector<std::chrono::milliseconds>& times = CombatDesk::FightTimes();
    ASSERT_EQ(times.size(), CombatDesk::Fight(7001, 100, 250).size());
    std::vector<std::int32_t> ids;
    std::vector<Bytes> frames;
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (i > 0 && times[i] == times[i - 1]) continue;  // went with the step before
        // The hero has stepped aside by the time the boss fires its area (step 9).
        if (i == 9) heroX = 200;
        ms = lead + times[i].count();
        desk.Step();
        for (auto count = std::count(times.begin(), times.end(), times[i]); count > 0; --count) {
            frames.push_back(client.ReadFrame());
            ids.push_back(IdOf(frames.back()));
        }
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{18303, 18401, 18415, 18404, 18403, 18412, 18407, 18408, 18404,
                                              18414, 18000, 18200, 18416, 18201, 18001, 18419}));
    EXPECT_EQ(frames[0], Framed("7F 47 01"));
    // The warned smash (30001, B1 EA 01) of the boss (CB 3E) at the hero where it stands (100, 250).
    EXPECT_EQ(frames[1], Framed("E1 47  CB 3E  01 00  D9 36 64 FA 01  B1 EA 01  D8 04  D8 04"));
    // The stun (500103, 87 C3 1E) on the hero for 3 s, and its end.
    EXPECT_EQ(frames[3], Framed("E4 47  D9 36  01 00  47  87 C3 1E  01  00  03  01"));
    EXPECT_EQ(frames[8], Framed("E4 47  D9 36  01 00  47  87 C3 1E  01  00  00  01"));
    // The charge (30002) throws the hero 1.5 m straight away from the boss: to (-23, 164), at 8 m/s.
    EXPECT_EQ(frames[4], Framed("E3 47  CB 3E  D9 36  E9 FF FF FF 0F  A4 01  B2 EA 01  A0 06"));
    // The fire area (30003) falls where the hero stands then, at (200, 250).
    EXPECT_EQ(frames[9], Framed("EE 47  CB 3E  B3 EA 01  00  C8 01  FA 01"));
    // The other client heard none of it: its first frame is the first client's point cast, and
    // its next the echo of its own. It casts only once the first has reached it, as the relay of
    // that cast may still be on its way while the fight went on.
    EXPECT_EQ(other.ReadFrame(), Framed("E1 47  D9 36  00 00  A1 9C 01  00  00"));
    other.Send(Framed("E1 47  FF FF FF FF  21 4E 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"));
    EXPECT_EQ(other.ReadFrame(), Framed("E1 47  DA 36  00 00  A1 9C 01  00  00"));
    EXPECT_EQ(client.ReadFrame(), Framed("E1 47  DA 36  00 00  A1 9C 01  00  00"));
    EXPECT_TRUE(desk.Fighting()) << "the boss still stands";
}

// The boss falls to the hero's hits alone: the hit that takes its last hit points is followed by
// its death for everybody and the battle flag off for the hero fought, and the steps still to come
// are dropped; a hit on the dead boss hurts nothing.
TEST_F(CombatDeskTest, TheBossFallsToTheHerosHitsAndItsDeathEndsTheFight) {
    std::atomic<long long>& ms = desks.Make<std::atomic<long long>>(0);
    desk.SetClock(
        [&ms] { return std::chrono::steady_clock::time_point{} + std::chrono::milliseconds(ms.load()); });
    desk.FightWhenReady(true);
    test::RawGameClient client(server.Port());
    ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    test::RawGameClient other(server.Port());
    ASSERT_TRUE(server.WaitForConnections(2, kPatience));
    client.Send(Framed("45 4C"));
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!desk.Fighting() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(desk.Fighting());
    ms = CombatDesk::kFightLead.count();
    desk.Step();
    EXPECT_EQ(client.ReadFrame(), Framed("7F 47 01"));
    EXPECT_EQ(IdOf(client.ReadFrame()), 18401);

    // Hero 7001 hits the boss with attack 10001 until it has no hit points left.
    const Bytes hit =
        Framed("E1 47  4B 1F 00 00  11 27 00 00  2C 01 00 00  2C 01 00 00  7D 00 00 00  06 FF FF FF");
    const int hits = CombatDesk::kBossHp / CombatDesk::kHeroDamage;
    for (int i = 1; i <= hits; ++i) {
        client.Send(hit);
        EXPECT_EQ(IdOf(client.ReadFrame()), 18401);
        EXPECT_EQ(IdOf(client.ReadFrame()), 18400);
        EXPECT_EQ(IdOf(other.ReadFrame()), 18401);
        EXPECT_EQ(IdOf(other.ReadFrame()), 18400);
    }
    EXPECT_EQ(desk.HpOf(CombatDesk::kBoss), 0);
    // The boss's death (CB 3E, by D9 36, no drop) for both, the battle flag off for the hero fought.
    const Bytes death = Framed("7D 47  CB 3E  D9 36  00 00");
    EXPECT_EQ(client.ReadFrame(), death);
    EXPECT_EQ(other.ReadFrame(), death);
    EXPECT_EQ(client.ReadFrame(), Framed("7F 47 00"));
    EXPECT_FALSE(desk.Fighting());

    // Neither the rest of the fight nor another hurt: the dead boss's next hit is a cast alone.
    ms = CombatDesk::kFightLead.count() + CombatDesk::FightTimes().back().count();
    desk.Step();
    client.Send(hit);
    EXPECT_EQ(client.ReadFrame(),
              Framed("E1 47  D9 36  01 00  CB 3E AC 02 AC 02  91 4E  7D  86 FE FF FF 0F"));
    client.Send(
        Framed("E1 47  FF FF FF FF  21 4E 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"));
    EXPECT_EQ(client.ReadFrame(), Framed("E1 47  D9 36  00 00  A1 9C 01  00  00"));
    EXPECT_EQ(desk.HpOf(CombatDesk::kBoss), 0);
}

}  // namespace
