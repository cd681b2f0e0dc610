// The hero's local control on a hero with its battle entity: the attack request on the wire, the
// combo's clock and wrap, the automatic battle's pause, and the joystick's hand-over to the world.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/config/ActionConfig.h"
#include "combat/config/AttackConfig.h"
#include "combat/control/AutoBattleController.h"
#include "combat/control/HeroControlSeams.h"
#include "combat/control/LocalCtrl.h"
#include "combat/control/RoleControlProxy.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/skill/SkillItem.h"
#include "tests/world/HeroFixture.h"
#include "ui/tips/PopTips.h"
#include "world/characters/Hero.h"

namespace {

// Drives LocalCtrl on a hero whose battle entity is built without a real server, and reads what
// the control sends back from a loopback connection. A test calls Control() first, which builds
// the hero and fills the shared `wrap`, then installs attacks and, for a combo, actions through
// the helpers. The aimed target goes into `wrap->Targets()[1]`, a cast is requested, and frames
// move the clock. Requests are then picked out of the loopback by message id, 18401 being the
// cast. A sent cast clears the aimed target, so tests that press repeatedly may have to aim again.
class LocalCtrlTest : public HeroFixture {
protected:
    // The tips and both configs are reached through static calls, so they outlive the fixture
    // object; left in place, they would leak into the next test. They are cleared before the base
    // fixture takes the world down.
    void TearDown() override {
        PopTips::ResetForTests();
        AttackConfig::ResetForTests();
        ActionConfig::ResetForTests();
        HeroFixture::TearDown();
    }

    // The hero with its entity and controllers, as the model's arrival makes them.
    LocalCtrl& Control(glm::vec3 at = {1.25f, 0, -2.5f}) {
        Hero& hero = MakeHero(at, 0);
        controller->setHero(&hero);
        Frame(1);
        CharacterWrap& wrap = hero.GetGameObject().AddComponent<CharacterWrap>(hero, -1);
        hero.characterWrap = host::Handle<host::Component>(&wrap);
        wrap.Init(true, false);
        // The local reference hides the field of the same name, hence `this->`. ThreeBaseAttacks
        // and the tests dereference the field, so Control() has to run before them.
        this->wrap = &wrap;
        return *wrap.BatCtrl()->localCtrl();
    }

