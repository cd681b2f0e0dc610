// The hero control commands as the HUD raises them: the battle-mode request and its cool-down, the
// automatic-battle toggle's guard, the joystick's steering reports, the jump and ride buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/control/AutoBattleController.h"
#include "combat/control/LocalCtrl.h"
#include "combat/control/RoleCommand.h"
#include "combat/control/RoleControlProxy.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Proxy.h"
#include "host/scene/Heading.h"
#include "tests/world/HeroFixture.h"
#include "ui/preview/TeamLeaveState.h"
#include "ui/tips/PopTips.h"
#include "util/cd/GameCDMgr.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"
#include "world/effects/TweenEffectController.h"

namespace {

using NC = NotificationConstant;

// The team model as far as the commands touch it: the player's activity in the current window.
class TeamStub : public host::Proxy, public TeamLeaveState {
public:
    // Registers under the name "TeamProxy"; the fixture hands the stub to the facade like a real
    // proxy.
    TeamStub() : host::Proxy("TeamProxy") {}
    // The answer is fixed at yes, so the activity mark BlSelfOperateIn15sec is tested for a player
    // who has a team.
    bool HasMyTeam() const override { return true; }
    void RequestTeamRoleLeaveStateSetting(int) override {}
};

// Counts the HUD's redraws of its automatic-battle button.
class ButtonEar : public host::Mediator {
public:
    // The count belongs to the fixture and is held by reference, so a test can still read it after
    // the facade has taken over the mediator.
    explicit ButtonEar(int& heard) : host::Mediator("ButtonEar"), heard_(heard) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {NC::ROLE_CONTROL_AUTO_ATTACK_SEND_BACK};
    }
    // One notification is subscribed to, so a call here is a redraw and the name needs no check.
    void HandleNotification(const host::Notification&) override { ++heard_; }

private:
    int& heard_;
};

// Drives RoleCommand through the facade as the HUD would: a test sends a notification with Notify,
// lets time pass with Frame, then looks at the tips, the joystick model, the hero or the requests
// that reached the loopback server.
class RoleCommandTest : public HeroFixture {
protected:
    void SetUp() override {
        // The base set-up comes first; the registrations below add to what it prepares.
        HeroFixture::SetUp();
        RoleCommand::InstallWorldSeams();
        TweenEffectController::CreateKept();
        facade.RegisterProxy(std::make_unique<RoleControlProxy>());
        auto team = std::make_unique<TeamStub>();
        // The plain pointer is taken before the move, because the unique_ptr is empty once the
        // facade owns the stub.
        this->team = team.get();
        facade.RegisterProxy(std::move(team));
        // A notification reaches RoleCommand only under a name registered here, so a test that
        // sends a new one must add it to this list.
        for (const char* name : {NC::ROLE_CONTROL_JUMP, NC::ROLE_CONTROL_MOVE_START, NC::ROLE_CONTROL_MOVE_IN,
                                 NC::ROLE_CONTROL_MOVE_END, NC::ROLE_CONTROL_RIDE_HORSE,
                                 NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE, NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE1,
                                 NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE0, NC::ROLE_CONTROL_START_AUTO_ATTACK,
                                 NC::ROLE_CONTROL_STOP_AUTO_ATTACK, NC::ROLE_CONTROL_PAUSE_AUTO_ATTACK,
                                 NC::ROLE_CONTROL_RESUME_AUTO_ATTACK, NC::ROLE_CHANGE_BATTLE_MODE_SEND,
                                 NC::ROLE_BUFF_ADD, NC::ROLE_BUFF_DEL, NC::EVENT_UPDATE_SKILLSEAT})
            facade.RegisterCommand<RoleCommand>(name);
        facade.RegisterMediator(std::make_unique<ButtonEar>(redraws));
        // The waiting tips are static and outlive a fixture. They are cleared here and again in
        // TearDown, so no test counts the tips of another.
        PopTips::ResetForTests();
    }
    void TearDown() override {
        PopTips::ResetForTests();
        HeroFixture::TearDown();
    }

    // The hero of the scene controller, as the world's entry makes it.
    Hero& SceneHero(glm::vec3 at, float facing) {
        Hero& hero = MakeHero(at, facing);
        controller->setHero(&hero);
        return hero;
    }
    RoleControlProxy& Joystick() { return *RoleControlProxy::Current(); }
    // The body is optional because some commands read its absence: ROLE_CONTROL_SWITCH_AUTO_BATTLE
    // without a body toggles, with a bool it sets that state.
    void Notify(const char* name, std::any body = {}) { facade.SendNotification(name, std::move(body)); }

