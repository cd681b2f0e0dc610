// The realm's dungeon desk: its messages pinned byte for byte, an entry, its scripted messages and
// the leave over a real loopback socket, the spectator's and the guard scene's entries, and the
// options that script it.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "realm/Process.h"
#include "realm/dungeon/DungeonDesk.h"
#include "realm/dungeon/DungeonOptions.h"
#include "realm/dungeon/DungeonScenes.h"
#include "realm/net/GameServer.h"
#include "support/Executables.h"
#include "tests/realm/KeptDesks.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::DungeonDesk;
using test::Hex;
using namespace std::chrono_literals;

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

    test::KeptDesks desks;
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

// Two dungeon rows with scenes of their own, one naming a scene the scene table lacks, one in the
// common scene; the scene table.
const char* const kDungeonRows = R"(<?xml version="1.0" encoding="utf-8"?><RECORDS>)"
                                 R"(<RECORD id="9301" name="青龙天门" type="19" sceneId="207002" />)"
                                 R"(<RECORD id="9201" name="师门试炼" type="4" sceneId="208101" />)"
                                 R"(<RECORD id="9001" name="山寨" type="1" sceneId="3999" />)"
                                 R"(<RECORD id="9003" name="结义山寨" type="1" sceneId="1020" />)"
                                 R"(</RECORDS>)";
const char* const kSceneRows = R"(<?xml version="1.0" encoding="utf-8"?><RECORDS>)"
                               R"(<RECORD id="1020" name="山寨副本" type="2" subType="0" />)"
                               R"(<RECORD id="207002" name="青龙门" type="2" subType="0" />)"
                               R"(<RECORD id="208101" name="师门试炼" type="2" subType="0" />)"
                               R"(</RECORDS>)";

TEST(DungeonScenesTest, ADungeonIsPlayedInItsRowsSceneWhenTheSceneTableHasIt) {
    std::string error;
    const std::optional<realm::DungeonScenes> scenes =
        realm::DungeonScenes::Parse(kDungeonRows, kSceneRows, error);
    ASSERT_TRUE(scenes) << error;
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {9301, 207002},
        {9201, 208101},
        // A scene the client could not load, the common scene itself, no row at all.
        {9001, 1020},
        {9003, 1020},
        {9999, 1020}};
    for (const auto& [dungeon, scene] : cases) EXPECT_EQ(scenes->SceneOf(dungeon), scene) << dungeon;
    EXPECT_EQ(realm::DungeonScenes().SceneOf(9301), 1020) << "no tables: the common scene";
}

