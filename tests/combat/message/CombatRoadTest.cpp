// The scripted fight over real sockets on 127.0.0.1: the client enters the test scene, another
// player's client (written from the bytes) casts and the realm plays the cast back to everyone, the
// hero's own requests are kept by the realm in order, and the boss fight runs until the hero's
// hits take the boss's last hit points.
// The client's combat dump shows the other player's cast replayed.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/singleton/TestReset.h"
#include "combat/bullet/BulletHelper.h"
#include "combat/config/AttackConfig.h"
#include "combat/control/RemoteCtrl.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/entity/EntitySeams.h"
#include "combat/message/BattleMessage.h"
#include "combat/message/BattleProxy.h"
#include "combat/message/CombatDump.h"
#include "combat/message/MessageStartup.h"
#include "combat/scene/ActBatBehavior.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NotificationCapture.h"
#include "core/net/ProtocolIn.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "realm/combat/CombatDesk.h"
#include "support/FileText.h"
#include "tests/realm/RawClient.h"
#include "tests/world/SceneRoad.h"
#include "world/WorldCombatSeams.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/messages/SceneMessage.h"
#include "world/scene/SceneController.h"

namespace {

using realm::Bytes;
using realm::CombatDesk;

constexpr std::int32_t kHero = realm::SceneHandshake::kHeroId;
constexpr std::int32_t kWanderer = 8003;

CharacterWrap* EntityOf(std::int32_t id) {
    SceneController* scene = SceneController::instance();
    Character* character = scene ? scene->getCharacter(id) : nullptr;
    return character ? dynamic_cast<CharacterWrap*>(character->characterWrap.Get()) : nullptr;
}

class CombatRoadTest : public SceneRoad {
protected:
    void SetUp() override {
        SceneRoad::SetUp();
        host::BundleWriter writer;
        const std::string fixtures = CLIENT_FIXTURE_DIR;
        for (const char* table : {"Scene.xml", "Transmit.xml"})
            writer.Add(std::string("Config/Normal/") + table,
                       test::ReadFile(fixtures + "/config/normal/" + table));
        writer.Add("Config/Normal/NewMonster.xml",
                   test::ReadFile(fixtures + "/resources/normal/NewMonster.xml"));
        writer.Add("Config/Normal/Buff.xml",
                   R"(<RECORDS><RECORD id="500103" name="眩晕" effect="5|1"/></RECORDS>)");
        std::string error;
        ASSERT_TRUE(writer.Write(tables.folder / StaticDataManager::kNormalBundle, error)) << error;
        host::BundleRegistry::Release(StaticDataManager::kNormalBundle, true);
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;

        // The base attack the other player casts, so that its cast has something to play, and
        // the boss's fire area, whose ballistic the server bullet flies.
        auto attacks = std::make_shared<AttackConfig>();
        for (const auto& [id, skill] : {std::pair{1, 10001}, std::pair{11, CombatDesk::kFireArea}}) {
            AttackData attack;
            attack.id = id;
            attack.skillId = skill;
            attack.ballistic.emplace_back();
            attacks->attacks.push_back(attack);
        }
        AttackConfig::SetCurrent(attacks);

        // Every character gets its battle entity as the factory builds it, and it plays the
        // server's commands once its model is in: combat fills the world's seams as it does when it
        // registers.
        InstallEntitySeams();
        InstallMessageSeams();
        // A combat scene component of an earlier test in this process leaves none behind.
        ActBatBehavior::ResetForTests();
        ActBatBehavior::InstallWorldSeams();

        // The wanderer wears the hero's model, which the test has ready, so that it loads.
        for (auto& other : handshake.others)
            if (other.id == kWanderer) other.model = kHeroModel;
        server.KeepSeveralClients(true);
    }
    void TearDown() override {
        NetRoad::TearDown();
        BattleProxy::inBattle = false;
        TestReset::All();
    }

