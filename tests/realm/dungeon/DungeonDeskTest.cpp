// The realm's dungeon desk: its messages pinned byte for byte, an entry, its scripted messages and
// the leave over a real loopback socket, the spectator's and the guard scene's entries, and the
// options that script it.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "realm/Process.h"
#include "realm/dungeon/DungeonDesk.h"
#include "realm/dungeon/DungeonOptions.h"
#include "realm/net/GameServer.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::DungeonDesk;
using test::Hex;
using namespace std::chrono_literals;

const std::string kBin = std::string(CLIENT_BINARY_DIR) + "/bin/";

TEST(DungeonDeskTest, TheServersDungeonMessagesAreTheseBytes) {
    struct Case {
        const char* what;
        realm::Bytes payload;
        const char* bytes;
    };
    const Case cases[] = {
        // 20100: 9001, 600000 ms, state 0, each a varint.
        {"info", DungeonDesk::Info(9001, 600000, 0), "84 4E A9 46 C0 CF 24 00"},
        {"info of the new guard dungeon, state only", DungeonDesk::Info(9014, 1000, 2),
         "84 4E B6 46 E8 07 02"},
        // 20101: 9001, win 1, the award text, 95 s.
        {"account", DungeonDesk::Account(9001, 1, "100002|500", 95),
         "85 4E A9 46 01 0A 00 31 30 30 30 30 32 7C 35 30 30 5F"},
        {"account of a loss", DungeonDesk::Account(9001, 0, "", 95), "85 4E A9 46 00 00 00 5F"},
        // 20102: one row, int64 role, "剑客", int64 damage 9000, hurt 5200, heal 0.
        {"statistics", DungeonDesk::Statistics({{300021, "剑客", 9000, 5200, 0}}),
         "86 4E 01 00 F5 93 04 00 00 00 00 00 06 00 E5 89 91 E5 AE A2 28 23 00 00 00 00 00 00 "
         "50 14 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        // 20121: blood 80, wave 1 of 3, 6 monsters, 30 s to the next.
        {"guard", DungeonDesk::Guard(80, 1, 3, 6, 30), "99 4E 50 01 03 06 1E"},
        // 20123: blood 50, wave 2 of 5, 8 monsters.
        {"new guard", DungeonDesk::GuardNew(50, 2, 5, 8), "9B 4E 32 02 05 08"},
        {"spectators", DungeonDesk::Spectators(3), "FA 47 03"},
        {"talk", DungeonDesk::Talk(1), "9A 4E 01"},
        {"all down", DungeonDesk::AllDown(), "96 4E"},
        {"all up", DungeonDesk::AllUp(), "97 4E"},
        // 19401: byte 1, int32 5000, varint 9001.
        {"pass-layer open", DungeonDesk::PassLayerOpen(1, 5000, 9001), "C9 4B 01 88 13 00 00 A9 46"},
        // 19402: byte 3, "甲,乙".
        {"pass-layer state", DungeonDesk::PassLayerState(3, "甲,乙"), "CA 4B 03 07 00 E7 94 B2 2C E4 B9 99"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.payload, Hex(c.bytes)) << c.what;
}

class DungeonDeskFlow : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        desk.SetRoleOf([](realm::GameServer::PeerId) {
            return std::make_pair(std::int64_t{10001}, std::string("侠客"));
        });
    }
    void TearDown() override { server.Stop(); }
    // The next frame, after stepping the desk until one comes.
    realm::Bytes Next(test::RawGameClient& client) {
        desk.Step();
        return client.ReadFrame();
    }
    // Steps the desk while the client waits for what is due.
    realm::Bytes NextDue(test::RawGameClient& client) {
        std::thread stepper([this] {
            for (int i = 0; i < 100 && !stop; ++i) {
                desk.Step();
                std::this_thread::sleep_for(10ms);
            }
        });
        realm::Bytes frame = client.ReadFrame();
        stop = true;
        stepper.join();
        stop = false;
        return frame;
    }

    realm::GameServer server;
    DungeonDesk desk;
    std::atomic<bool> stop = false;
};

TEST_F(DungeonDeskFlow, AnEntryMovesTheHeroInNamesTheDungeonPlaysItsCuesInOrderAndALeaveBringsItBack) {
    desk.AddCues({{"statistics", 0}, {"guard", 0}, {"wipeout", 0}, {"wipeclear", 0}, {"win", 0}});
    desk.AttachTo(server);
    test::RawGameClient client(server.Port());
    // Enter 9001 alone: the scene order of the dungeon scene 1020.
    client.Send(Hex("00 00 00 06 84 4E 29 23 00 00"));
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 07 52 46 FC 07 00 00 00"));
    // Spawned there (18410 with the scene): 20100 {9001, 600000, 0}.
    client.Send(Hex("00 00 00 06 EA 47 FC 03 00 00"));
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 08 84 4E A9 46 C0 CF 24 00"));
    // The cues, in the order written.
    const std::vector<std::int32_t> order = {20102, 20121, 20118, 20119, 20101};
    for (const std::int32_t id : order) {
        const realm::Bytes frame = NextDue(client);
        ASSERT_GE(frame.size(), 6u);
        EXPECT_EQ(frame[4] | frame[5] << 8, id);
    }
    // The fake ready end is recorded; the leave is, and brings the hero back to scene 1001.
    client.Send(Hex("00 00 00 02 F4 4E"));
    client.Send(Hex("00 00 00 02 85 4E"));
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 07 52 46 E9 07 00 00 00"));
    const std::vector<DungeonDesk::Request> requests = desk.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].payload, Hex("84 4E 29 23 00 00"));
    EXPECT_EQ(requests[1].payload, Hex("F4 4E"));
    EXPECT_EQ(requests[2].payload, Hex("85 4E"));
}

