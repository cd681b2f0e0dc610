// Entering the world over a real socket: the realm orders the test scene after the role login,
// the client reports the finished load, learns the hero's id, asks to be spawned and learns the
// map instance; a quality reload asks to be spawned again instead of reporting a new entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <sstream>
#include "assets/ResourcesMgr.h"
#include "base/singleton/TestReset.h"
#include "core/net/NetRoad.h"
#include "core/net/NotificationCapture.h"
#include "core/wire/ByteArray.h"
#include "host/anim/ModelTemplate.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "realm/world/SceneHandshake.h"
#include "realm/world/SceneMoves.h"
#include "tests/host/nav/TestMapFixture.h"
#include "tests/world/SceneFixture.h"
#include "tests/world/SceneRoad.h"
#include "world/characters/Character.h"
#include "world/scene/SceneController.h"
#include "world/messages/SceneMessage.h"
#include "world/WorldDump.h"
#include "world/scene/WorldLayers.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class SceneRoadTest : public SceneRoad {
protected:
    void TearDown() override {
        NetRoad::TearDown();
        TestReset::All();
    }
    bool StreamHas(const Bytes& frame) const {
        const Bytes stream = server.ReceivedStream();
        return std::search(stream.begin(), stream.end(), frame.begin(), frame.end()) != stream.end();
    }
    // Waits for the payload, then finds its whole frame in what the server read.
    bool ServerGot(const Bytes& frame) {
        const Bytes payload(frame.begin() + 4, frame.end());
        const bool arrived = server.WaitUntil(
            [&](const std::vector<Bytes>& got) {
                return std::find(got.begin(), got.end(), payload) != got.end();
            },
            kPatience);
        return arrived && StreamHas(frame);
    }
    // The role login against the scripted realm up to the hero in the loaded test map.
    SceneController& Enter(const realm::SceneHandshake::Script& script) {
        handshake.SetScript(script);
        const CommandManager::Registration decoders[] = {&Message::SceneMessage::RegisterDecoders,
                                                         &Message::SceneMessage::RegisterSpawnDecoders,
                                                         &Message::SceneMessage::RegisterMoveDecoders};
        ConnectToScenes(decoders);
        SendRoleLogin();
        EXPECT_TRUE(FramesUntil([] { return SceneController::curScenePo.has_value(); }))
            << "no scene ordered";
        // The early spawn can reach the client in a later read than the scene order; the map must
        // not be in before the client has answered it.
        if (script.spawnBeforeLoad) {
            EXPECT_TRUE(FramesUntil([&] {
                for (const Bytes& got : server.Received())
                    if (got.size() >= 2 && got[0] == 0xEA && got[1] == 0x47) return true;
                return false;
            })) << "the early spawn was not answered";
        }
        SceneController& controller = LoadedMap();
        EXPECT_TRUE(FramesUntil([&] { return controller.hero() != nullptr; })) << "no hero";
        return controller;
    }
    static std::string Dump() {
        std::ostringstream out;
        WorldDump::Write(out);
        return out.str();
    }
    static bool Listed(std::int32_t id) {
        return Dump().find("character " + std::to_string(id) + " ") != std::string::npos;
    }
};