    // An attack file of one attack whose first ballistic picks its target by the rule.
    static void OneAttack(std::int32_t skillId, SkillSelectAI rule) { Attacks({skillId}, rule); }
    // Builds one attack per id, using the id for both the attack and its skill, and makes the list
    // the current AttackConfig. A second call replaces the first list, which lets a test switch
    // rules inside a loop.
    static void Attacks(const std::vector<std::int32_t>& skillIds, SkillSelectAI rule) {
        auto config = std::make_shared<AttackConfig>();
        for (std::int32_t skillId : skillIds) {
            AttackData attack;
            attack.id = skillId;
            attack.skillId = skillId;
            attack.range = 500;
            BallisticData ballistic;
            ballistic.selectTargetType = rule;
            ballistic.onEffectTargetType = IdentityType::self;
            attack.ballistic.push_back(ballistic);
            config->attacks.push_back(attack);
        }
        AttackConfig::SetCurrent(config);
    }
    // The hero's model with three base attacks, each firing its own attack, each of a higher level
    // than the one before so that it may cut it short.
    struct Model {
        // Degrees per second an action may turn its caster; with 0 the attacks bring no turning of
        // their own.
        std::int16_t rotaSpeed = 0;
        // Centimetres per second the attacks move their caster.
        std::int16_t velocity = 0;
        // All three of one level: none may cut another short.
        bool sameLevel = false;
        // atk01 opens a window toward atk02.
        bool atk01ListsAtk02 = false;
        // atk02 fires no attack.
        bool atk02Unbound = false;
    };
    ActController& ThreeBaseAttacks(std::int16_t rotaSpeed = 0) {
        Model model;
        model.rotaSpeed = rotaSpeed;
        return ThreeBaseAttacks(model);
    }
    // Installs attacks 1001 to 1003 and an action config for role 9001 whose three actions bind
    // them in order, then loads it into the hero's action controller. Any aimed target is still up
    // to the test.
    ActController& ThreeBaseAttacks(const Model& model) {
        const std::int16_t rotaSpeed = model.rotaSpeed;
        Attacks({1001, 1002, 1003}, SkillSelectAI::minDisTarget);
        auto config = std::make_shared<ActionConfig>();
        config->roleId = 9001;
        for (int i = 0; i < 3; ++i) {
            ActionData data;
            // The action ids run on from ATTACK_01_INT, which is 7: i = 1 gives action 8, named
            // "atk02", bound to attack 1002.
            data.actionId = static_cast<ActionID>(LocalCtrl::ATTACK_01_INT + i);
            data.name = "atk0" + std::to_string(i + 1);
            data.animName = data.name;
            // Levels 0, 1 and 2 let each attack cut the one before; with equal levels only an
            // interrupt entry can open the way.
            data.level = model.sameLevel ? 0 : i;
            data.rotaSpeed = rotaSpeed;
            data.velocity = model.velocity;
            BindAttackInfo bind;
            bind.bindAttackId = 1001 + i;
            if (!(i == 1 && model.atk02Unbound)) data.bindAttacks.push_back(bind);
            if (i == 0 && model.atk01ListsAtk02) {
                ActionInterruptData interrupt;
                interrupt.actionId = ActionID::atk02;
                data.interrupts.push_back(interrupt);
            }
            config->datas.push_back(data);
        }
        // The config is stored under 9001 before fillActions is called with that same id.
        ActionConfig::SetCfg(9001, config);
        ActController& actions = *wrap->ActCtrl();
        actions.fillActions(9001);
        return actions;
    }
    std::vector<std::string> Tips() const {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    CharacterWrap* wrap = nullptr;
};

TEST_F(LocalCtrlTest, APointCastGoesOutInWholeCentimetresTowardZero) {
    LocalCtrl& local = Control();
    SkillItem skill(SkillKey::Default(20001));
    // RequestServer takes the target from this dictionary under the skill's key. Calling it
    // directly leaves out the target selection of a cast, so the entry is put in by hand.
    wrap->BatCtrl()->skillTargetsDic[skill.key] = {BattleTarget(-1, glm::vec3(-1.239f, 0, 2.5f))};
    local._casterNewPos = glm::vec3(1.25f, 0, -2.5f);
    // Aimed as well, to show that sending clears the slot.
    wrap->Targets()[1] = BattleTarget(-1, glm::vec3(-1.239f, 0, 2.5f));
    local.RequestServer(&skill);
    EXPECT_EQ(loopback.UntilMarker([](std::int32_t id) { return id == 18401; }).size(), 1u);
    const realm::Bytes frame{0x00, 0x00, 0x00, 0x1A, 0xE1, 0x47, 0xFF, 0xFF, 0xFF, 0xFF,
                             0x21, 0x4E, 0x00, 0x00, 0x85, 0xFF, 0xFF, 0xFF, 0xFA, 0x00,
                             0x00, 0x00, 0x7D, 0x00, 0x00, 0x00, 0x06, 0xFF, 0xFF, 0xFF};
    // The raw stream is searched for the whole frame, as other messages may stand before or after
    // it. An x of -1.239 m is -123.9 cm and has to go out as -123; rounding to the nearest would
    // give -124.
    const realm::Bytes stream = loopback.server.ReceivedStream();
    EXPECT_NE(std::search(stream.begin(), stream.end(), frame.begin(), frame.end()), stream.end());
    // The aimed point is used up by the request.
    EXPECT_FALSE(wrap->Targets()[1].has_value());
}

TEST_F(LocalCtrlTest, ARefusedCastNamesOnlyTheMissingHealTargetAndSendsNothing) {
    struct Case {
        SkillSelectAI rule;
        std::vector<std::string> tips;
    };
    const Case cases[] = {
        {SkillSelectAI::healTarget, {"当前范围内没有低血量的目标!"}},
        {SkillSelectAI::minDisTarget, {}},
    };
    LocalCtrl& local = Control();
    // At 100 of 100 the hero itself does not count as a low-health target, so the heal rule finds
    // nobody.
    wrap->maxHp(100);
    wrap->hp(100);
    for (const Case& c : cases) {
        // Cleared for each case, so that the tip of the heal case is not counted against the next
        // one.
        PopTips::ResetForTests();
        OneAttack(30001, c.rule);
        EXPECT_FALSE(local.TryCastSkill(30001, nullptr, nullptr, true, false)) << static_cast<int>(c.rule);
        EXPECT_EQ(Tips(), c.tips) << static_cast<int>(c.rule);
    }
    // Checked once after the loop, which covers both refusals.
    EXPECT_TRUE(loopback.UntilMarker([](std::int32_t id) { return id == 18401; }).empty());
}

TEST_F(LocalCtrlTest, AnAttackNoActionFiresGoesStraightToTheServerAtTheAimedPoint) {
    LocalCtrl& local = Control({2, 0, -3});
    OneAttack(30002, SkillSelectAI::minDisTarget);
    int begun = 0;
    // The point is about 1.12 m from the hero (0.5 m east, 1 m north), within reach, so the
    // request goes out without a run. It is sent as 250 and -200 centimetres.
    wrap->Targets()[1] = BattleTarget(-1, glm::vec3(2.5f, 0, -2));
    EXPECT_TRUE(local.TryCastSkill(
        30002, [&begun] { ++begun; }, nullptr, true, false));
    const std::vector<realm::Bytes> sent = loopback.UntilMarker([](std::int32_t id) { return id == 18401; });
    ASSERT_EQ(sent.size(), 1u);
    // The payload holds the message id as a short, then the target id, the skill, and the aimed x
    // and z. A target id of -1 goes with a cast at a point.
    auto msg = ByteArray::Create(sent[0]);
    EXPECT_EQ(msg.ReadShort(), 18401);
    EXPECT_EQ(msg.ReadInt(), -1);
    EXPECT_EQ(msg.ReadInt(), 30002);
    EXPECT_EQ(msg.ReadInt(), 250);
    EXPECT_EQ(msg.ReadInt(), -200);
    EXPECT_FALSE(wrap->Targets()[1].has_value());
    // Nothing plays on the hero, so nothing begins.
    EXPECT_EQ(begun, 0);
    EXPECT_FALSE(local.hasPendingApproach());
}

TEST_F(LocalCtrlTest, APointOutOfReachIsRunToFirstAndAMoveOrderCancelsTheRun) {
    LocalCtrl& local = Control({2, 0, -3});
    OneAttack(30002, SkillSelectAI::minDisTarget);
    // An attack without an action reaches at least 1.5 m, plus 0.5 m of margin: 7 m is too far.
    wrap->Targets()[1] = BattleTarget(-1, glm::vec3(2, 0, 4));
    // The cast counts as accepted although nothing is sent yet; the request waits for the run to
    // bring the hero into reach.
    EXPECT_TRUE(local.TryCastSkill(30002, nullptr, nullptr, true, false));
    EXPECT_TRUE(local.hasPendingApproach());
    EXPECT_TRUE(loopback.UntilMarker([](std::int32_t id) { return id == 18401; }).empty());
    // A move order drops both the pending run and the aimed point, so the old cast cannot fire
    // later from the new place.
    local.MoveToPoint(glm::vec3(0, 0, 0), false);
    EXPECT_FALSE(local.hasPendingApproach());
    EXPECT_FALSE(wrap->Targets()[1].has_value());
}

TEST_F(LocalCtrlTest, CoordinatesBeyondTheWireSaturateAndNoNumberSendsZero) {
    struct Case {
        float x;
        std::int32_t sent;
    };
    // Metres become centimetres in a 32-bit integer: -0.009 m is -0.9 cm and becomes 0, while 3e7
    // m would be 3e9, above the limit of 2147483647. Converting such a float, or one that is not a
    // number, straight to an integer is undefined in C++, so the limits must be applied
    // beforehand.
    const Case cases[] = {
        {-0.009f, 0},
        {3e7f, std::numeric_limits<std::int32_t>::max()},
        {-3e7f, std::numeric_limits<std::int32_t>::min()},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::max()},
        {std::nanf(""), 0},
    };
    LocalCtrl& local = Control();
    SkillItem skill(SkillKey::Default(20001));
    for (const Case& c : cases) {
        wrap->BatCtrl()->skillTargetsDic[skill.key] = {BattleTarget(7, glm::vec3(c.x, 0, 0))};
        local.RequestServer(&skill);
    }
    std::vector<realm::Bytes> sent = loopback.UntilMarker([](std::int32_t id) { return id == 18401; });
    // One request per case, sent in the order of the table, so the index pairs each message with
    // its case.
    ASSERT_EQ(sent.size(), std::size(cases));
    for (std::size_t i = 0; i < sent.size(); ++i) {
        auto msg = ByteArray::Create(sent[i]);
        EXPECT_EQ(msg.ReadShort(), 18401);
        EXPECT_EQ(msg.ReadInt(), 7);
        EXPECT_EQ(msg.ReadInt(), 20001);
        EXPECT_EQ(msg.ReadInt(), cases[i].sent) << cases[i].x;
    }
}

TEST_F(LocalCtrlTest, TheComboWrapsAfterTheLastBaseAttackAndRestartsAfterOneAndAHalfSeconds) {
    LocalCtrl& local = Control();
    auto config = std::make_shared<ActionConfig>();
    // Three base attacks make 7, 8 and 9 the valid numbers; the wrap needs only this count, so the
    // config holds no actions.
    config->attackActCount = 3;
    wrap->ActCtrl()->actionCfg = config;

    local._NextAttackNum(8);
    EXPECT_EQ(local._NextAttackNum(), 8);
    local._NextAttackNum(10);  // past atk03: the combo goes on at atk01
    EXPECT_EQ(local._NextAttackNum(), LocalCtrl::ATTACK_01_INT);
    local._NextAttackNum(9);
    local.cachedInputAttack = true;
    // Exactly 1.5 s still keeps the combo and the stored press. The next 0.01 s goes past the
    // limit and resets both together, so that a stale press cannot start an attack in a fresh
    // combo.
    Frame(1.5);
    EXPECT_EQ(local._NextAttackNum(), 9);
    EXPECT_TRUE(local.cachedInputAttack);
    Frame(0.01);
    EXPECT_EQ(local._NextAttackNum(), LocalCtrl::ATTACK_01_INT);
    EXPECT_FALSE(local.cachedInputAttack);
}

TEST_F(LocalCtrlTest, AttackPressesRunTheComboAndAPressTooSoonIsDropped) {
    LocalCtrl& local = Control({2, 0, -3});
    ActController& actions = ThreeBaseAttacks();
    ASSERT_EQ(actions.actionCfg->attackActCount, 3);
    // The target straight ahead: no turn before the attacks.
    const glm::vec3 ahead(2, 0, -1);
    std::vector<std::int32_t> played;
    for (int press = 0; press < 4; ++press) {
        // Aimed again before every press, because a sent request uses the target up.
        wrap->Targets()[1] = BattleTarget(-1, ahead);
        local.TryRequestBaseAttack();
        // Records what is playing after the press, with 0 for no action. A dropped press therefore
        // repeats the number of the attack still running.
        played.push_back(actions.curAction ? static_cast<std::int32_t>(actions.curAction->actionId) : 0);
        // The presses fall at 0, 0.1, 0.4 and 0.7 s. The second is too soon and leaves the combo
        // where it was, so the third plays atk02 and the fourth atk03.
        Frame(press == 0 ? 0.1 : 0.3);
    }
    // The second press came 0.1 s after the first and was dropped.
    EXPECT_EQ(played, (std::vector<std::int32_t>{7, 7, 8, 9}));
    // After the last base attack of the model the combo goes on at atk01.
    EXPECT_EQ(local._NextAttackNum(), LocalCtrl::ATTACK_01_INT);
    const std::vector<realm::Bytes> sent = loopback.UntilMarker([](std::int32_t id) { return id == 18401; });
    std::vector<std::int32_t> skills;
    for (const auto& payload : sent) {
        auto msg = ByteArray::Create(payload);
        msg.ReadShort();
        msg.ReadInt();
        skills.push_back(msg.ReadInt());
    }
    // Three requests for four presses: the dropped one sent nothing and skipped no attack.
    EXPECT_EQ(skills, (std::vector<std::int32_t>{1001, 1002, 1003}));
}

// Reduces payloads to their message ids, keeping the order, so that a test can check which report
// comes first and last.
std::vector<std::int32_t> Ids(const std::vector<realm::Bytes>& sent) {
    std::vector<std::int32_t> ids;
    for (const auto& payload : sent) ids.push_back(RealmReports::IdOf(payload));
    return ids;
}

TEST_F(LocalCtrlTest, ACastToTheSideTurnsTheHeroFirstAndRefusesAnotherMeanwhile) {
    LocalCtrl& local = Control({2, 0, -3});
    ActController& actions = ThreeBaseAttacks();
    Frame(0.1);  // the battle controller's first tick
    // Due east of the hero, who faces north.
    wrap->Targets()[1] = BattleTarget(-1, glm::vec3(4, 0, -3));
    local.TryRequestBaseAttack();
    // During the turn the attack is only in preparation: no action plays, another action is
    // refused and no cast is sent.
    EXPECT_EQ(actions.inPrepareAct, ActionID::atk01);
    EXPECT_EQ(actions.curAction, nullptr);
    EXPECT_FALSE(local.TryChangeAction(8, nullptr, false));
    EXPECT_TRUE(loopback.UntilMarker([](std::int32_t id) { return id == 18401; }).empty());
    // The two frames add up to 0.11 s, by which time the turn is over and the attack has started
    // by itself.
    Frame(0.05);
    Frame(0.06);
    // `max` stands for no action in preparation.
    EXPECT_EQ(actions.inPrepareAct, ActionID::max);
    ASSERT_NE(actions.curAction, nullptr);
    EXPECT_EQ(actions.curAction->actionId, ActionID::atk01);
    EXPECT_NEAR(wrap->SrvDir(), 90, 0.5);
    const std::vector<realm::Bytes> sent = loopback.UntilMarker([](std::int32_t id) { return id == 18401; });
    ASSERT_EQ(sent.size(), 1u);
    auto msg = ByteArray::Create(sent[0]);
    msg.ReadShort();
    EXPECT_EQ(msg.ReadInt(), -1);
    EXPECT_EQ(msg.ReadInt(), 1001);
    // The aimed point (4, -3) survives the turn and is sent in centimetres.
    EXPECT_EQ(msg.ReadInt(), 400);
    EXPECT_EQ(msg.ReadInt(), -300);
}

TEST_F(LocalCtrlTest, TheJoystickTurnsAnActionThatMayTurnAndReportsTheTurn) {
    LocalCtrl& local = Control({2, 0, -3});
    ActController& actions = ThreeBaseAttacks(180);
    seams.Set(HeroControlSeams::Instance().cameraDegree, [] { return 0.0; });
    wrap->Targets()[1] = BattleTarget(-1, glm::vec3(2, 0, -1));
    local.TryRequestBaseAttack();
    ASSERT_NE(actions.curAction, nullptr);
    ASSERT_EQ(wrap->BaseState(), FSMStatus::battle);
    // The filter accepts nothing; the call only drains what the attack has sent, so that the later
    // read starts with the turn's reports.
    loopback.UntilMarker([](std::int32_t) { return false; });

    // East: a quarter turn at 180°/s.
    EXPECT_FALSE(local.OnMove(glm::vec2(1, 0)));
    EXPECT_TRUE(local.onJoystick());
    // The point to look at is the hero's place plus the input: (2, 0, -3) and one metre east give
    // (3, 0, -3).
    EXPECT_EQ(local.curInputLookAtPos(), glm::vec3(3, 0, -3));
    EXPECT_EQ(wrap->BatCtrl()->battleMoveStatus, BattleMoveStatus::castingRotate);
    // 90° at 180°/s takes 0.5 s; six frames of 0.1 s leave room to finish.
    for (int i = 0; i < 6; ++i) Frame(0.1);
    EXPECT_NEAR(wrap->Trans()->Forward().x, 1, 1e-3);
    // The rotating status is dropped before the reports are read. They must open with 18407, close
    // with 18408 and hold at least one 18409 in between.
    wrap->BatCtrl()->ChangeMoveStatus(BattleMoveStatus::none);
    const std::vector<realm::Bytes> sent =
        loopback.UntilMarker([](std::int32_t id) { return id >= 18407 && id <= 18409; });
    const std::vector<std::int32_t> ids = Ids(sent);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), 18407);
    EXPECT_EQ(ids.back(), 18408);
    EXPECT_GE(std::count(ids.begin(), ids.end(), 18409), 1);
    // 18407: from north to east at 180°/s, sense 1.
    auto start = ByteArray::Create(sent.front());
    start.ReadShort();
    EXPECT_NEAR(start.ReadFloat(), 0, 1e-3);
    EXPECT_NEAR(start.ReadFloat(), 90, 1e-3);
    EXPECT_EQ(start.ReadFloat(), 180);
    EXPECT_EQ(start.ReadByte(), 1);
    auto end = ByteArray::Create(sent.back());
    end.ReadShort();
    EXPECT_NEAR(end.ReadFloat(), 90, 0.5);
}