TEST_F(DungeonDeskFlow, ALeaveDropsWhatWasStillToPlayAndTheCorridorsLeaveIsRecordedToo) {
    desk.AddCues({{"win", 0}});
    desk.AttachTo(server);
    test::RawGameClient client(server.Port());
    client.Send(Hex("00 00 00 06 84 4E 29 23 00 00"));
    client.ReadFrame();
    client.Send(Hex("00 00 00 06 EA 47 FC 03 00 00"));
    client.ReadFrame();
    // 19507 in place of 20101.
    client.Send(Hex("00 00 00 02 33 4C"));
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 07 52 46 E9 07 00 00 00"));
    // Nothing is left for this connection: a later entry's spawn is the next thing it hears.
    desk.Step();
    client.Send(Hex("00 00 00 06 84 4E 29 23 00 00"));
    EXPECT_EQ(Next(client), Hex("00 00 00 07 52 46 FC 07 00 00 00"));
    EXPECT_EQ(desk.Requests().at(1).payload, Hex("33 4C"));
}

TEST_F(DungeonDeskFlow, ASpectatorIsToldItsOwnRecordWithTheFlagThenStateOne) {
    desk.SetSpectator(true);
    desk.SetHeroRecord([](realm::GameServer::PeerId) {
        return realm::SceneHandshake::Make(7001, 3, 100, 250, 0, "DemoHero", 10001);
    });
    desk.AttachTo(server);
    test::RawGameClient client(server.Port());
    client.Send(Hex("00 00 00 06 84 4E 29 23 00 00"));
    client.ReadFrame();
    client.Send(Hex("00 00 00 06 EA 47 FC 03 00 00"));
    const realm::Bytes hero = client.ReadFrame();
    realm::SceneHandshake::Spawn watching =
        realm::SceneHandshake::Make(7001, 3, 100, 250, 0, "DemoHero", 10001, true);
    EXPECT_EQ(hero, realm::Frame(realm::SceneHandshake::CreatureMini({watching})));
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 08 84 4E A9 46 C0 CF 24 01"));
}

TEST_F(DungeonDeskFlow, TheGuardSceneStandsTheHeroInTheNewGuardDungeonByAStateOnlyInfo) {
    desk.SetGuardSceneOnReady(true);
    desk.AddCues({{"defend", 0}});
    desk.AttachTo(server);
    test::RawGameClient client(server.Port());
    // The HUD is ready (19525): the dungeon scene's order; once spawned, 20100 {9014, 600000, 2}
    // and the wave of the new guard dungeon.
    client.Send(Hex("00 00 00 02 45 4C"));
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 07 52 46 FC 07 00 00 00"));
    client.Send(Hex("00 00 00 06 EA 47 FC 03 00 00"));
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 08 84 4E B6 46 C0 CF 24 02"));
    EXPECT_EQ(NextDue(client), Hex("00 00 00 06 9B 4E 32 02 05 08"));
}

TEST(DungeonOptionsTest, PlaysAreNamedCuesAtSecondsFromZero) {
    struct Case {
        std::vector<std::string> args;
        bool taken;
        std::string error;
        std::size_t cues;
    };
    const std::string bad = "--dungeon-play needs WHAT@SECONDS";
    const Case cases[] = {
        {{"--dungeon-play", "statistics@1,guard@2.5,win@12"}, true, "", 3},
        {{"--dungeon-play", "win@0"}, true, "", 1},
        {{"--dungeon-play", "dance@1"}, true, bad, 0},
        {{"--dungeon-play", "win@-1"}, true, bad, 0},
        {{"--dungeon-play", "win@"}, true, bad, 0},
        {{"--dungeon-play", "win"}, true, bad, 0},
        {{"--dungeon-play", "win@1,"}, true, bad, 0},
        {{"--dungeon-play", "win@nan"}, true, bad, 0},
        {{"--dungeon-spectator"}, true, "", 0},
        {{"--dungeon-guard-scene"}, true, "", 0},
        {{"--dungeon-play"}, false, "", 0},
        {{"--copper", "5"}, false, "", 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words = {"realm"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        realm::DungeonOptions options;
        std::string error;
        int i = 1;
        EXPECT_EQ(options.Take(i, static_cast<int>(argv.size()), argv.data(), error), c.taken) << c.args[0];
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(c.error.empty(), error.empty()) << error;
        EXPECT_EQ(options.cues.size(), c.cues);
    }
}

TEST(DungeonOptionsTest, TheRealmRefusesABrokenPlayAndListsTheOptions) {
    test::Process realm(kBin + "realm", {"--dungeon-play", "win@x"});
    ASSERT_TRUE(realm.Started());
    EXPECT_EQ(realm.Wait(60s), 2);
    EXPECT_NE(realm.err.find("realm: --dungeon-play needs WHAT@SECONDS"), std::string::npos) << realm.err;
    test::Process help(kBin + "realm", {"--help"});
    ASSERT_TRUE(help.Started());
    EXPECT_EQ(help.Wait(60s), 0);
    for (const char* option :
         {"  --dungeon-play WHAT@S", "  --dungeon-spectator ", "  --dungeon-guard-scene "})
        EXPECT_NE(help.err.find(option), std::string::npos) << option << "\n" << help.err;
}

}  // namespace
