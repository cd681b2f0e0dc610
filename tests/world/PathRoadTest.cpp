// A path into another scene over a real socket: the client asks the realm to teleport (18002), the
// realm orders that scene and runs the entry handshake again, and the hero walks on to its target
// once it stands in the new scene.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/ResourcesMgr.h"
#include "base/singleton/TestReset.h"
#include "core/bus/MessagerMgr.h"
#include "core/net/NetRoad.h"
#include "core/wire/ByteArray.h"
#include "host/anim/ModelTemplate.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "realm/world/SceneHandshake.h"
#include "tests/host/nav/TestMapFixture.h"
#include "tests/world/PathTables.h"
#include "tests/world/SceneFixture.h"
#include "tests/world/SceneRoad.h"
#include "ui/screen/UIRoot.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"
#include "world/messages/SceneMessage.h"
#include "world/effects/TweenEffectController.h"
#include "world/scene/WorldLayers.h"
#include "world/WorldSources.h"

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
        seams.Set(WorldSources::Instance().heroUid, [] { return SceneController::curUid; });
    }
    void TearDown() override {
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

}  // namespace