    // Reads the waiting tips without removing them, so within a test the list grows until
    // ResetForTests. An unchanged size after a command means it raised no tip.
    std::vector<std::string> Tips() const {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    // The requests these tests look at, in the order sent, until now.
    std::vector<realm::Bytes> Sent() {
        // The marker ends the wait, so an empty result means nothing was sent rather than not yet
        // arrived. What is returned is used up: a second call gives only later requests.
        return loopback.UntilMarker([](std::int32_t id) { return id == 1110 || RealmReports::IsReport(id); });
    }
    // Drains the requests like Sent, so a test that needs the ids twice must keep the returned
    // vector.
    std::vector<std::int32_t> SentIds() {
        std::vector<std::int32_t> ids;
        for (const auto& payload : Sent()) ids.push_back(RealmReports::IdOf(payload));
        return ids;
    }

    // The hero with its battle entity, its model loaded.
    LocalCtrl& Fighter() {
        Hero& hero = SceneHero({1, 0, -6}, 0);
        hero.IsLoadOk = true;
        Frame(0.1);
        CharacterWrap& wrap = hero.GetGameObject().AddComponent<CharacterWrap>(hero, -1);
        // The hero's handle is set before Init, so the battle entity can already be found through
        // the hero while it initialises.
        hero.characterWrap = host::Handle<host::Component>(&wrap);
        wrap.Init(true, false);
        return *wrap.BatCtrl()->localCtrl();
    }
    // Tells whether the automatic battle is running now, which is not the same as isAutoBattle,
    // the player's setting. The joystick can halt the first while the second is on. The controller
    // pointer is checked first as it may be null.
    bool Fighting(const LocalCtrl& local) const {
        return local.autoBattleCtrl() && local.autoBattleCtrl()->Enabled();
    }

    // Not owned: the facade holds the stub, so the pointer is good only while the proxy stays
    // registered.
    TeamStub* team = nullptr;
    int redraws = 0;
};

TEST_F(RoleCommandTest, BattleModeIsAskedAtOnceEvenWithinTheCoolDownPeaceModeWaitsForIt) {
    Hero& hero = SceneHero({1, 0, -6}, 0);
    // The request carries the mode to change to: from pkMode 0 it asks for 1, from 1 it asks for
    // 0.
    hero.characterVo->pkMode = 0;
    Notify(NC::ROLE_CHANGE_BATTLE_MODE_SEND);
    Notify(NC::ROLE_CHANGE_BATTLE_MODE_SEND);
    // 1110 with 1 twice: peace to battle is never held back, and restarts the 7 s.
    const realm::Bytes battle{0x56, 0x04, 0x01, 0x00, 0x00, 0x00};
    // 1110 is 0x0456, sent low byte first as 56 04, followed by the mode as four bytes. Both
    // presses ask for 1, since a request alone does not change pkMode.
    EXPECT_EQ(Sent(), (std::vector<realm::Bytes>{battle, battle}));
    EXPECT_TRUE(Tips().empty());

    // The test plays the server's answer by setting the mode itself, so the next press asks for
    // peace.
    hero.characterVo->pkMode = 1;
    // 2.5 s of the 7 s have passed; the 4.5 s left are shown as 5 in the tip.
    Frame(2.5);
    Notify(NC::ROLE_CHANGE_BATTLE_MODE_SEND);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"5秒后才可以切换和平模式"}));
    EXPECT_TRUE(Sent().empty());

    // With the cool-down removed, the same press that was just refused goes out at once, so
    // nothing but the cool-down held it back.
    GameCDMgr::getInstance().removeCD(GameCDMgr::pkmodeCD, false);
    Notify(NC::ROLE_CHANGE_BATTLE_MODE_SEND);
    EXPECT_EQ(Sent(), (std::vector<realm::Bytes>{{0x56, 0x04, 0x00, 0x00, 0x00, 0x00}}));
}