    static constexpr std::int32_t kHeroModel = 1001;
    // The in-process client is the first connection; the raw one plays the wanderer.
    CombatDesk desk{[](realm::GameServer::PeerId peer) -> std::optional<std::int32_t> {
        return peer == 1 ? kHero : kWanderer;
    }};
    NotificationCapture heard{{"IN_BATTLE"}};
};

TEST_F(CombatRoadTest, TheFightRunsTheRequestsAreKeptAndAnotherPlayersCastIsReplayed) {
    const CommandManager::Registration decoders[] = {
        &Message::SceneMessage::RegisterDecoders, &Message::SceneMessage::RegisterSpawnDecoders,
        &Message::SceneMessage::RegisterMoveDecoders, &Message::BattleMessage::RegisterDecoders};
    ConnectToScenes(decoders);
    desk.AttachTo(server);
    SendRoleLogin();
    ASSERT_TRUE(FramesUntil([] { return SceneController::curScenePo.has_value(); }));
    SceneController& controller = LoadedMap();
    ASSERT_TRUE(FramesUntil([&] {
        CharacterWrap* wanderer = EntityOf(kWanderer);
        return controller.hero() != nullptr && wanderer != nullptr && wanderer->BatCtrl() != nullptr;
    })) << "the scene has no hero or the wanderer no battle entity";

    const std::size_t bullets = BulletHelper::AllBullets().size();
    // The wanderer's client casts the base attack at a point; everyone sees it cast.
    test::RawGameClient other(server.Port());
    ASSERT_TRUE(server.WaitForConnections(2, kPatience));
    other.Send(
        realm::Frame(test::Hex("E1 47  FF FF FF FF  11 27 00 00  C8 00 00 00  D4 FE FF FF"
                               "  C8 00 00 00  D4 FE FF FF")));
    // Played at once: the base attack's one ballistic flies as a client bullet.
    ASSERT_TRUE(FramesUntil([&] { return BulletHelper::AllBullets().size() == bullets + 1; }))
        << "the wanderer does not replay its cast";
    std::ostringstream dump;
    CombatDump::Write(dump);
    const std::string text = dump.str();
    EXPECT_NE(text.find("combat 8003: "), std::string::npos) << text;
    EXPECT_NE(text.find("combat: bullets " + std::to_string(bullets + 1) + ", "), std::string::npos) << text;

    // The hero's requests, in the order the realm keeps them.
    Message::BattleMessage::RequestAttack(CombatDesk::kBoss, 10001, 300, 300, 100, 250);
    Message::BattleMessage::RequestPetAttack(CombatDesk::kBoss, 20001, 300, 300, 0, 0);
    Message::BattleMessage::RequestStartChangeDir(0, 90, 180, 1);
    Message::BattleMessage::RequestEndChangeDir(90);
    Message::BattleMessage::RequestPosChangeDir(90);
    ByteArray battleMode(CombatDesk::kPkMode);
    battleMode.WriteInt(1);
    NetMgr::Instance().SendRequest(battleMode);
    ASSERT_TRUE(server.WaitUntil([this](const std::vector<Bytes>&) { return desk.RequestIds().size() >= 7; },
                                 kPatience));
    EXPECT_EQ(desk.RequestIds(), (std::vector<std::int32_t>{18401, 18401, 18421, 18407, 18408, 18409, 1110}));
    EXPECT_EQ(desk.Requests()[1].payload,
              test::Hex("E1 47  4B 1F 00 00  11 27 00 00  2C 01 00 00  2C 01 00 00"
                        "  64 00 00 00  FA 00 00 00"));
    EXPECT_EQ(desk.Requests()[0].peer, 2u);
    EXPECT_EQ(desk.Requests()[6].peer, 1u);

    // The fight against the boss standing in the scene, step by step, once the client's HUD is
    // ready; the realm's clock does not run here, so the test sends each step itself.
    ASSERT_TRUE(FramesUntil([&] { return controller.getCharacter(CombatDesk::kBoss) != nullptr; }));
    std::shared_ptr<CharacterVo> boss = controller.getCharacter(CombatDesk::kBoss)->characterVo;
    desk.FightWhenReady(true);
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV, {});
    ASSERT_TRUE(server.WaitUntil([this](const std::vector<Bytes>&) { return desk.Fighting(); }, kPatience));
    const std::vector<Bytes> fight = CombatDesk::Fight(kHero, 100, 250);
    ASSERT_EQ(fight.size(), 16u);
    std::size_t sent = 0;
    auto sendUpTo = [&](std::size_t end) {
        for (; sent < end; ++sent) ASSERT_TRUE(server.SendTo(1, fight[sent]));
    };
    BatController& hero = *EntityOf(kHero)->BatCtrl();
    sendUpTo(1);  // into battle
    ASSERT_TRUE(FramesUntil([&] { return BattleProxy::inBattle; }));
    EXPECT_EQ(heard.Heard().size(), 1u);
    sendUpTo(4);  // the warned smash, the hate line, the stun
    ASSERT_TRUE(FramesUntil([&] { return hero.CheckCurAbnormal(AbnormalType::notMove); })) << "no stun";
    EXPECT_TRUE(hero.CheckCurAbnormal(AbnormalType::notAttack | AbnormalType::notSpell));
    sendUpTo(9);  // knock-back, buff result, turn, and the stun ends
    ASSERT_TRUE(FramesUntil([&] { return !hero.CheckCurAbnormal(AbnormalType::notMove); }))
        << "still stunned";
    EXPECT_FALSE(hero.CheckCurAbnormal(AbnormalType::notAttack));
    sendUpTo(13);  // the damage area, the bullet spawned, moving and circling
    ASSERT_NE(ActBatBehavior::Instance(), nullptr);
    ASSERT_TRUE(FramesUntil([&] {
        return ActBatBehavior::Instance()->serverBullets.count(CombatDesk::kBullet) == 1;
    })) << "no server bullet";
    sendUpTo(16);  // the bullet's end and removal, the interrupt
    ASSERT_TRUE(FramesUntil([&] { return ActBatBehavior::Instance()->serverBullets.empty(); }));
    EXPECT_EQ(controller.getCharacter(CombatDesk::kBullet), nullptr);
    EXPECT_TRUE(BattleProxy::inBattle) << "the boss still stands";

    // The hero's hits take the boss's hit points to 0 (the first request above took 500); the
    // realm then tells of its death and takes the hero out of battle.
    for (int hp = CombatDesk::kBossHp - CombatDesk::kHeroDamage; hp > 0; hp -= CombatDesk::kHeroDamage)
        Message::BattleMessage::RequestAttack(CombatDesk::kBoss, 10001, 600, 600, 100, 250);
    ASSERT_TRUE(FramesUntil([&] { return boss->batHp == 0; }));
    EXPECT_EQ(boss->batHpMax, CombatDesk::kBossHp);
    ASSERT_TRUE(FramesUntil([&] { return !BattleProxy::inBattle; }));
    Character* dead = controller.getCharacter(CombatDesk::kBoss);
    EXPECT_TRUE(dead == nullptr || dead->fms->currentStatus() == CharacterStatusType::DIE);
    EXPECT_EQ(heard.Heard().size(), 1u) << "one entry into battle";
    EXPECT_FALSE(desk.Fighting());
}

}  // namespace
