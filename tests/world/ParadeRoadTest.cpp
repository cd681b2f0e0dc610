// The wedding parade over a real socket: the realm spawns its cars and flower girls after the
// hero, sets each moving (18200) and later removes them all (18001); the client builds a parade
// car for each, moves it, and on the removal gives camera and taps back to the hero.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/singleton/TestReset.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetRoad.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "realm/world/SceneHandshake.h"
#include "support/FileText.h"
#include "tests/world/SceneRoad.h"
#include "world/NpcSeams.h"
#include "world/SceneSeams.h"
#include "world/characters/Hero.h"
#include "world/characters/WeddingCar.h"
#include "world/messages/SceneMessage.h"
#include "world/scene/SceneController.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Fixture that gives the client the same monster rows the realm spawns its parade from and records
// each camera target handed over, so a test can see when the camera changes hands and to whom.
class ParadeRoadTest : public SceneRoad {
protected:
    // The scene rows and the realm's own monster rows (the parade's among them) in the bundle.
    void SetUp() override {
        SceneRoad::SetUp();
        host::BundleWriter writer;
        const std::string fixtures = CLIENT_FIXTURE_DIR;
        for (const char* table : {"Scene.xml", "Transmit.xml"})
            writer.Add(std::string("Config/Normal/") + table,
                       test::ReadFile(fixtures + "/config/normal/" + table));
        writer.Add("Config/Normal/NewMonster.xml",
                   test::ReadFile(fixtures + "/resources/normal/NewMonster.xml"));
        std::string error;
        ASSERT_TRUE(writer.Write(tables.folder / StaticDataManager::kNormalBundle, error)) << error;
        // The bundle must be released before loading, so that the registry reads the file just
        // written and not the content it already holds.
        host::BundleRegistry::Release(StaticDataManager::kNormalBundle, true);
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
        seams.Set(NpcSeams::Instance().setCameraTarget,
                  [this](host::GameObject* target) { cameraTargets.push_back(target); });
    }
    void TearDown() override {
        // The connection goes down first, while the singletons its handlers use still exist; only
        // then are they reset.
        NetRoad::TearDown();
        TestReset::All();
    }

    // The parade's cars have consecutive ids from kFirstParadeId. Gives null without a controller,
    // for an id not in the scene or for a character of another class, so it can be polled before
    // the cars spawn and after they leave.
    WeddingCar* Car(int index) const {
        SceneController* controller = SceneController::instance();
        return controller ? dynamic_cast<WeddingCar*>(
                                controller->getCharacter(realm::SceneHandshake::kFirstParadeId + index))
                          : nullptr;
    }

    std::vector<host::GameObject*> cameraTargets;
};

TEST_F(ParadeRoadTest, TheParadeRollsForASpectatorAndItsEndGivesTheCameraBack) {
    // Not one of the wedding couple, so the hero is a spectator.
    seams.Set(SceneSeams::Instance().isMarryMajorCharacter, [] { return false; });
    realm::SceneHandshake::Script script;
    script.parade = true;
    // Set before the client connects, since the realm plays the script during the entry handshake.
    handshake.SetScript(script);
    const CommandManager::Registration decoders[] = {&Message::SceneMessage::RegisterDecoders,
                                                     &Message::SceneMessage::RegisterSpawnDecoders,
                                                     &Message::SceneMessage::RegisterMoveDecoders};
    ConnectToScenes(decoders);
    SendRoleLogin();
    ASSERT_TRUE(FramesUntil([] { return SceneController::curScenePo.has_value(); }));
    SceneController& controller = LoadedMap();
    ASSERT_TRUE(FramesUntil([&] {
        // Cars arrive and start over several frames, so each is checked for null before its flags
        // are read. The hero is awaited as well because the end of the test reads its object.
        for (int i = 0; i < realm::SceneHandshake::kParadeSize; ++i) {
            if (!Car(i) || !Car(i)->isInit || !Car(i)->isMove) return false;
        }
        return controller.hero() != nullptr;
    })) << "the parade does not roll";
    EXPECT_EQ(Car(0)->monsterPo.id, 201003911);
    EXPECT_TRUE(Car(0)->isFocus);
    EXPECT_FALSE(Car(0)->follow) << "a spectator does not follow";
    EXPECT_FALSE(Car(11)->isFocus);
    EXPECT_TRUE(cameraTargets.empty());

    // The end: one removal of all twelve, its bytes pinned.
    const Bytes end = realm::SceneHandshake::ParadeEnd();
    // Two bytes of command, two of count, then two for each of the twelve ids: 28 in all.
    ASSERT_EQ(end.size(), 4u + 12 * 2);
    // Little-endian: 0x4651 is 18001, 0x000C is 12, and the ids run from 0x42B5 (17077) to 0x42C0
    // (17088), which is 17077 + 11.
    EXPECT_EQ(Bytes(end.begin(), end.begin() + 8), (Bytes{0x51, 0x46, 0x0C, 0x00, 0xB5, 0x42, 0xB6, 0x42}));
    EXPECT_EQ(Bytes(end.end() - 2, end.end()), (Bytes{0xC0, 0x42}));
    // Turned off by hand so that the true expected below can only come from the parade's end.
    controller.rayIsMove = false;
    ASSERT_TRUE(server.Send(end));
    ASSERT_TRUE(FramesUntil([&] {
        for (int i = 0; i < realm::SceneHandshake::kParadeSize; ++i)
            if (Car(i)) return false;
        return true;
    }));
    Frame();
    EXPECT_TRUE(controller.rayIsMove);
    ASSERT_FALSE(cameraTargets.empty());
    // Only the last target counts; the hero's object must be the one the camera is left with.
    EXPECT_EQ(cameraTargets.back(), &controller.hero()->GetGameObject());
}

}  // namespace