TEST_F(RoleCommandTest, TheBattleModeRequestIsPinnedOnTheWire) {
    SceneHero({1, 0, -6}, 0);
    Notify(NC::ROLE_CHANGE_BATTLE_MODE_SEND);
    // Called for its wait alone: once the marker has arrived, the request sent before it is in the
    // server's stream too.
    loopback.ReportsUntilMarker();
    const realm::Bytes stream = loopback.server.ReceivedStream();
    // The frame is a four-byte length, high byte first, then the payload, low byte first: 00 00 00
    // 06 announces the six bytes of id and mode.
    const realm::Bytes frame{0x00, 0x00, 0x00, 0x06, 0x56, 0x04, 0x01, 0x00, 0x00, 0x00};
    // The marker follows in the same stream, so only the front is compared. The size is asserted
    // first because the iterators below would otherwise run past the end.
    ASSERT_GE(stream.size(), frame.size());
    EXPECT_EQ(realm::Bytes(stream.begin(), stream.begin() + static_cast<long>(frame.size())), frame);
}

TEST_F(RoleCommandTest, TheAutomaticBattleToggleIsGuardedForASecondTheExplicitFormsAreNot) {
    SceneHero({1, 0, -6}, 0);
    Notify(NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE0);
    EXPECT_TRUE(Tips().empty());
    Notify(NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE0);
    Notify(NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"自动切换过于频繁", "自动切换过于频繁"}));
    // The body form and the delayed switch-on neither wait for the guard nor restart it.
    Notify(NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE, true);
    Notify(NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE1);
    EXPECT_EQ(Tips().size(), 2u);
    // 1.1 s is past the guard's second, so this toggle is accepted and the count of tips stays at
    // two.
    Frame(1.1);
    Notify(NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE0);
    EXPECT_EQ(Tips().size(), 2u);
}

TEST_F(RoleCommandTest, TheToggleAppliesAfterHalfASecondAndTheHudRedrawsItsButton) {
    LocalCtrl& local = Fighter();
    Notify(NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE);
    // 0.4 s falls short of the half second and 0.2 s more passes it, which puts the change between
    // the two checks.
    Frame(0.4);
    EXPECT_FALSE(local.isAutoBattle());
    Frame(0.2);
    EXPECT_TRUE(local.isAutoBattle());
    EXPECT_TRUE(Fighting(local));
    EXPECT_EQ(redraws, 1);
    // After the guard's second the toggle switches it off again, at once for the HUD's own button.
    Frame(0.5);
    // 1.1 s after the first toggle, so the guard has run out and the press is not refused.
    Notify(NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE0);
    Frame(0.1);
    EXPECT_FALSE(local.isAutoBattle());
    EXPECT_FALSE(Fighting(local));
    EXPECT_EQ(redraws, 2);
}

TEST_F(RoleCommandTest, TheAutomaticBattleYieldsToTheJoystickAndReturnsASecondAfterTheRelease) {
    LocalCtrl& local = Fighter();
    Notify(NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE, true);
    // Covers the half-second delay of the switch-on; the rest of the test needs a battle that is
    // really running.
    Frame(0.6);
    ASSERT_TRUE(Fighting(local));
    // The HUD's press and release of the joystick.
    Notify(NC::ROLE_CONTROL_STOP_AUTO_ATTACK, std::string("manual"));
    Notify(NC::ROLE_CONTROL_MOVE_START);
    EXPECT_FALSE(Fighting(local));
    Notify(NC::ROLE_CONTROL_MOVE_IN, glm::vec2(-1, 0));
    Frame(0.3);
    Notify(NC::ROLE_CONTROL_MOVE_END);
    Notify(NC::ROLE_CONTROL_PAUSE_AUTO_ATTACK);
    // Nine frames make 0.9 s since the release, still too early; the 0.15 s after them bring it to
    // 1.05 s, just past the second.
    for (int i = 0; i < 9; ++i) Frame(0.1);
    EXPECT_FALSE(Fighting(local));
    Frame(0.15);
    EXPECT_TRUE(Fighting(local));
    // The setting is still on, which is why the battle could return without another switch-on.
    EXPECT_TRUE(local.isAutoBattle());
}

TEST_F(RoleCommandTest, ASceneWithoutAutomaticBattleRefusesOnlyTheSwitchOn) {
    SceneHero({1, 0, -6}, 0);
    ScenePo scene;
    scene.funtionClose = 16;
    SceneController::curScenePo = scene;
    Notify(NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE, false);
    EXPECT_TRUE(Tips().empty());
    // Both ways of switching on are refused with the scene's tip. They come back to back, yet
    // neither gives the tip about toggling too often.
    Notify(NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE, true);
    Notify(NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE1);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"当前场景不允许挂机！", "当前场景不允许挂机！"}));
}