TEST_F(SceneRoadTest, TheHandshakeAfterTheRoleLogin) {
    NotificationCapture facade({"ROLE_LOGIN_GAME_SERVER_SUCCESS"});
    const CommandManager::Registration decoders[] = {&Message::SceneMessage::RegisterDecoders,
                                                     &Message::SceneMessage::RegisterSpawnDecoders};
    ConnectToScenes(decoders);

    SendRoleLogin();
    ASSERT_TRUE(FramesUntil([] { return SceneController::curScenePo.has_value(); })) << "no scene ordered";
    EXPECT_EQ(SceneController::curScenePo->id, 1001);
    EXPECT_EQ(SceneController::curScenePo->mapScence, 10) << "the asset comes from the table";

    LoadedMap();
    const Bytes ready{0x00, 0x00, 0x00, 0x02, 0x53, 0x46};
    ASSERT_TRUE(ServerGot(ready)) << "no 18003";
    ASSERT_TRUE(FramesUntil([] { return SceneController::curUid == realm::SceneHandshake::kHeroId; }));
    const Bytes spawnMe{0x00, 0x00, 0x00, 0x06, 0xEA, 0x47, 0xE9, 0x03, 0x00, 0x00};
    ASSERT_TRUE(ServerGot(spawnMe)) << "no 18410 for scene 1001";
    ASSERT_TRUE(
        FramesUntil([] { return SceneController::curMapUid == realm::SceneHandshake::kMapInstance; }));
    EXPECT_TRUE(SceneController::loadingFinished);

    // A quality reload of the same map: 18410 once, no second 18003.
    const std::size_t spawnsBefore = server.ReceivedWithId(18410).size();
    SceneController::reloadScene = true;
    SceneController::changeSceneByType(2, 1001);
    LoadedMap();
    const auto spawnMes = [](const std::vector<Bytes>& got) {
        return static_cast<std::size_t>(std::count_if(got.begin(), got.end(), [](const Bytes& b) {
            return b.size() >= 2 && b[0] == 0xEA && b[1] == 0x47;
        }));
    };
    ASSERT_TRUE(server.WaitUntil(
        [&](const std::vector<Bytes>& got) { return spawnMes(got) == spawnsBefore + 1; }, kPatience));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(server.ReceivedWithId(18003).size(), 1u);
    EXPECT_EQ(server.ReceivedWithId(18410).size(), spawnsBefore + 1);
    EXPECT_FALSE(SceneController::reloadScene);
}

// The realm's scripted cases, each over the socket against the loaded test map.
TEST_F(SceneRoadTest, ARemovalEndsAtTheHerosIdKeepingTheHeroAndTheIdsAfterIt) {
    realm::SceneHandshake::Script script;
    script.extraPlayers = 2;
    script.removeAfterSpawn = {8003, realm::SceneHandshake::kHeroId, 9001};
    SceneController& controller = Enter(script);
    ASSERT_TRUE(FramesUntil([] { return !Listed(8003); })) << Dump();
    // A later message is read in order after the removal: once it has been handled, so has the
    // removal, in full.
    ASSERT_TRUE(Listed(9002)) << Dump();
    ASSERT_TRUE(server.Send(realm::SceneHandshake::CreatureRemove({9002})));
    ASSERT_TRUE(FramesUntil([] { return !Listed(9002); })) << Dump();
    EXPECT_TRUE(Listed(9001)) << Dump();
    EXPECT_NE(controller.hero(), nullptr);
    EXPECT_TRUE(Listed(realm::SceneHandshake::kHeroId)) << Dump();
}

TEST_F(SceneRoadTest, ASecondHeroRecordMovesTheHero) {
    realm::SceneHandshake::Script script;
    script.secondHeroAt = std::make_pair(300, 400);
    SceneController& controller = Enter(script);
    Hero* first = controller.hero();
    ASSERT_TRUE(FramesUntil([&] { return Dump().find(" name=DemoHero pos=3.00,") != std::string::npos; }))
        << Dump();
    EXPECT_EQ(controller.hero(), first) << "moved, not made again";
    EXPECT_NE(Dump().find("counts characters=2 Hero=1 Player=1\n"), std::string::npos) << Dump();
}

TEST_F(SceneRoadTest, ASpawnBeforeTheLoadEndsAsksToBeSpawnedAgain) {
    realm::SceneHandshake::Script script;
    script.spawnBeforeLoad = true;
    SceneController& controller = Enter(script);
    // 18410 went out before the load was reported with 18003.
    const std::vector<Bytes> got = server.Received();
    const auto first = [&](std::uint8_t low, std::uint8_t high) {
        return std::find_if(got.begin(), got.end(),
                            [&](const Bytes& b) { return b.size() >= 2 && b[0] == low && b[1] == high; });
    };
    ASSERT_NE(first(0xEA, 0x47), got.end());
    ASSERT_NE(first(0x53, 0x46), got.end());
    EXPECT_LT(first(0xEA, 0x47), first(0x53, 0x46));
    EXPECT_EQ(*first(0xEA, 0x47), (Bytes{0xEA, 0x47, 0xE9, 0x03, 0x00, 0x00}));
    // The spawns answered while the map loaded came before the hero's id was known; the hero's
    // own record then makes the hero all the same.
    ASSERT_NE(controller.hero(), nullptr);
    EXPECT_NE(Dump().find("character 7001 class=Hero "), std::string::npos) << Dump();
}

