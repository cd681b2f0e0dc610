// Entering the world over a real socket: the realm orders the test scene after the role login,
// the client reports the finished load, learns the hero's id, asks to be spawned and learns the
// map instance; a quality reload asks to be spawned again instead of reporting a new entry.

#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>
#include "assets/ResourcesMgr.h"
#include "base/singleton/TestReset.h"
#include "core/net/NetRoad.h"
#include "core/net/NotificationCapture.h"
#include "core/wire/ByteArray.h"
#include "host/anim/ModelTemplate.h"
#include "realm/SceneHandshake.h"
#include "tests/world/SceneFixture.h"
#include "world/SceneController.h"
#include "world/SceneMessage.h"
#include "world/WorldDump.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class SceneRoadTest : public NetRoad {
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
    SceneController& LoadedMap() {
        SceneFixture::CacheHeroModelInto();
        host::GameObject& map = host::GameObject::Create("10");
        SceneController& controller =
            host::GameObject::Create("SceneController", &map).AddComponent<SceneController>();
        Frame();
        // What the loading screen does once the map is in.
        ResourcesMgr::getInstance().loadStoryModelToCache();
        return controller;
    }

    SceneTables tables;
    realm::SceneHandshake handshake;
};

TEST_F(SceneRoadTest, TheHandshakeAfterTheRoleLogin) {
    StartServer();
    handshake.AttachTo(server);
    CommandManager::Registration decoders[] = {&Message::SceneMessage::RegisterDecoders,
                                               &Message::SceneMessage::RegisterSpawnDecoders};
    host::ModelTemplate::RegisterTemplateComponents();
    NotificationCapture facade({"ROLE_LOGIN_GAME_SERVER_SUCCESS"});
    CommandManager::Instance().init(decoders);
    Connect();

    ByteArray login = ByteArray::Create(1002);
    login.WriteLong(10001).WriteString("token");
    NetMgr::Instance().SendRequest(login);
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

TEST(SceneHandshakeTest, TheMessagesItSpeaks) {
    using realm::SceneHandshake;
    EXPECT_EQ(SceneHandshake::Teleport(1001), (Bytes{0x52, 0x46, 0xE9, 0x07, 0x00, 0x00, 0x00}));
    EXPECT_EQ(SceneHandshake::MapReady(7001), (Bytes{0x53, 0x46, 0xD9, 0x36}));
    EXPECT_EQ(SceneHandshake::MapUid(55), (Bytes{0xD4, 0x49, 0x37}));
    SceneHandshake::Spawn monster = SceneHandshake::Make(8001, 1, 500, 500, 300001);
    // id, kind, x y z, speed 500, hp 100, max 100, state 0, camp 1, facing 0, no buffs, level 10,
    // selectable; then the monster id and battle status 0.
    EXPECT_EQ(SceneHandshake::Record(monster),
              (Bytes{0xC1, 0x3E, 0x01, 0xF4, 0x03, 0x00, 0xF4, 0x03, 0xF4, 0x03, 0x64, 0x64,
                     0x00, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x01, 0xE1, 0xA7, 0x12, 0x00}));
    const Bytes mini = SceneHandshake::CreatureMini({monster, monster});
    EXPECT_EQ(Bytes(mini.begin(), mini.begin() + 4), (Bytes{0x50, 0x46, 0x02, 0x00}));
}

}  // namespace