TEST_F(RoleCommandTest, SteeringReportsAtMostEveryFifthOfASecondUnlessTheHeadingTurnsFar) {
    Hero& hero = SceneHero({1, 0, -6}, 0);
    Frame(1);
    Notify(NC::ROLE_CONTROL_MOVE_START);
    EXPECT_TRUE(Joystick().isJoyStick);
    // The offset points the way the hero goes, mirrored: (-1, 0) heads along +x (90°).
    Notify(NC::ROLE_CONTROL_MOVE_IN, glm::vec2(-1, 0));
    // Mirrored, the offset (-1, 0) becomes (1, 0), a heading of 90. The steering point lies 2 m
    // ahead of the hero: from x = 1 to x = 3, with z unchanged at -6.
    EXPECT_DOUBLE_EQ(Joystick().touchDegree, 90);
    EXPECT_NEAR(Joystick().moveVec.x, 3, 0.01);
    EXPECT_NEAR(Joystick().moveVec.z, -6, 0.01);
    EXPECT_NEAR(glm::length(hero.moveDirect - glm::vec3(1, 0, 0)), 0, 1e-4);
    EXPECT_FLOAT_EQ(hero.characterVo->direct(), 90);
    // Within 0.2 s: a turn of 20° is not reported, one of 45° is.
    Frame(0.05);
    Notify(NC::ROLE_CONTROL_MOVE_IN, glm::vec2(-1, 0.364f));
    // The mirrored offset is (1, -0.364), 20° beyond +x, hence 110.
    EXPECT_DOUBLE_EQ(Joystick().touchDegree, 110);
    Frame(0.05);
    Notify(NC::ROLE_CONTROL_MOVE_IN, glm::vec2(-1, -0.5f));
    // The mirrored offset (1, 0.5) heads at 63.4°, kept as the whole number 63, which is 47° away
    // from the 110 before it.
    EXPECT_DOUBLE_EQ(Joystick().touchDegree, 63);
    // The heading stays the same here; the 0.25 s alone let the third report out.
    Frame(0.25);
    Notify(NC::ROLE_CONTROL_MOVE_IN, glm::vec2(-1, -0.5f));
    const std::vector<realm::Bytes> sent = Sent();
    std::vector<std::int32_t> ids;
    for (const auto& payload : sent) ids.push_back(RealmReports::IdOf(payload));
    // Four moves give three reports, the 20° turn being the one left out. An assert, because
    // sent[0] is read next.
    ASSERT_EQ(ids, (std::vector<std::int32_t>{18200, 18200, 18200}));
    // The first report heads for the steering point on the ground, 2 m along +x.
    const MoveStart first = ReadMoveStart(sent[0]);
    // Positions travel in centimetres: x = 3 m is 300 and z = -6 m is -600.
    EXPECT_EQ(first.tx, 300);
    EXPECT_EQ(first.tz, -600);
    EXPECT_FLOAT_EQ(first.direct, 90);
}

TEST_F(RoleCommandTest, ReleasingStopsTheHeroOnlyAfterAPress) {
    Hero& hero = SceneHero({1, 0, -6}, 0);
    Frame(1);
    // Set by hand without a press: the release must clear both values even though it has no
    // movement to stop and reports nothing.
    Joystick().touchDegree = 45;
    Joystick()._lastPositionTime = 3;
    Notify(NC::ROLE_CONTROL_MOVE_END);
    EXPECT_EQ(Joystick().touchDegree, 0);
    EXPECT_EQ(Joystick()._lastPositionTime, 0);
    EXPECT_TRUE(SentIds().empty());

    Notify(NC::ROLE_CONTROL_MOVE_START);
    Notify(NC::ROLE_CONTROL_MOVE_IN, glm::vec2(-1, 0));
    Frame(0.1);
    Notify(NC::ROLE_CONTROL_MOVE_END);
    EXPECT_FALSE(Joystick().isJoyStick);
    EXPECT_FALSE(hero.isMove);
    // The steering sends 18200 and the release 18201.
    EXPECT_EQ(SentIds(), (std::vector<std::int32_t>{18200, 18201}));
    EXPECT_TRUE(team->BlSelfOperateIn15sec);
}