TEST_F(LocalCtrlTest, AServerTurnCarriesTheServerDirectionAlongAndItsEndSettlesIt) {
    LocalCtrl& local = Control();
    // Start yaw, end yaw, degrees per second and sense: 90° at 90°/s takes one second. After the
    // two quarter-second frames below, the direction must be somewhere on the way, neither at the
    // start nor at the end.
    local.StartChangeDir(0, 90, 90, 1);
    EXPECT_FLOAT_EQ(wrap->SrvDir(), 0);
    Frame(0.25);
    Frame(0.25);
    EXPECT_GT(wrap->SrvDir(), 1);
    EXPECT_LT(wrap->SrvDir(), 89);
    // The end message wins over the announced end yaw: 120 is taken at once as the server
    // direction, although the turn was heading for 90, and the model follows within the next
    // frames.
    local.EndChangeDir(120);
    EXPECT_FLOAT_EQ(wrap->SrvDir(), 120);
    for (int i = 0; i < 3; ++i) Frame(0.05);
    EXPECT_NEAR(host::RotationToHeading(wrap->Trans()->Rotation()), 120, 0.5);
    // A turn without a usable speed only takes the start yaw.
    local.StartChangeDir(30, 60, std::nanf(""), 1);
    Frame(0.5);
    // The heading stays at 30 even after half a second; a speed that is not a number must not
    // carry it toward 60 or spoil the rotation.
    EXPECT_NEAR(host::RotationToHeading(wrap->Trans()->Rotation()), 30, 0.5);
}