TEST_F(SceneRoadTest, ATruncatedSpawnKeepsItsEarlierRecordsAndTheNextMessageIsRead) {
    realm::SceneHandshake::Script script;
    script.truncatedAfterSpawn = true;
    script.afterTruncated = {realm::SceneHandshake::Make(8103, 3, 500, 500, 0, "late", 10103)};
    Enter(script);
    ASSERT_TRUE(FramesUntil([] { return Listed(8103); })) << Dump();
    EXPECT_FALSE(Listed(8102)) << Dump();
}

TEST_F(SceneRoadTest, TheHundredAndTwentyFirstCharacterIsTheLastPlayerAdmitted) {
    realm::SceneHandshake::Script script;
    // The hero and the wanderer, then 120 players: 119 find room.
    script.extraPlayers = 120;
    SceneController& controller = Enter(script);
    ASSERT_TRUE(FramesUntil([] { return Listed(9119); })) << Dump();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(controller.characterCount(), 121u);
    EXPECT_FALSE(Listed(9120)) << "the 121st player is refused";
}

TEST_F(SceneRoadTest, SceneOrdersToEachRowAndToAnUnknownId) {
    SceneController& controller = Enter({});
    ASSERT_TRUE(FramesUntil([] { return Listed(8003); }));
    Hero* hero = controller.hero();

    // The row sharing the map switches in place: the hero stays, the others go, the load is
    // reported again.
    const std::size_t readies = server.ReceivedWithId(18003).size();
    ASSERT_TRUE(server.Send(realm::SceneHandshake::Teleport(1002)));
    ASSERT_TRUE(
        FramesUntil([] { return SceneController::curScenePo && SceneController::curScenePo->id == 1002; }));
    EXPECT_EQ(SceneController::instance(), &controller);
    EXPECT_EQ(controller.hero(), hero);
    EXPECT_TRUE(server.WaitUntil(
        [&](const std::vector<Bytes>& got) {
            return static_cast<std::size_t>(std::count_if(got.begin(), got.end(), [](const Bytes& b) {
                       return b.size() >= 2 && b[0] == 0x53 && b[1] == 0x46;
                   })) == readies + 1;
        },
        kPatience));
    // The realm spawns the scene again; its others come back before the next order.
    ASSERT_TRUE(FramesUntil([] { return Listed(8003); })) << Dump();
    EXPECT_EQ(controller.hero(), hero);

    // The row of another map: the scene is cleared for the load.
    ASSERT_TRUE(server.Send(realm::SceneHandshake::Teleport(1003)));
    ASSERT_TRUE(
        FramesUntil([] { return SceneController::curScenePo && SceneController::curScenePo->id == 1003; }));
    EXPECT_EQ(SceneController::curScenePo->mapScence, 7);
    EXPECT_FALSE(SceneController::loadingFinished);
    EXPECT_EQ(controller.hero(), nullptr);
    EXPECT_EQ(controller.characterCount(), 0u);

    // An id the table lacks leaves no current row, and nothing reads one.
    ASSERT_TRUE(server.Send(realm::SceneHandshake::Teleport(4242)));
    ASSERT_TRUE(FramesUntil([] { return !SceneController::curScenePo.has_value(); }));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_NE(Dump().find("scene id=0 asset=0 "), std::string::npos) << Dump();
}