TEST(DungeonScenesTest, AMissingOrBrokenTableIsAnError) {
    std::string error;
    EXPECT_FALSE(realm::DungeonScenes::Parse("<RECORDS><RECORD id=", kSceneRows, error));
    EXPECT_NE(error.find("malformed"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(realm::DungeonScenes::Load("/nonexistent", error));
    EXPECT_NE(error.find("/nonexistent/Dungeon.xml"), std::string::npos) << error;
    // The realm's own tables: the gates, the boss dungeons and the school dungeon have scenes of
    // their own, the rest of the dungeons the tests play stay in the common scene.
    error.clear();
    const std::optional<realm::DungeonScenes> fixture =
        realm::DungeonScenes::Load(realm::DungeonScenes::FixtureFolder(), error);
    ASSERT_TRUE(fixture) << error;
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {9301, 207002}, {9303, 207003}, {9304, 207004}, {9101, 208001}, {9102, 208002},
        {9201, 208101}, {9001, 1020},   {9003, 1020},   {9562, 1020},   {9568, 1020}};
    for (const auto& [dungeon, scene] : cases) EXPECT_EQ(fixture->SceneOf(dungeon), scene) << dungeon;
}

TEST_F(DungeonDeskFlow, AnEntryGoesToItsDungeonsSceneWhereItsCreaturesSpawnAfterTheName) {
    std::string error;
    std::optional<realm::DungeonScenes> scenes = realm::DungeonScenes::Parse(kDungeonRows, kSceneRows, error);
    ASSERT_TRUE(scenes) << error;
    desk.SetScenes(std::move(*scenes));
    const realm::SceneHandshake::Spawn opponent = realm::SceneHandshake::Make(8301, 1, 300, 600, 7110);
    desk.AddSpawns(9201, {opponent});
    desk.AttachTo(server);
    test::RawGameClient client(server.Port());
    // Enter 9201: the scene order of 208101 (varint E5 D9 0C).
    client.Send(Hex("00 00 00 06 84 4E F1 23 00 00"));
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 08 52 46 E5 D9 0C 00 00 00"));
    // A spawn request in the common scene is not this entry's: the next frame answers 208101's.
    client.Send(Hex("00 00 00 06 EA 47 FC 03 00 00"));
    client.Send(Hex("00 00 00 06 EA 47 E5 2C 03 00"));
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 08 84 4E F1 47 C0 CF 24 00"));
    EXPECT_EQ(client.ReadFrame(), realm::Frame(realm::SceneHandshake::CreatureMini({opponent})));
    // A dungeon without scene or creatures of its own: the common scene, only the name.
    client.Send(Hex("00 00 00 06 84 4E 29 23 00 00"));
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 07 52 46 FC 07 00 00 00"));
    client.Send(Hex("00 00 00 06 EA 47 FC 03 00 00"));
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 08 84 4E A9 46 C0 CF 24 00"));
    client.Send(Hex("00 00 00 02 85 4E"));
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 07 52 46 E9 07 00 00 00")) << "nothing else came between";
}

TEST_F(DungeonDeskFlow, ACaptainsTeamEntryTakesTheTeamsOtherMembersAlong) {
    std::string error;
    std::optional<realm::DungeonScenes> scenes = realm::DungeonScenes::Parse(kDungeonRows, kSceneRows, error);
    ASSERT_TRUE(scenes) << error;
    desk.SetScenes(std::move(*scenes));
    // Kept with the fixture: the desk asks on the server's thread until the server stops.
    std::vector<realm::GameServer::PeerId>& team = desks.Make<std::vector<realm::GameServer::PeerId>>();
    std::mutex& teamMutex = desks.Make<std::mutex>();
    desk.SetPartyOf([&](realm::GameServer::PeerId peer) {
        std::lock_guard lock(teamMutex);
        std::vector<realm::GameServer::PeerId> others;
        for (const realm::GameServer::PeerId member : team)
            if (member != peer) others.push_back(member);
        return others;
    });
    desk.AttachTo(server);
    server.KeepSeveralClients(true);
    test::RawGameClient captain(server.Port());
    test::RawGameClient member(server.Port());
    ASSERT_TRUE(server.WaitForPeers(2, 30s));
    {
        std::lock_guard lock(teamMutex);
        team = server.Peers();
    }
    // 20102 for gate 9301 (int32 55 24 00 00): both hear the order of 207002 (varint 9A D1 0C).
    captain.Send(Hex("00 00 00 06 86 4E 55 24 00 00"));
    const realm::Bytes order = Hex("00 00 00 08 52 46 9A D1 0C 00 00 00");
    EXPECT_EQ(captain.ReadFrame(), order);
    EXPECT_EQ(member.ReadFrame(), order);
    member.Send(Hex("00 00 00 06 EA 47 9A 28 03 00"));
    EXPECT_EQ(member.ReadFrame(), Hex("00 00 00 08 84 4E D5 48 C0 CF 24 00"));
    EXPECT_EQ(desk.Requests().back().payload, Hex("86 4E 55 24 00 00"));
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
    test::Process realm(test::kBin + "realm", {"--dungeon-play", "win@x"});
    ASSERT_TRUE(realm.Started());
    EXPECT_EQ(realm.Wait(60s), 2);
    EXPECT_NE(realm.err.find("realm: --dungeon-play needs WHAT@SECONDS"), std::string::npos) << realm.err;
    test::Process help(test::kBin + "realm", {"--help"});
    ASSERT_TRUE(help.Started());
    EXPECT_EQ(help.Wait(60s), 0);
    for (const char* option :
         {"  --dungeon-play WHAT@S", "  --dungeon-spectator ", "  --dungeon-guard-scene "})
        EXPECT_NE(help.err.find(option), std::string::npos) << option << "\n" << help.err;
}

}  // namespace
