// The realm's dreamland desk between two clients written from the bytes: the points and card
// answers, a box pick relayed to both heroes in the dungeon, the refusal of a second pick or a
// taken box, and the untaken boxes.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "realm/dreamland/DreamlandDesk.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "tests/realm/RawClient.h"

namespace dreamland_desk_test {
namespace {

using realm::Bytes;
using realm::DreamlandDesk;
using test::Hex;

constexpr auto kPatience = std::chrono::seconds(10);

class DreamlandDeskTest : public testing::Test {
protected:
    void SetUp() override {
        server.KeepSeveralClients(true);
        desk.SetRoleName([](realm::GameServer::PeerId peer) {
            return std::optional<std::string>(peer == 1 ? "侠客" : "刀客");
        });
        desk.AttachTo(server);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        first = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
        second = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForConnections(2, kPatience));
    }
    void TearDown() override {
        first->socket->Shutdown();
        second->socket->Shutdown();
        server.Stop();
    }
    // The hero asks to be spawned in the dungeon scene; the answer to a points query sent after
    // it shows the desk took the spawn.
    static void InTheDungeon(test::RawGameClient& hero) {
        hero.Send(Hex("00 00 00 06 EA 47 FC 03 00 00"));
        hero.Send(Hex("00 00 00 06 8F 4E 01 00 00 00"));
        EXPECT_EQ(hero.ReadFrame(), Hex("00 00 00 03 8F 4E 01"));
    }

    realm::GameServer server;
    DreamlandDesk desk;
    std::unique_ptr<test::RawGameClient> first;
    std::unique_ptr<test::RawGameClient> second;
};

TEST_F(DreamlandDeskTest, PointsAndCardsAreAnswered) {
    first->Send(Hex("00 00 00 06 8F 4E EF 13 00 00"));
    // 5103, 3 points, 1 burning.
    EXPECT_EQ(first->ReadFrame(), Hex("00 00 00 06 8F 4E EF 27 03 01"));
    first->Send(Hex("00 00 00 06 8F 4E 01 00 00 00"));
    EXPECT_EQ(first->ReadFrame(), Hex("00 00 00 03 8F 4E 01"));
    first->Send(Hex("00 00 00 06 8E 4E 03 00 00 00"));
    // Card 3 resolved, then the three contents.
    EXPECT_EQ(first->ReadFrame(),
              Hex("00 00 00 23 8E 4E 03 08 00 32 30 30 30 31 31 7C 32 08 00 33 30 30 31 30 31 7C 31 0A 00 "
                  "31 30 30 30 30 32 7C 38 30 30"));
}

TEST_F(DreamlandDeskTest, APickGoesToBothHeroesAndASecondOrATakenBoxIsRefused) {
    InTheDungeon(*first);
    InTheDungeon(*second);
    // The second hero picks box 3 (2): map 12345, 13 enemies.
    const Bytes pick = Hex("00 00 00 0A 4F 4F 39 30 00 00 02 00 0D 00");
    second->Send(pick);
    // 20304: "刀客", box 2, "200011|1", an item.
    const Bytes told =
        Hex("00 00 00 1A 50 4F 06 00 E5 88 80 E5 AE A2 02 00 08 00 32 30 30 30 31 31 7C 31 00 00 00 00");
    EXPECT_EQ(first->ReadFrame(), told);
    EXPECT_EQ(second->ReadFrame(), told);
    // Again by the same hero, and the same box by the other: 20306.
    second->Send(Hex("00 00 00 0A 4F 4F 39 30 00 00 00 00 0D 00"));
    EXPECT_EQ(second->ReadFrame(), Hex("00 00 00 02 52 4F"));
    first->Send(pick);
    EXPECT_EQ(first->ReadFrame(), Hex("00 00 00 02 52 4F"));
}

TEST_F(DreamlandDeskTest, TheUntakenBoxesAreTheOnesNobodyPicked) {
    desk.AddCues({{"boxes", 0}, {"leftboxes", 0}});
    InTheDungeon(*first);
    // The realm's loop plays what is due; the cues are due at once.
    desk.Step();
    // The wave that opens the boxes, then all five boxes, none taken.
    EXPECT_EQ(first->ReadFrame(), Hex("00 00 00 04 4E 4F 04 00"));
    const Bytes left = first->ReadFrame();
    ASSERT_GE(left.size(), 10u);
    EXPECT_EQ(left[4], 0x53);
    EXPECT_EQ(left[6], 5);
}

}  // namespace
}  // namespace dreamland_desk_test
