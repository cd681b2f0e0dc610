// A path into another scene over a real socket: the client asks the realm to teleport (18002), the
// realm orders that scene and runs the entry handshake again, and the hero walks on to its target
// once it stands in the new scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/bus/MessagerMgr.h"
#include "core/net/NetRoad.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "host/anim/ModelTemplate.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "realm/world/SceneHandshake.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/host/nav/TestMapFixture.h"
#include "tests/world/PathTables.h"
#include "tests/world/SceneFixture.h"
#include "tests/world/SceneRoad.h"
#include "ui/screen/UIRoot.h"
#include "world/SceneSeams.h"
#include "world/characters/Hero.h"
#include "world/effects/TweenEffectController.h"
#include "world/messages/SceneMessage.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldLayers.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class PathRoadTest : public SceneRoad {
protected:
    void SetUp() override {
        NetRoad::SetUp();
        WritePathTables(tables.folder);
        LoadTestMap(CLIENT_FIXTURE_DIR);
        host::NavMesh::SetActive(
            host::NavMesh::Build(host::Physics::CollectTriangles(1u << WorldLayers::NAV)));
        UIRoot::Build();
        TweenEffectController::CreateKept();
    }
    void TearDown() override {
        if (patch != 0) host::Physics::Remove(patch);
        NetRoad::TearDown();
        host::NavMesh::SetActive(nullptr);
        TestReset::All();
    }
    // The map object of the current scene, as the loading screen brings it in.
    host::GameObject& LoadedMapObject() { return *LoadedMap().GetGameObject().Parent(); }
    Hero* TheHero() {
        SceneController* controller = SceneController::instance();
        return controller ? controller->hero() : nullptr;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Advance(1.0 / 30);
    }
    // The role login up to the hero standing in the first scene, 1001; returns its map object.
    host::GameObject& EnterFirstScene() {
        const CommandManager::Registration decoders[] = {&Message::SceneMessage::RegisterDecoders,
                                                         &Message::SceneMessage::RegisterSpawnDecoders};
        ConnectToScenes(decoders);
        SendRoleLogin();
        EXPECT_TRUE(FramesUntil([] { return SceneController::curScenePo.has_value(); }))
            << "no scene ordered";
        host::GameObject& map = LoadedMapObject();
        EXPECT_TRUE(FramesUntil([&] { return TheHero() != nullptr; })) << "no hero";
        return map;
    }
    // The bar, the server's teleport into scene 1005 and the new map's entry handshake, up to the
    // entry steps; the hero of the new scene.
    Hero* ChangeTo1005(host::GameObject& oldMap) {
        Frames(35);  // the one-second bar
        if (!FramesUntil(
                [] { return SceneController::curScenePo && SceneController::curScenePo->id == 1005; })) {
            ADD_FAILURE() << "no scene change";
            return nullptr;
        }
        host::Engine::Destroy(oldMap);
        Frame();
        LoadedMapObject();
        if (!FramesUntil([&] { return TheHero() != nullptr; })) {
            ADD_FAILURE() << "no hero in the new scene";
            return nullptr;
        }
        MessagerMgr::getInstance().sendMessage(std::any(), "MAIN_UI_COMPLETE");
        Frames(3);  // the entry steps, 0.1 s later
        return TheHero();
    }
    // How many requests of the command the realm has read.
    static std::size_t Count(const std::vector<Bytes>& received, int command) {
        return static_cast<std::size_t>(std::count_if(
            received.begin(), received.end(),
            [command](const Bytes& b) { return b.size() >= 2 && (b[0] | (b[1] << 8)) == command; }));
    }
    std::size_t Heard(int command) const { return Count(server.Received(), command); }
    bool HearsMore(int command, std::size_t than) {
        return server.WaitUntil([&](const std::vector<Bytes>& got) { return Count(got, command) > than; },
                                kPatience);
    }
    // Frames until the request has ended, at most 20 s of game time.
    void UntilArrived() {
        for (int i = 0; i < 600 && SceneController::autoFindVo; ++i) Advance(1.0 / 30);
    }

    int patch = 0;
};