TEST_F(RoleCommandTest, AJumpPressWithinAFifthOfASecondOnlyDismounts) {
    Hero& hero = SceneHero({1, 0, -6}, 0);
    Frame(1);
    Joystick().touchDegree = 30;
    Notify(NC::ROLE_CONTROL_JUMP);
    // The jump also clears the joystick's heading, set to 30 above.
    EXPECT_EQ(hero.jumpNum, 1);
    EXPECT_EQ(Joystick().touchDegree, 0);
    Frame(0.1);
    Notify(NC::ROLE_CONTROL_JUMP);
    EXPECT_EQ(hero.jumpNum, 1);
    const std::vector<std::int32_t> ids = SentIds();
    // Both presses send 18304, though the second, 0.1 s later, adds no jump. The ids are counted
    // rather than compared as a list, so other reports of the jump do not matter.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 18304), 2);
}

TEST_F(RoleCommandTest, TheRideButtonNamesWhatForbidsIt) {
    struct Case {
        const char* what;
        std::int32_t functionClose;
        bool camouflage;
        int jumpNum;
        const char* tip;
    };
    // Each row sets up one obstacle. The last has a functionClose value as well but still gets the
    // tip for being in the air, so a non-zero value does not by itself close riding.
    const Case cases[] = {
        {"riding closed by the scene", 2 | 16, false, 0, "当前场景不可骑乘"},
        {"disguised", 0, true, 0, "伪装状态不能执行此操作"},
        {"in the air", 1, false, 1, "当前状态下此功能暂不可用"},
    };
    Hero& hero = SceneHero({1, 0, -6}, 0);
    for (const Case& c : cases) {
        // Clears the tip of the row before, so the comparison sees this row's tip alone.
        PopTips::ResetForTests();
        ScenePo scene;
        scene.funtionClose = c.functionClose;
        SceneController::curScenePo = scene;
        hero.isCamouflageState = c.camouflage;
        hero.jumpNum = c.jumpNum;
        Notify(NC::ROLE_CONTROL_RIDE_HORSE);
        EXPECT_EQ(Tips(), (std::vector<std::string>{c.tip})) << c.what;
    }
    EXPECT_TRUE(SentIds().empty());
}

TEST_F(RoleCommandTest, OnlyTheNamedCommandsEndTheContinuousMove) {
    SceneHero({1, 0, -6}, 0);
    GameCDMgr& cds = GameCDMgr::getInstance();
    // No frame runs in this test, so the 30 s cannot elapse: if the timer is gone, a command has
    // removed it.
    cds.startCDTimer(GameCDMgr::moveToTransformCD, 30, 1);
    for (const char* keeps :
         {NC::ROLE_CONTROL_MOVE_IN, NC::ROLE_CONTROL_MOVE_END, NC::ROLE_CONTROL_RESUME_AUTO_ATTACK,
          NC::EVENT_UPDATE_SKILLSEAT, NC::ROLE_BUFF_ADD, NC::ROLE_BUFF_DEL})
        Notify(keeps);
    EXPECT_TRUE(cds.checkGameCD(GameCDMgr::moveToTransformCD));
    Notify(NC::ROLE_CONTROL_STOP_AUTO_ATTACK, std::string("manual"));
    EXPECT_FALSE(cds.checkGameCD(GameCDMgr::moveToTransformCD));
}

TEST_F(RoleCommandTest, TheJoystickModelForgetsEverythingAtLogout) {
    // The same reference is read after the reset, so the proxy must be cleared in place and not
    // replaced.
    RoleControlProxy& joystick = Joystick();
    // Every field gets a value other than its cleared one; a field the reset skipped would
    // otherwise go unnoticed.
    joystick.isJoyStick = true;
    joystick._jumpTime = 4;
    joystick._lastPositionTime = 5;
    joystick.touchDegree = 90;
    joystick.moveVec = {1, 2, 3};
    DataModelManager::ResetDataModel();
    EXPECT_FALSE(joystick.isJoyStick);
    EXPECT_EQ(joystick._jumpTime, 0);
    EXPECT_EQ(joystick._lastPositionTime, 0);
    EXPECT_EQ(joystick.touchDegree, 0);
    EXPECT_EQ(joystick.moveVec, glm::vec3(0, 0, 0));
}

}  // namespace
