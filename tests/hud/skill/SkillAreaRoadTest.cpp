// The skill area against the loopback realm: the slots arrive with the role login, a cast from a
// button reaches the realm, and the realm's skill-locking buff locks the buttons until it lifts.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "SkillAreaFixture.h"
#include "combat/message/BattleMessage.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/skills/SkillMessage.h"
#include "realm/combat/SkillDesk.h"
#include "realm/net/GameServer.h"
#include "realm/skills/SkillsDesk.h"
#include "role/RoleSeams.h"
#include "util/cd/GameCDMgr.h"
#include "world/SceneSeams.h"
#include "world/messages/SceneMessage.h"

namespace {

constexpr auto kPatience = std::chrono::seconds(10);

class SkillAreaRoadTest : public SkillAreaFixture {
protected:
    void SetUp() override {
        SkillAreaFixture::SetUp();
        seams.Set(RoleSeams::Instance().heroUid, [] { return std::optional<std::int32_t>(kHeroId); });
        SkillProxy::Current()->listSkills.reset();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        Message::SkillMessage::RegisterDecoders(CommandManager::Instance());
        Message::BattleMessage::RegisterDecoders(CommandManager::Instance());
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        Message::SceneMessage::RegisterDecoders(CommandManager::Instance());
        desk.AttachTo(server);
        skillsDesk.AttachTo(server);
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; })) << "no connect report";
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        SkillAreaFixture::TearDown();
    }
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    realm::GameServer server;
    realm::SkillDesk desk;
    realm::SkillsDesk skillsDesk{desk};
};

TEST_F(SkillAreaRoadTest, CastsReachTheRealmAndItsLockingBuffLocksTheButtons) {
    Bind();
    desk.ScriptLockBuff(kHeroId);
    NetMgr::Instance().SendRequest(ByteArray(realm::SkillDesk::kRoleLogin));
    ASSERT_TRUE(FramesUntil([] { return SkillProxy::Current()->getSkillIDByBehaviour(1) == 10101; }));
    // The redraw that the slots raised opened the buttons of the slots the level reaches.
    EXPECT_TRUE(Touch(1).IsEnabled());

    Press(Touch(1));
    DragTo(Touch(1), Anchor(Touch(1)) + glm::vec2(0, 40));
    Release(Touch(1));
    ASSERT_TRUE(FramesUntil([this] { return !desk.Casts().empty(); }));
    const realm::SkillDesk::Cast cast = desk.Casts().front();
    EXPECT_EQ(cast.command, realm::SkillDesk::kCast);
    EXPECT_EQ(cast.skill, 10101);
    EXPECT_EQ(cast.target, -1);
    // The hero stands at (1.5, -2.25); the drag aimed the point cast one metre ahead of it.
    EXPECT_EQ(cast.x, 150);
    EXPECT_EQ(cast.z, -125);

    // The buff that followed the cast locks the second button.
    ASSERT_TRUE(FramesUntil([] { return RoleInfoProxy::Current()->waslockSkill(); }));
    EXPECT_TRUE(Button(2).uiGray);
    EXPECT_FALSE(Touch(2).IsEnabled());
    EXPECT_FALSE(Button(3).uiGray);  // free to cast

    // A free-cast skill still casts, and the lift that follows opens the buttons again.
    Cast(3);
    ASSERT_TRUE(FramesUntil([] { return !RoleInfoProxy::Current()->waslockSkill(); }));
    EXPECT_FALSE(Button(2).uiGray);
    EXPECT_TRUE(Touch(2).IsEnabled());
    ASSERT_EQ(desk.Casts().size(), 2u);
    EXPECT_EQ(desk.Casts()[1].skill, 10103);
}

// The realm puts a skill into slot 2 (4002); the HUD's button 1 casts it; the realm's cool-down
// message (4005) then leaves the button less time to cool.
TEST_F(SkillAreaRoadTest, ASkillTheRealmSlotsIsCastAndItsCoolDownShortenedByTheRealm) {
    seams.Set(SceneSeams::Instance().updateSkillCD, [](std::int32_t skill, std::int32_t seconds) {
        SkillProxy::Current()->updateSkillCD(skill, seconds);
    });
    hero->GetGameObject().GetComponent<CharacterWrap>()->ActCtrl()->InitBindSkills(410003,
                                                                                   ActionID::jineng01);
    Bind();
    NetMgr::Instance().SendRequest(ByteArray(realm::SkillDesk::kRoleLogin));
    ASSERT_TRUE(FramesUntil([] { return SkillProxy::Current()->getSkillIDByBehaviour(1) == 10101; }));
    SkillProxy::Current()->InsertSkill(2, 410003);
    ASSERT_TRUE(FramesUntil([] { return SkillProxy::Current()->getSkillIDByBehaviour(1) == 410003; }));
    Cast(1);
    ASSERT_TRUE(FramesUntil([this] { return !desk.Casts().empty(); }));
    EXPECT_EQ(desk.Casts().back().command, realm::SkillDesk::kCast);
    EXPECT_EQ(desk.Casts().back().skill, 410003);
    const std::shared_ptr<GameCD> cd = GameCDMgr::getInstance().getGameCD(410003);
    ASSERT_TRUE(cd);
    EXPECT_FLOAT_EQ(cd->cd, 8);
    // 4005: skill 410003, 5000 ms taken off what is left.
    server.Send(realm::Payload(ProtocolOut::CMD_SKILL_CD_INFO, {0x93, 0x83, 0x19, 0x88, 0x27}));
    ASSERT_TRUE(FramesUntil([] {
        const std::shared_ptr<GameCD> now = GameCDMgr::getInstance().getGameCD(410003);
        return now && now->cd < 4;
    }));
    EXPECT_TRUE(SkillProxy::Current()->isSkillInCD());
    ASSERT_EQ(desk.Casts().size(), 1u);
    ASSERT_EQ(skillsDesk.Requests().size(), 1u);
    EXPECT_EQ(
        realm::Frame(skillsDesk.Requests()[0]),
        (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0x08, 0x52, 0x02, 0x00, 0x00, 0x00, 0x93, 0x41, 0x06, 0x00}));
}

}  // namespace