TEST_F(LocalCtrlTest, LeavingTheBattleStatusTurnsTheHeroToTheHeldJoystick) {
    // Registered before Current() is dereferenced below.
    facade.RegisterProxy(std::make_unique<RoleControlProxy>());
    LocalCtrl& local = Control({2, 0, -3});
    RoleControlProxy& joystick = *RoleControlProxy::Current();
    // A point in the world, not a direction: from (2, 0, -3) the point (0, 0, -3) lies due west,
    // heading 270. Read as a direction it would point south, 180.
    joystick.moveVec = glm::vec3(0, 0, -3);
    local.OnExitBattleState();  // the joystick is not held: nothing turns
    Frame(0.3);
    EXPECT_NEAR(host::RotationToHeading(wrap->Trans()->Rotation()), 0, 0.5);
    joystick.isJoyStick = true;
    local.OnExitBattleState();
    Frame(0.1);
    // Cut short by a cast's kill, the turn still leaves the hero facing the point.
    local.TryChangeAction(7, nullptr, false);
    EXPECT_NEAR(host::RotationToHeading(wrap->Trans()->Rotation()), 270, 0.5);
}

// Whether atk01 lists atk02 among its interrupt conditions.
class LocalCtrlPressTest : public LocalCtrlTest, public testing::WithParamInterface<bool> {};