TEST_F(PathRoadTest, APathToAnotherSceneGoesThroughTheTeleportAndWalksOnAfterTheEntry) {
    const CommandManager::Registration decoders[] = {&Message::SceneMessage::RegisterDecoders,
                                                     &Message::SceneMessage::RegisterSpawnDecoders};
    ConnectToScenes(decoders);
    SendRoleLogin();
    ASSERT_TRUE(FramesUntil([] { return SceneController::curScenePo.has_value(); })) << "no scene ordered";
    host::GameObject* map = &LoadedMapObject();
    ASSERT_TRUE(FramesUntil([&] { return TheHero() != nullptr; })) << "no hero";
    ASSERT_EQ(SceneController::curScenePo->id, 1001);

    SceneController::autoFindRoad(4, 1005, 0, {5, 0, -5}, 0, 0, {}, "", false, 0, 0);
    ASSERT_TRUE(SceneController::autoFindVo);
    Frames(35);  // the one-second bar
    ASSERT_TRUE(FramesUntil([] {
        return SceneController::curScenePo && SceneController::curScenePo->id == 1005;
    })) << "no scene change";
    EXPECT_EQ(server.ReceivedWithId(18002), (std::vector<Bytes>{{0x52, 0x46, 0xED, 0x03, 0x00, 0x00}}));
    EXPECT_EQ(TheHero(), nullptr) << "the old scene is cleared";
    ASSERT_TRUE(SceneController::autoFindVo) << "the request survives the change";

    // The new map comes in; the handshake gives the hero again.
    host::Engine::Destroy(*map);
    Frame();
    map = &LoadedMapObject();
    ASSERT_TRUE(FramesUntil([&] { return TheHero() != nullptr; })) << "no hero in the new scene";
    EXPECT_EQ(server.ReceivedWithId(18003).size(), 2u);
    Hero& hero = *TheHero();
    MessagerMgr::getInstance().sendMessage(std::any(), "MAIN_UI_COMPLETE");
    Frames(3);  // the entry steps, 0.1 s later
    ASSERT_EQ(SceneController::instance()->delayDoActionRuns, 1);
    Frames(15);
    EXPECT_FALSE(hero.isMove) << "not before 0.6 s";
    Frames(5);
    EXPECT_TRUE(hero.isMove);
    for (int i = 0; i < 300 && SceneController::autoFindVo; ++i) Advance(1.0 / 30);
    EXPECT_FALSE(SceneController::autoFindVo) << "arrived";
    const glm::vec3 at = hero.Trans().Position();
    EXPECT_LE(std::hypot(at.x - 5, at.z + 5), 1.5f);
}

// A request resumed in a scene that does not place its NPC goes on with the origin as its target:
// the ground there is found and the hero walks to it, its walk reported to the server.
TEST_F(PathRoadTest, AResumedPathWhoseNpcTheNewSceneDoesNotPlaceWalksToTheOrigin) {
    // Ground over the test map's hole at the origin.
    patch = host::Physics::AddBox({0, -0.5f, 0}, {4, 1, 4}, WorldLayers::NAV);
    host::NavMesh::SetActive(host::NavMesh::Build(host::Physics::CollectTriangles(1u << WorldLayers::NAV)));
    NotificationCapture facade({"CHARACTER_FINDROAD_FINISHED"});
    DebugUtil::isDebug = true;
    host::GameObject& map = EnterFirstScene();
    ASSERT_EQ(SceneController::curScenePo->id, 1001);

    SceneController::autoFindRoad(2, 1005, 212000999, {0, 0, 0}, 0, 0, {}, "", false, 0, 0);
    ASSERT_TRUE(SceneController::autoFindVo);
    Hero* hero = ChangeTo1005(map);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(Logged("警告！！寻路没有在配怪表里找到角色 sceneId: 1005 monsterId: 212000999"));
    const std::size_t reports = Heard(ProtocolIn::CMD_MAP_MOVE_POS);
    Frames(15);
    EXPECT_FALSE(hero->isMove) << "not before 0.6 s";
    Frames(5);
    EXPECT_TRUE(hero->isMove);
    EXPECT_EQ(hero->targetPoint, glm::vec3(0, 0, 0));
    UntilArrived();
    EXPECT_FALSE(SceneController::autoFindVo) << "arrived";
    const glm::vec3 at = hero->Trans().Position();
    EXPECT_LE(std::hypot(at.x, at.z), 1.5f);
    EXPECT_EQ(facade.Heard().size(), 1u);
    EXPECT_TRUE(HearsMore(ProtocolIn::CMD_MAP_MOVE_POS, reports)) << "the walk is reported";
}

