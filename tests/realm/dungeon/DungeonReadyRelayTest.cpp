// The realm's side of a party's ready check between two clients written from the bytes: who may
// start, confirm and cancel a check, what every member hears, and the party's move into the
// dungeon once all are ready.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "realm/dungeon/DungeonReadyRelay.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/team/TeamDesk.h"
#include "realm/world/SceneHandshake.h"
#include "tests/realm/RawClient.h"

namespace dungeon_ready_relay_test {
namespace {

using realm::Bytes;
using test::Hex;

constexpr auto kPatience = std::chrono::seconds(10);
constexpr std::int64_t kCaptain = 501;
constexpr std::int64_t kMember = 601;

std::int32_t IdOf(const Bytes& frame) { return frame.size() < 6 ? -1 : frame[4] | frame[5] << 8; }

// The next frame of the ready check (20100, 20103 to 20105) or the scene order; the team's own
// messages are passed over.
Bytes NextOfTheCheck(test::RawGameClient& client) {
    for (int i = 0; i < 100; ++i) {
        const Bytes frame = client.ReadFrame();
        const std::int32_t id = IdOf(frame);
        if (id < 0 || id == 20100 || (id >= 20103 && id <= 20105) || id == 18002) return frame;
    }
    return {};
}

class DungeonReadyRelayTest : public testing::Test {
protected:
    void SetUp() override {
        server.KeepSeveralClients(true);
        teams.SetPlayers([](realm::GameServer::PeerId peer) -> std::optional<realm::TeamDesk::Player> {
            realm::TeamDesk::Player player;
            player.roleId = RoleOf(peer);
            player.name = peer == 1 ? "侠客" : "刀客";
            return player;
        });
        teams.AttachTo(server);
        relay.AttachTo(server);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        captain = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
        member = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForConnections(2, kPatience));
        teamId = teams.CreateTeam(server, kCaptain, 102);
        ASSERT_NE(teamId, 0);
        ASSERT_TRUE(teams.Join(server, teamId, kMember));
    }
    void TearDown() override {
        captain->socket->Shutdown();
        member->socket->Shutdown();
        server.Stop();
    }

    // Peer 1 plays the captain, peer 2 the member.
    static std::int64_t RoleOf(realm::GameServer::PeerId peer) { return peer == 1 ? kCaptain : kMember; }
    // Waits until the relay kept that many requests: two connections' requests arrive in no set
    // order otherwise.
    bool Kept(std::size_t count) const {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (relay.Requests().size() < count) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    Bytes Request(std::int32_t id, std::int32_t team, std::int32_t dungeon) const {
        return realm::Frame(
            realm::Payload(id, realm::Concat({realm::Int32LE(team), realm::Int32LE(dungeon)})));
    }

    realm::GameServer server;
    realm::TeamDesk teams;
    realm::DungeonReadyRelay relay{
        teams,
        [](realm::GameServer::PeerId peer) -> std::optional<std::int64_t> { return RoleOf(peer); },
        {{9001, {1002, 600000}}}};
    std::unique_ptr<test::RawGameClient> captain;
    std::unique_ptr<test::RawGameClient> member;
    std::int32_t teamId = 0;
};

TEST_F(DungeonReadyRelayTest, OnlyTheCaptainStartsACheckOfAKnownDungeonAndEveryMemberHearsIt) {
    member->Send(Request(20103, teamId, 9001));       // not the captain
    captain->Send(Request(20103, teamId + 1, 9001));  // not the captain's team
    captain->Send(Request(20103, teamId, 4242));      // no place for that dungeon
    member->Send(Request(20104, teamId, 9001));       // no check running
    ASSERT_TRUE(Kept(4));
    captain->Send(Request(20103, teamId, 9001));
    // 20103: captain 501 (F5 01 ...), dungeon 9001 as a varint (A9 46).
    const Bytes check = realm::Frame(Hex("87 4E  F5 01 00 00 00 00 00 00  A9 46"));
    EXPECT_EQ(NextOfTheCheck(*captain), check);
    EXPECT_EQ(NextOfTheCheck(*member), check);
    EXPECT_EQ(relay.Requests().size(), 5U);
    EXPECT_EQ(realm::Frame(relay.Requests().back()), Request(20103, teamId, 9001));
}

TEST_F(DungeonReadyRelayTest, AConfirmGoesToEveryoneAndTheLastOneMovesThePartyIn) {
    captain->Send(Request(20103, teamId, 9001));
    ASSERT_EQ(IdOf(NextOfTheCheck(*captain)), 20103);
    ASSERT_EQ(IdOf(NextOfTheCheck(*member)), 20103);
    member->Send(Request(20104, teamId, 9001));
    const Bytes ready = realm::Frame(Hex("88 4E  59 02 00 00 00 00 00 00  A9 46"));
    const Bytes order = realm::Frame(realm::SceneHandshake::Teleport(1002));
    // 20100: dungeon 9001, 600000 ms (C0 CF 24), state 0.
    const Bytes entered = realm::Frame(Hex("84 4E  A9 46  C0 CF 24  00"));
    for (test::RawGameClient* client : {captain.get(), member.get()}) {
        EXPECT_EQ(NextOfTheCheck(*client), ready);
        EXPECT_EQ(NextOfTheCheck(*client), order);
        EXPECT_EQ(NextOfTheCheck(*client), entered);
    }
}

TEST_F(DungeonReadyRelayTest, ACancelGoesToTheOthersAndEndsTheCheck) {
    captain->Send(Request(20103, teamId, 9001));
    ASSERT_EQ(IdOf(NextOfTheCheck(*captain)), 20103);
    ASSERT_EQ(IdOf(NextOfTheCheck(*member)), 20103);
    member->Send(Request(20105, teamId, 9001));
    EXPECT_EQ(NextOfTheCheck(*captain), realm::Frame(Hex("89 4E  59 02 00 00 00 00 00 00  A9 46")));
    // The check is over: a late confirm is not relayed, and the next check starts afresh.
    member->Send(Request(20104, teamId, 9001));
    ASSERT_TRUE(Kept(3));
    captain->Send(Request(20103, teamId, 9001));
    EXPECT_EQ(IdOf(NextOfTheCheck(*member)), 20103) << "the member heard neither its cancel nor its confirm";
    EXPECT_EQ(IdOf(NextOfTheCheck(*captain)), 20103);
}

}  // namespace
}  // namespace dungeon_ready_relay_test