TEST_P(LocalCtrlPressTest, APressDuringAnAttackIsKeptOnlyWhenTheAttackListsTheNextOne) {
    const bool listed = GetParam();
    LocalCtrl& local = Control({2, 0, -3});
    Model model;
    // With equal levels no attack can cut another by rank, so the interrupt entry alone decides
    // whether the press is kept.
    model.sameLevel = true;
    model.atk01ListsAtk02 = listed;
    ActController& actions = ThreeBaseAttacks(model);
    wrap->Targets()[1] = BattleTarget(-1, glm::vec3(2, 0, -1));
    local.TryRequestBaseAttack();
    ASSERT_NE(actions.curAction, nullptr);
    Frame(0.3);
    wrap->Targets()[1] = BattleTarget(-1, glm::vec3(2, 0, -1));
    local.TryRequestBaseAttack();
    // In both cases atk01 goes on playing; a kept press waits and does not cut it.
    EXPECT_EQ(actions.curAction->actionId, ActionID::atk01);
    EXPECT_EQ(local.cachedInputAttack, listed);
    // The combo stays at atk02 whether the press was kept or dropped.
    EXPECT_EQ(local._NextAttackNum(), 8);
    // A skill press drops a kept attack press.
    local.TryCastSkill(0, nullptr, nullptr, false, false);
    EXPECT_FALSE(local.cachedInputAttack);
}

