// Gathering a server object against the loopback realm over a real socket: the realm takes the
// object away and brings it back, answers a dig, and scripts a treasure point and a monster's
// death with its drop.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/wire/ByteArray.h"
#include "realm/world/GatherDesk.h"
#include "realm/world/SceneHandshake.h"
#include "tests/world/gather/GatherFixture.h"
#include "ui/operation/GeneralOperationBox.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneController.h"
#include "world/messages/SceneMessage.h"

namespace {

using namespace gather;
using namespace std::chrono_literals;

class RealmGatherTest : public GatherFixture {
protected:
    RealmGatherTest() : desk(handshake) {
        desk.AttachTo(loopback.server);
        const CommandManager::Registration decoders[] = {&Message::SceneMessage::RegisterDecoders,
                                                         &Message::SceneMessage::RegisterSpawnDecoders,
                                                         &Message::SceneMessage::RegisterMoveDecoders};
        CommandManager::Instance().init(decoders);
    }

    // Frames until the condition holds, for at most ten seconds of real time.
    template <class Done>
    bool Until(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame(1.0 / 30);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    // The realm's own gather object, as its spawn message would bring it.
    void AddServerObject() { Spawn(8005, RoleType::CHEST, kBox, {2, 0, 2.5f}); }

    realm::SceneHandshake handshake;
    realm::GatherDesk desk;
};

TEST_F(RealmGatherTest, AGatheredServerObjectGoesAndComesBack) {
    desk.SetRespawnAfter(0ms);
    Enter();
    AddServerObject();
    ASSERT_NE(controller->getCharacter(8005), nullptr);
    controller->startGather(Request(3, kBox, 8005, 0));
    ASSERT_TRUE(Until([&] { return controller->getCharacter(8005) == nullptr; })) << "18001 took it away";
    // The next request after the wait brings it back.
    Sent();
    ASSERT_TRUE(Until([&] { return controller->getCharacter(8005) != nullptr; })) << "18000 brought it back";
    EXPECT_EQ(controller->getCharacter(8005)->characterVo->type, RoleType::CHEST);
}

TEST_F(RealmGatherTest, OnlyTheRealmsOwnObjectsAreTakenAway) {
    desk.SetRespawnAfter(1h);
    Enter();
    Spawn(8105, RoleType::CHEST, kBox, {});
    AddServerObject();
    controller->startGather(Request(3, kBox, 8105, 0));
    controller->startGather(Request(3, kBox, 8005, 0));
    // The answers come in order: once 8005 has gone, an answer for 8105 would have come first.
    ASSERT_TRUE(Until([&] { return controller->getCharacter(8005) == nullptr; }));
    EXPECT_NE(controller->getCharacter(8105), nullptr);
    // Not back before its time.
    Sent();
    Frames(10);
    EXPECT_EQ(controller->getCharacter(8005), nullptr);
}

TEST_F(RealmGatherTest, TheScriptedTreasureIsDugForAndTheDigAnswered) {
    desk.SetScript({realm::GatherDesk::Treasure{1001, 2, 0, 2.5f}, std::nullopt});
    Enter();
    // As after the spawn-me request: 9100 walks the hero to the point, where it digs at once.
    NetMgr::Instance().SendRequest(ByteArray(realm::SceneHandshake::kTeleportMe));
    ASSERT_TRUE(Until([] { return GeneralOperationBox::IsRunning(); })) << "the digging bar";
    Frames(45);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x8D, 0x23}})) << "9101 when the bar ends";
}

TEST_F(RealmGatherTest, AScriptedDungeonKillDropsItsPieces) {
    desk.SetScript({std::nullopt, realm::GatherDesk::Kill{8600, 7001, "100002|1000"}});
    Enter();
    SceneController::isInDungeon = true;
    Spawn(8600, RoleType::MONSTER, kStake, {3, 0, 3});
    ASSERT_NE(controller->getCharacter(8600), nullptr);
    NetMgr::Instance().SendRequest(ByteArray(realm::SceneHandshake::kTeleportMe));
    ASSERT_TRUE(Until([&] { return controller->getCharacter(91004) != nullptr; })) << "18302, then 18301";
    EXPECT_EQ(controller->getCharacter(91000)->characterVo->name(), "200铜钱");
    EXPECT_EQ(controller->getCharacter(91005), nullptr);
}

}  // namespace