// The paths of a quest whose row jumps its paths are jumped, in the scene it is asked in and after
// a scene change, and the server hears the jumps; another quest's path walks round the hole.
TEST_F(PathRoadTest, AQuestThatJumpsItsPathsJumpsAcrossTheHoleHereAndAfterASceneChange) {
    constexpr std::int32_t kJumpingQuest = 3001, kWalkingQuest = 3002;
    seams.Set(SceneSeams::Instance().taskFlyWay,
              [](std::int32_t taskId) { return taskId == kJumpingQuest ? 1 : 0; });
    host::GameObject& map = EnterFirstScene();
    Hero& hero = *TheHero();
    const auto landed = [&] {
        for (int i = 0; i < 300 && hero.isJump(); ++i) Advance(1.0 / 30);
        return !hero.isJump();
    };
    const auto near = [&hero](glm::vec3 point, float reach) {
        const glm::vec3 at = hero.Trans().Position();
        return std::hypot(at.x - point.x, at.z - point.z) <= reach;
    };

    // From (1, 2.5) south, straight over the hole at the origin; a landing within 2.5 m arrives.
    SceneController::autoFindRoad(4, 1001, 0, {1, 0, -4.5f}, 0, kJumpingQuest, {}, "", false, 0, 0);
    EXPECT_TRUE(hero.isJumpFindRoad);
    UntilArrived();
    EXPECT_FALSE(SceneController::autoFindVo) << "arrived";
    EXPECT_TRUE(near({1, 0, -4.5f}, 2.5f));
    EXPECT_TRUE(HearsMore(ProtocolIn::CMD_MAP_JUMP, 0)) << "no jump reported";
    ASSERT_TRUE(landed());

    const std::size_t jumps = Heard(ProtocolIn::CMD_MAP_JUMP);
    SceneController::autoFindRoad(4, 1001, 0, {1, 0, 2.5f}, 0, kWalkingQuest, {}, "", false, 0, 0);
    EXPECT_FALSE(hero.isJumpFindRoad);
    UntilArrived();
    EXPECT_FALSE(SceneController::autoFindVo) << "arrived";
    EXPECT_TRUE(near({1, 0, 2.5f}, 1.5f));
    EXPECT_EQ(Heard(ProtocolIn::CMD_MAP_JUMP), jumps) << "the walk round the hole jumps nowhere";

    // Into scene 1005, where the path is jumped 0.6 s after the entry steps.
    SceneController::autoFindRoad(4, 1005, 0, {1, 0, -4.5f}, 0, kJumpingQuest, {}, "", false, 0, 0);
    Hero* entered = ChangeTo1005(map);
    ASSERT_NE(entered, nullptr);
    EXPECT_FALSE(entered->isJumpFindRoad);
    Frames(20);
    EXPECT_TRUE(entered->isJumpFindRoad);
    UntilArrived();
    EXPECT_FALSE(SceneController::autoFindVo) << "arrived";
    EXPECT_TRUE(HearsMore(ProtocolIn::CMD_MAP_JUMP, jumps)) << "no jump reported in the new scene";
}

}  // namespace