INSTANTIATE_TEST_SUITE_P(ListedOrNot, LocalCtrlPressTest, testing::Bool());

TEST_F(LocalCtrlTest, AnAttackWithoutASkillStartsTheComboAgainAndAttacksNothing) {
    LocalCtrl& local = Control({2, 0, -3});
    Model model;
    // Action 8 keeps its place in the combo but binds no attack, so it has no skill to cast.
    model.atk02Unbound = true;
    ActController& actions = ThreeBaseAttacks(model);
    wrap->Targets()[1] = BattleTarget(-1, glm::vec3(2, 0, -1));
    local.TryRequestBaseAttack();
    Frame(0.3);
    // The combo stands at atk02 by now. Finding no skill there sets it back to atk01, and the
    // single request counted below is that of the first press.
    local.TryRequestBaseAttack();
    EXPECT_EQ(actions.curAction->actionId, ActionID::atk01);
    EXPECT_EQ(local._NextAttackNum(), LocalCtrl::ATTACK_01_INT);
    EXPECT_EQ(loopback.UntilMarker([](std::int32_t id) { return id == 18401; }).size(), 1u);
}

TEST_F(LocalCtrlTest, TheJoystickSteersAnAttackThatMovesItsCaster) {
    LocalCtrl& local = Control({2, 0, -3});
    Model model;
    // With a velocity and no turning speed, the joystick input leads to castingMove; the attack
    // that could only turn led to castingRotate.
    model.velocity = 300;
    ActController& actions = ThreeBaseAttacks(model);
    seams.Set(HeroControlSeams::Instance().cameraDegree, [] { return 0.0; });
    wrap->moveSpeed(2);
    wrap->Targets()[1] = BattleTarget(-1, glm::vec3(2, 0, -1));
    local.TryRequestBaseAttack();
    ASSERT_NE(actions.curAction, nullptr);

    // Three metres east: the hero walks there and stops within a tenth of a metre of it.
    EXPECT_FALSE(local.OnMove(glm::vec2(3, 0)));
    EXPECT_EQ(wrap->BatCtrl()->battleMoveStatus, BattleMoveStatus::castingMove);
    // The input is added to the hero's place as an offset: (2, 0, -3) and 3 m east make (5, 0,
    // -3).
    EXPECT_EQ(wrap->MovingPos(), glm::vec3(5, 0, -3));
    // The server direction is already east before any frame has run.
    EXPECT_NEAR(wrap->SrvDir(), 90, 1e-3);
    const float before = wrap->Trans()->Position().x;
    Frame(0.1);
    EXPECT_GT(wrap->Trans()->Position().x, before);
    // With the frame above this gives 4.1 s for the 3 m, long enough to arrive; further frames
    // must not carry the hero past the point.
    for (int i = 0; i < 40; ++i) Frame(0.1);
    EXPECT_NEAR(wrap->Trans()->Position().x, 5, 0.11);
    EXPECT_NEAR(wrap->Trans()->Position().z, -3, 1e-3);
}

