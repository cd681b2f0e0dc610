// The realm's side of combat against clients written from the bytes: the requests it keeps, the
// cast it plays back to everyone with its hurt, and the scripted fight on spawn.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "realm/CombatDesk.h"
#include "realm/Frames.h"
#include "realm/GameServer.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;
using realm::CombatDesk;
using test::Hex;

constexpr auto kPatience = std::chrono::seconds(10);

Bytes Framed(const std::string& hex) { return realm::Frame(Hex(hex)); }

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
    // Hero 7001 hits the boss (8801) with attack 10001, aimed at (3, 3) from (1.25, -2.5).
    first.Send(Framed("E1 47  61 22 00 00  11 27 00 00  2C 01 00 00  2C 01 00 00  7D 00 00 00  06 FF FF FF"));
    // The cast by 7001 (D9 36) on 8801 (E1 44) at 300, 300, ending at 125, -250, then the boss
    // at 9500 (9C 4A) of 10000 (90 4E) after 500 (F4 03).
    const Bytes cast = Framed("E1 47  D9 36  01 00  E1 44 AC 02 AC 02  91 4E  7D  86 FE FF FF 0F");
    const Bytes hurt = Framed("E0 47  E1 44  D9 36  9C 4A  90 4E  F4 03  00  91 4E");
    for (test::RawGameClient* client : {&first, &second}) {
        EXPECT_EQ(client->ReadFrame(), cast);
        EXPECT_EQ(client->ReadFrame(), hurt);
    }
    EXPECT_EQ(desk.HpOf(CombatDesk::kBoss), 9500);

    // A point cast of the second hero: no target, no hurt.
    second.Send(
        Framed("E1 47  FF FF FF FF  21 4E 00 00  85 FF FF FF  FA 00 00 00  00 00 00 00  00 00 00 00"));
    const Bytes point = Framed("E1 47  DA 36  00 00  A1 9C 01  00  00");
    EXPECT_EQ(first.ReadFrame(), point);
    EXPECT_EQ(second.ReadFrame(), point);
}

TEST_F(CombatDeskTest, TheFightGoesOnceToTheFirstSpawnAndEndsWithTheBossDeadAndOutOfBattle) {
    desk.FightOnSpawn(true);
    test::RawGameClient client(server.Port());
    ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    client.Send(Framed("EA 47  E9 03 00 00"));  // 18410, scene 1001
    std::vector<std::int32_t> ids;
    std::vector<Bytes> frames;
    const std::vector<Bytes> fight = CombatDesk::Fight(7001, 100, 250);
    for (std::size_t i = 0; i < fight.size(); ++i) {
        frames.push_back(client.ReadFrame());
        ASSERT_GE(frames.back().size(), 6u);
        ids.push_back(frames.back()[4] | frames.back()[5] << 8);
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{18000, 18303, 18401, 18415, 18404, 18403, 18412, 18407,
                                              18408, 18414, 18000, 18200, 18416, 18201, 18001, 18419,
                                              18404, 18400, 18400, 18400, 18400, 18301, 18303}));
    EXPECT_EQ(frames[1], Framed("7F 47 01"));
    // The warned smash (30001, B1 EA 01) of the boss at the hero where it stands (100, 250).
    EXPECT_EQ(frames[2], Framed("E1 47  E1 44  01 00  D9 36 64 FA 01  B1 EA 01  AC 02  AC 02"));
    // The stun (500103, 87 C3 1E) on the hero for 3 s, and later its end.
    EXPECT_EQ(frames[4], Framed("E4 47  D9 36  01 00  47  87 C3 1E  01  00  03  01"));
    EXPECT_EQ(frames[16], Framed("E4 47  D9 36  01 00  47  87 C3 1E  01  00  00  01"));
    // The last hurt takes the boss from 2500 to 0.
    EXPECT_EQ(frames[20], Framed("E0 47  E1 44  D9 36  00  90 4E  C4 13  00  91 4E"));
    EXPECT_EQ(frames[22], Framed("7F 47 00"));

    // A second spawn meets no fight; the realm says nothing more.
    client.Send(Framed("EA 47  E9 03 00 00"));
    ASSERT_TRUE(server.WaitForReceived(2, kPatience));
    client.Send(
        Framed("E1 47  FF FF FF FF  21 4E 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"));
    EXPECT_EQ(client.ReadFrame(), Framed("E1 47  D9 36  00 00  A1 9C 01  00  00"))
        << "the cast is the next thing";
}

}  // namespace