TEST_F(SceneRoadTest, TheRealmsScriptedStartAndEndWalkAPlayer) {
    // The test map's ground and its navigation mesh under the scene: players walk mesh paths.
    LoadTestMap(CLIENT_FIXTURE_DIR);
    host::NavMesh::SetActive(host::NavMesh::Build(host::Physics::CollectTriangles(1u << WorldLayers::NAV)));
    SceneController& controller = Enter({});
    ASSERT_TRUE(FramesUntil([&] {
        Character* wanderer = controller.getCharacter(8003);
        return wanderer && wanderer->isInit;
    })) << Dump();
    Character& wanderer = *controller.getCharacter(8003);
    const auto near = [&wanderer](glm::vec3 at) {
        const glm::vec3 here = wanderer.Trans().Position();
        return glm::length(glm::vec2(here.x - at.x, here.z - at.z)) < 0.1f;
    };
    // From (2, 0, -3) facing 90 to (5, 0, -3).
    ASSERT_TRUE(server.Send(realm::SceneMoves::MoveStart(8003, {200, 0, -300}, 90, {500, 0, -300})));
    ASSERT_TRUE(FramesUntil([&] { return wanderer.isMove; })) << Dump();
    // Three metres at 5 m/s, on the manual clock.
    for (int i = 0; i < 10; ++i) Advance(0.1);
    EXPECT_TRUE(near({5, 0, -3})) << Dump();
    // The end 0.2 m further, facing 180: a glide, then the player faces the message's way.
    ASSERT_TRUE(server.Send(realm::SceneMoves::MoveEnd(8003, {520, 0, -300}, 180)));
    ASSERT_TRUE(FramesUntil([&] { return wanderer.characterVo->direct() == 180.0f; })) << Dump();
    for (int i = 0; i < 5; ++i) Advance(0.1);
    EXPECT_TRUE(near({5.2f, 0, -3})) << Dump();
    const float yaw = host::RotationToHeading(wanderer.Trans().Rotation());
    EXPECT_LT(std::abs(std::remainder(yaw - 180.0f, 360.0f)), 0.01f) << yaw;
    host::NavMesh::SetActive(nullptr);
}

TEST(SceneHandshakeTest, TheMessagesItSpeaks) {
    using realm::SceneHandshake;
    EXPECT_EQ(SceneHandshake::Teleport(1001), (Bytes{0x52, 0x46, 0xE9, 0x07, 0x00, 0x00, 0x00}));
    EXPECT_EQ(SceneHandshake::MapReady(7001), (Bytes{0x53, 0x46, 0xD9, 0x36}));
    EXPECT_EQ(SceneHandshake::MapUid(55), (Bytes{0xD4, 0x49, 0x37}));
    SceneHandshake::Spawn monster = SceneHandshake::Make(8001, 1, 500, 500, 300001);
    // id, kind, x y z, speed 500, hp 100, max 100, state 0, the monsters' camp 2, facing 0, no
    // buffs, level 10, selectable; then the monster id and battle status 0.
    EXPECT_EQ(SceneHandshake::Record(monster),
              (Bytes{0xC1, 0x3E, 0x01, 0xF4, 0x03, 0x00, 0xF4, 0x03, 0xF4, 0x03, 0x64, 0x64,
                     0x00, 0x02, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x01, 0xE1, 0xA7, 0x12, 0x00}));
    // Anything else spawns in the players' camp 1 (the same head, an NPC of kind 2).
    Bytes npc = SceneHandshake::Record(SceneHandshake::Make(8001, 2, 500, 500, 300001));
    EXPECT_EQ(npc[2], 0x02);
    EXPECT_EQ(npc[13], 0x01);
    EXPECT_EQ(SceneHandshake::CreatureRemove({7, 7001, 9}),
              (Bytes{0x51, 0x46, 0x03, 0x00, 0x07, 0xD9, 0x36, 0x09}));
    const Bytes cut = SceneHandshake::Truncated({monster, monster}, 3);
    EXPECT_EQ(cut.size(), SceneHandshake::CreatureMini({monster, monster}).size() - 3);
    const Bytes mini = SceneHandshake::CreatureMini({monster, monster});
    EXPECT_EQ(Bytes(mini.begin(), mini.begin() + 4), (Bytes{0x50, 0x46, 0x02, 0x00}));
}

}  // namespace