TEST_F(LocalCtrlTest, TheAutomaticBattleWalksToTheTargetItFinds) {
    LocalCtrl& local = Control({2, 0, -3});
    OneAttack(30003, SkillSelectAI::minDisTarget);
    SkillItem skill(SkillKey::Default(30003));
    // With nothing aimed and no monster around, the selection fails and the point to face stays at
    // zero.
    EXPECT_FALSE(
        local.AICustomSelectTarget(&skill, 10, SkillSelectAI::minDisTarget, IdentityType::monster, false));
    EXPECT_EQ(local._castFaceTarget, glm::vec3(0, 0, 0));
    wrap->Targets()[1] = BattleTarget(-1, glm::vec3(6, 0, -3));
    // The aimed point is accepted as the target and becomes the point to face. No frame runs, so
    // only the choice is checked, not the walk.
    EXPECT_TRUE(
        local.AICustomSelectTarget(&skill, 10, SkillSelectAI::minDisTarget, IdentityType::monster, false));
    EXPECT_EQ(local._castFaceTarget, glm::vec3(6, 0, -3));
}

TEST_F(LocalCtrlTest, TheGapBetweenBaseAttacksIsTheRequestIntervalOutsideJoystickUse) {
    LocalCtrl& local = Control();
    // Both fields are set by hand, yet the request interval comes back for either argument, since
    // the hero is not being steered by the joystick.
    local.baseAttackDuration = 0.8f;
    wrap->ActCtrl()->moveAttackInterval = 0.2f;
    EXPECT_FLOAT_EQ(local.BaseAttackInterval(false), LocalCtrl::_REQUEST_INTERVAL);
    EXPECT_FLOAT_EQ(local.BaseAttackInterval(true), LocalCtrl::_REQUEST_INTERVAL);
}

