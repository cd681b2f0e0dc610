// The realm's revive, tavern and ring-duel desks: their messages byte by byte, and the duel's
// relay between two connections with its timed phases.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "realm/battle/CompeteDesk.h"
#include "realm/items/ItemDesk.h"
#include "realm/map/ReviveDesk.h"
#include "realm/map/TavernDesk.h"
#include "realm/net/GameServer.h"
#include "realm/world/SceneMoves.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;
using realm::CompeteDesk;

// Pins the payloads of the duel, revive and tavern desks, then runs the desks behind a server on
// loopback. The fixture connects two clients one after the other, so the first is peer 1 with role
// 2 and the second is peer 2 with role 3, while a background thread keeps calling Step on the
// three desks. A test sends a request on one connection and reads the answers with Read, which
// skips nothing, so an extra or missing message shows up as a failed comparison.
TEST(InteractionDesks, WriteTheirMessagesFieldByField) {
    // The first two bytes are the command id, low byte first: C4 4C is 0x4CC4, or 19652. The role
    // id takes 8 bytes, the name a 2-byte length (6 for two characters of three UTF-8 bytes) and
    // its bytes, and 35 and 2 take 4 bytes each.
    EXPECT_EQ(CompeteDesk::Invite({3000201, "擂主", 35, 2}),
              (Bytes{0xC4, 0x4C, 0x89, 0xC7, 0x2D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0xE6,
                     0x93, 0x82, 0xE4, 0xB8, 0xBB, 0x23, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
    EXPECT_EQ(CompeteDesk::Refusal("乙"), (Bytes{0xC5, 0x4C, 0x03, 0x00, 0xE4, 0xB9, 0x99}));
    // Count and Phase share one command id. A leading 0 byte marks a count with its number behind
    // it, so a phase numbered 0 could not be told from the start of a count.
    EXPECT_EQ(CompeteDesk::Count(5), (Bytes{0xC8, 0x4C, 0x00, 0x05}));
    EXPECT_EQ(CompeteDesk::Phase(2), (Bytes{0xC8, 0x4C, 0x02}));
    EXPECT_EQ(CompeteDesk::Result(3), (Bytes{0xC7, 0x4C, 0x03}));
    EXPECT_EQ(CompeteDesk::ClearInvites(), (Bytes{0xC9, 0x4C}));
    // 200 does not fit in seven bits, so it is written in two bytes, C8 01: 72 + 1 * 128 = 200.
    EXPECT_EQ(realm::ReviveDesk::Info({1, 4, 200}), (Bytes{0x50, 0x04, 0x01, 0x04, 0xC8, 0x01}));
    EXPECT_EQ(realm::ReviveDesk::Result(1), (Bytes{0x52, 0x04, 0x01}));
    // The first three values take one byte each and the last two eight bytes each, 21 bytes with
    // the id.
    EXPECT_EQ(realm::TavernDesk::State(1, 2, 3, 2, 9),
              (Bytes{0x79, 0x1B, 0x01, 0x02, 0x03, 0x02, 0, 0, 0, 0, 0, 0, 0, 0x09, 0, 0, 0, 0, 0, 0, 0}));
}

// Two connections, 甲 (2) and 乙 (3), the desks stepped as the realm's loop steps them.
class InteractionDesksRoad : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1", 0)) << error;
        server.KeepSeveralClients(true);
        duels.AttachTo(server);
        revive.AttachTo(server);
        tavern.AttachTo(server);
        a = std::make_unique<test::RawGameClient>(server.Port());
        // Without this wait the two connections could be taken in either order, and a could end up
        // with the role meant for b.
        ASSERT_TRUE(server.WaitForPeers(1, std::chrono::seconds(20)));
        b = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForPeers(2, std::chrono::seconds(20)));
        // The test thread blocks in its reads, so the timed messages need Step to be called from
        // another thread.
        stepper = std::thread([this] {
            while (!stop) {
                duels.Step();
                revive.Step();
                tavern.Step();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    void TearDown() override {
        // The stepper is joined first, so no Step runs while the clients and the server go away. A
        // std::thread that is still joinable when destroyed would end the program.
        stop = true;
        stepper.join();
        a.reset();
        b.reset();
        server.Stop();
    }
    static void Send(test::RawGameClient& client, const Bytes& payload) {
        client.Send(realm::Frame(payload));
    }
    static Bytes Read(test::RawGameClient& client) {
        const Bytes frame = client.ReadFrame();
        // Drops the 4-byte frame header. A shorter frame gives an empty payload, which equals none
        // of the expected messages.
        return frame.size() < 4 ? Bytes{} : Bytes(frame.begin() + 4, frame.end());
    }
    static std::optional<CompeteDesk::Player> PlayerOf(realm::GameServer::PeerId peer) {
        if (peer == 1) return CompeteDesk::Player{2, "甲", 30, 1};
        if (peer == 2) return CompeteDesk::Player{3, "乙", 31, 2};
        return std::nullopt;
    }
    static std::optional<std::int64_t> RoleOf(realm::GameServer::PeerId peer) {
        const auto player = PlayerOf(peer);
        return player ? std::optional<std::int64_t>(player->roleId) : std::nullopt;
    }

    realm::GameServer server;
    CompeteDesk duels{&PlayerOf};
    // Hero ids are 100 plus the peer number, so the first client's hero is 101, the 0x65 in the
    // revive message below.
    realm::ReviveDesk revive{[](realm::GameServer::PeerId peer) -> std::optional<std::int32_t> {
        return static_cast<std::int32_t>(100 + peer);
    }};
    // Declared before tavern because members are built in declaration order and tavern's
    // constructor takes it.
    realm::ItemDesk items{{}, 30};
    realm::TavernDesk tavern{&RoleOf, items};
    std::unique_ptr<test::RawGameClient> a, b;
    std::atomic<bool> stop{false};
    std::thread stepper;
};

TEST_F(InteractionDesksRoad, AChallengeIsRelayedRefusedAgreedAndRunInTheArena) {
    Send(*a, realm::Payload(19652, realm::Int64LE(3)));
    EXPECT_EQ(Read(*b), CompeteDesk::Invite({2, "甲", 30, 1}));
    // An answer is 2 for no or 1 for yes, followed by the challenger's role id. The yes below goes
    // out without a fresh challenge, so a refused invitation has to stay answerable.
    Send(*b, realm::Payload(19653, realm::Concat({realm::Int32LE(2), realm::Int64LE(2)})));
    EXPECT_EQ(Read(*a), CompeteDesk::Refusal("乙"));
    Send(*b, realm::Payload(19653, realm::Concat({realm::Int32LE(1), realm::Int64LE(2)})));
    const Bytes toArena{0x52, 0x46, 0xAC, 0xA2, 0x0C, 0x00, 0x00, 0x00};
    for (test::RawGameClient* client : {a.get(), b.get()}) {
        EXPECT_EQ(Read(*client), CompeteDesk::ClearInvites());
        EXPECT_EQ(Read(*client), toArena);
    }
    // Once spawned in the arena, 甲's duel counts down, starts, ends and is won.
    Send(*a, realm::Payload(18410, realm::Int32LE(CompeteDesk::kArenaScene)));
    // The second client has not reported the arena scene yet and must hear none of these phases,
    // or its first read further down would not be the count.
    EXPECT_EQ(Read(*a), CompeteDesk::Count(5));
    EXPECT_EQ(Read(*a), CompeteDesk::Phase(1));
    EXPECT_EQ(Read(*a), CompeteDesk::Phase(2));
    EXPECT_EQ(Read(*a), CompeteDesk::Result(1));
    // 乙 gives up before its count-down ends: the end and the loss at once.
    Send(*b, realm::Payload(18410, realm::Int32LE(CompeteDesk::kArenaScene)));
    EXPECT_EQ(Read(*b), CompeteDesk::Count(5));
    // This has to reach the desk while the count-down is still running; otherwise Phase(1) would
    // come first and the next read would fail.
    Send(*b, realm::Payload(19654));
    EXPECT_EQ(Read(*b), CompeteDesk::Phase(2));
    EXPECT_EQ(Read(*b), CompeteDesk::Result(2));
}

TEST_F(InteractionDesksRoad, WayTwoSpendsARevive) {
    revive.SetCounts({1, 1, 0});
    Send(*a, realm::Payload(1104, realm::Int32LE(2)));
    // The one revive is spent, {1, 1, 0} becoming {0, 0, 0}, and the new counts are sent ahead of
    // the result.
    EXPECT_EQ(Read(*a), realm::ReviveDesk::Info({0, 0, 0}));
    EXPECT_EQ(Read(*a), realm::ReviveDesk::Result(1));
    EXPECT_EQ(Read(*a), (Bytes{0x4F, 0x04, 0x65}));
    // Read even though it is not checked, since the next comparison would otherwise meet this
    // message instead of Info.
    Read(*a);  // the hit points back
    // With nothing left the request is answered by Result(0), and the counts stay at zero instead
    // of going below it.
    Send(*a, realm::Payload(1104, realm::Int32LE(2)));
    EXPECT_EQ(Read(*a), realm::ReviveDesk::Info({0, 0, 0}));
    EXPECT_EQ(Read(*a), realm::ReviveDesk::Result(0));
}

TEST_F(InteractionDesksRoad, TheDrinkingItemStartsABoutWhoseDrinksComeByThemselves) {
    const Bytes use = realm::Payload(7004, realm::Concat({realm::Int32LE(7), realm::Int32LE(1),
                                                          realm::Int64LE(realm::TavernDesk::kItem)}));
    Send(*a, use);
    EXPECT_EQ(Read(*a), realm::TavernDesk::State(1, 1, 0, 2));
    // Nothing was sent in between: the third value goes from 0 to 1 through the stepper's calls
    // alone.
    EXPECT_EQ(Read(*a), realm::TavernDesk::State(1, 1, 1, 2));
    Send(*a, realm::Payload(7035, realm::Int64LE(2)));
    // 7035 turns the first value to 2 and leaves the third at 1. The 7034 below turns it back to 1
    // and the third goes on to 2, so the drinks counted so far are kept.
    EXPECT_EQ(Read(*a), realm::TavernDesk::State(2, 1, 1, 2));
    Send(*a, realm::Payload(7034));
    EXPECT_EQ(Read(*a), realm::TavernDesk::State(1, 1, 1, 2));
    EXPECT_EQ(Read(*a), realm::TavernDesk::State(1, 1, 2, 2));
}

TEST_F(InteractionDesksRoad, TheScriptedKillCanWaitForTheHerosArrivalInAScene) {
    revive.SetCounts({1, 4, 0});
    revive.SetScriptedKill(true);
    // The kill is held for scene 1002. Once the client reports that scene with 18410, the counts,
    // the hit points at 0 and the death follow in that order.
    revive.SetKillScene(1002);
    Send(*a, realm::Payload(18410, realm::Int32LE(1002)));
    EXPECT_EQ(Read(*a), realm::ReviveDesk::Info({1, 4, 0}));
    EXPECT_EQ(Read(*a), realm::SceneMoves::Hp(101, 0, realm::ReviveDesk::kKiller));
    EXPECT_EQ(Read(*a), realm::SceneMoves::Die(101, realm::ReviveDesk::kKiller, ""));
}

}  // namespace