TEST_F(LocalCtrlTest, APausedAutomaticBattleComesBackAfterASecondUnlessSwitchedOff) {
    LocalCtrl& local = Control();
    local.SwitchAutoBattle(true);
    ASSERT_NE(local.autoBattleCtrl(), nullptr);
    EXPECT_TRUE(local.autoBattleCtrl()->Enabled());

    local.PauseAutoAttack();
    EXPECT_FALSE(local.autoBattleCtrl()->Enabled());
    // Update is called directly to count the pause exactly: after 0.6 s it still holds, and the
    // next 0.4 s completes the second and starts the battle again.
    local.Update(0.6f);
    EXPECT_FALSE(local.autoBattleCtrl()->Enabled());
    local.Update(0.4f);
    EXPECT_TRUE(local.autoBattleCtrl()->Enabled());
    EXPECT_TRUE(local.isAutoBattle());

    local.PauseAutoAttack();
    // Switched off during the pause: the second runs out in the update below, but nothing may
    // start again.
    local.SwitchAutoBattle(false);
    local.Update(1.5f);
    EXPECT_FALSE(local.autoBattleCtrl()->Enabled());
    EXPECT_FALSE(local.isAutoBattle());
    // A resume only starts what the switch allows.
    local.ResumeAutoAttack();
    EXPECT_FALSE(local.autoBattleCtrl()->Enabled());
    // Stopping keeps the switch.
    local.SwitchAutoBattle(true);
    local.StopAutoAttack();
    EXPECT_FALSE(local.autoBattleCtrl()->Enabled());
    EXPECT_TRUE(local.isAutoBattle());
    // No pause time is left after a stop, so later updates have nothing to resume by, although the
    // switch is still on.
    EXPECT_EQ(local.pauseAutoAttackLeftTime(), 0);
}

TEST_F(LocalCtrlTest, TheJoystickIsTheWorldsOutsideTheBattleStatus) {
    LocalCtrl& local = Control();
    // No camera to turn the joystick by: the world moves the hero.
    EXPECT_TRUE(local.OnMove(glm::vec2(1, 0)));
    // Even with a camera the world keeps the joystick here, because the hero is not in the battle
    // status; the control does not mark it as in use.
    seams.Set(HeroControlSeams::Instance().cameraDegree, [] { return 90.0; });
    EXPECT_TRUE(local.OnMove(glm::vec2(1, 0)));
    EXPECT_FALSE(local.onJoystick());
    // Rooted: the hero stops and the world is told to leave the input alone.
    wrap->BatCtrl()->SetAbunormal(AbnormalType::notMove, true);
    EXPECT_FALSE(local.OnMove(glm::vec2(1, 0)));
    // Cleared first, so that the refusal below comes from the forced move alone and not from being
    // rooted.
    wrap->BatCtrl()->SetAbunormal(AbnormalType::notMove, false);
    wrap->BatCtrl()->SetAbunormal(AbnormalType::forceMove, true);
    EXPECT_FALSE(local.MoveToPoint(glm::vec3(3, 0, 3), false));
}

}  // namespace
