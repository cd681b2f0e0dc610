// The remote control of a monster on the test map: its queue of server commands, the play speed
// that lets it catch up, runs, stops, casts with and without their own movement, turns and the
// companion's cast request.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/log/DebugUtil.h"
#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/config/ActionConfig.h"
#include "combat/config/AttackData.h"
#include "combat/control/RemoteCtrl.h"
#include "combat/entity/BatController.h"
#include "combat/skill/SkillItem.h"
#include "tests/combat/scene/CombatSceneFixture.h"
#include "tests/world/RealmReports.h"
#include "world/characters/CharacterFms.h"
#include "world/FrameClock.h"

namespace remote_ctrl_test {
namespace {

constexpr std::int32_t kCfg = 7300;
constexpr std::int32_t kMonster = 31;
constexpr std::int32_t kSlash = 4001;  // atk01, one second
constexpr std::int32_t kDash = 4002;   // jineng01, moves while it plays
constexpr std::int32_t kDraw = 4003;   // bajian: not a skill action
constexpr std::int32_t kUnbound = 4004;
constexpr std::int32_t kLash = 4005;   // atk02, dashes with its pose
constexpr std::int32_t kChase = 4006;  // atk03, chases on its hit

ActionData Action(ActionID id, std::int32_t level, std::int32_t velocity, std::int32_t boundAttack) {
    ActionData data;
    data.actionId = id;
    data.level = level;
    data.velocity = static_cast<std::int16_t>(velocity);
    data.animLength = 1000;
    if (boundAttack != 0) {
        BindAttackInfo bind;
        bind.bindAttackId = boundAttack;
        data.bindAttacks.push_back(bind);
    }
    return data;
}

AttackData Attack(std::int32_t skillId) {
    AttackData attack;
    attack.skillId = skillId;
    BallisticData ballistic;
    ballistic.moveSpeed = 0;
    attack.ballistic.push_back(ballistic);
    return attack;
}

// States named as the actions' animator states, each entered by its trigger; the skill clips last
// one second and stay on their last frame.
std::shared_ptr<host::AnimatorController> Clips() {
    auto controller = std::make_shared<host::AnimatorController>();
    controller->name = "remote";
    for (const char* name : {"idle00", "Idle", "Run", "atk01", "jineng01", "bajian", "atk02", "atk03"}) {
        host::AnimatorController::State state;
        state.name = name;
        state.length = 1;
        state.loop =
            std::string(name) == "idle00" || std::string(name) == "Idle" || std::string(name) == "Run";
        controller->states.push_back(state);
        controller->transitions.push_back({"", name, name});
    }
    return controller;
}

class RemoteCtrlTest : public CombatSceneTest {
protected:
    RemoteCtrlTest() {
        UseAttacks(
            {Attack(kSlash), Attack(kDash), Attack(kDraw), Attack(kUnbound), Attack(kLash), Attack(kChase)});
        auto config = std::make_shared<ActionConfig>();
        config->roleId = kCfg;
        config->datas = {Action(ActionID::idle00, 0, 0, 0),         Action(ActionID::atk01, 1, 0, kSlash),
                         Action(ActionID::jineng01, 1, 300, kDash), Action(ActionID::bajian, 1, 0, kDraw),
                         Action(ActionID::atk02, 1, 0, kLash),      Action(ActionID::atk03, 1, 0, kChase)};
        PoseEffect dash;
        dash.lashTime = 500;
        dash.lashDelay = 100;
        config->datas[4].poseEventDatas.push_back(dash);
        config->datas[5].chaseDistance = 300;
        ActionConfig::SetCfg(kCfg, config);
        WorldCombatSeams& seam = WorldCombatSeams::Instance();
        seams.Set(seam.tickRunningAction, [](Character& c) {
            if (auto* wrap = dynamic_cast<CharacterWrap*>(c.characterWrap.Get()); wrap && wrap->ActCtrl())
                wrap->ActCtrl()->TickAction(FrameClock::Delta());
        });
        seams.Set(seam.exitBattleState, [](Character& c, float blend) {
            if (auto* wrap = dynamic_cast<CharacterWrap*>(c.characterWrap.Get()); wrap && wrap->ActCtrl())
                wrap->ActCtrl()->OnExitBattleState(blend);
        });
        TheHero({8, 0, 8});
        monster = &FighterWithActions(kMonster, {-6, 0, -6});
        wrap = dynamic_cast<CharacterWrap*>(monster->characterWrap.Get());
        wrap->moveSpeed(5);
        remote = wrap->BatCtrl()->remoteCtrl();
        Step(0.1);  // the controller's first tick registers the move states
    }

    Monster& FighterWithActions(std::int32_t id, glm::vec3 at) {
        Monster& character = Make<Monster>(RoleType::MONSTER, at, id);
        character.characterVo->pos = at;
        character.movableComp = &character.GetGameObject().AddComponent<MovableComp>();
        character.animator = &character.GetGameObject().AddComponent<host::Animator>();
        character.animator->SetRuntimeController(Clips());
        auto& made = character.GetGameObject().AddComponent<CharacterWrap>(character, kCfg);
        character.characterWrap = &made;
        made.Init(false, true);
        controller->addCharacter(character);
        return character;
    }

    // One frame: the engine (status machine, animator, tweens), then the battle entity.
    void Step(double seconds = 0.1) {
        Frame(seconds);
        if (wrap) wrap->Update(static_cast<float>(seconds));
    }
    template <class Done>
    void StepUntil(Done done, int frames = 200, double seconds = 0.05) {
        for (int i = 0; i < frames && !done(); ++i) Step(seconds);
    }

    glm::vec3 Position() const { return monster->Trans().Position(); }
    ActState* Current() const { return wrap->ActCtrl()->curAction; }
    BattleMoveStatus MoveStatus() const { return wrap->BatCtrl()->battleMoveStatus; }
    bool InBattle() const { return monster->fms->currentStatus() == CharacterStatusType::Battle; }
    void EnterBattle() {
        wrap->ToBattleState();
        wrap->ActCtrl()->InternalChangeAct(wrap->ActCtrl()->GetActionById(0));
        Step();
    }
    // A cast of the server at a target 3 m east of the monster, the caster ending `move` m east.
    void Cast(std::int32_t skillId, float move = 0) {
        const glm::ivec3 at(glm::round(Position() * 100.0f));
        wrap->BatCtrl()->PlaySkill(skillId, {kHeroId}, {at.x + 300}, {at.z},
                                   at.x + static_cast<int>(move * 100), at.z);
    }

    Monster* monster = nullptr;
    CharacterWrap* wrap = nullptr;
    RemoteCtrl* remote = nullptr;
};

TEST_F(RemoteCtrlTest, CastsQueuedBehindARunPlayFasterTheLongerTheQueue) {
    EnterBattle();
    // The server says the monster stands 6 m north: the stop becomes a run back there.
    wrap->SrvPos({-6, 0, 0});
    wrap->BatCtrl()->OnRunStop(false);
    Step();
    ASSERT_NE(remote->CurrentCmd(), nullptr);
    EXPECT_EQ(remote->CurrentCmd()->type(), ServerCmdType::runto);
    EXPECT_EQ(remote->CurPlaySpeed(), 1.0f);

    std::vector<float> speeds;
    Cast(kSlash);
    speeds.push_back(remote->CurPlaySpeed());
    Cast(kSlash);
    speeds.push_back(remote->CurPlaySpeed());
    EXPECT_EQ(monster->animator->speed, 7.0f) << "the animator plays as fast";
    StepUntil(
        [&] { return remote->CurrentCmd() && remote->CurrentCmd()->type() == ServerCmdType::castskill; });
    speeds.push_back(remote->CurPlaySpeed());
    EXPECT_NEAR(glm::distance(Position(), glm::vec3(-6, 0, 0)), 0.0f, 1e-4) << "the run ended on its goal";
    EXPECT_EQ(remote->QueuedCount(), 1u);
    StepUntil([&] { return remote->QueuedCount() == 0; });
    speeds.push_back(remote->CurPlaySpeed());
    EXPECT_EQ(speeds, (std::vector<float>{4, 7, 4, 1}));
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->actionId, ActionID::atk01);
}

TEST_F(RemoteCtrlTest, ARunCutsACastShortAndACastQueuedInARunLeavesTheSpeed) {
    EnterBattle();
    Cast(kSlash);
    Step();
    ASSERT_NE(remote->CurrentCmd(), nullptr);
    EXPECT_EQ(Current()->actionId, ActionID::atk01);
    // Facing the target 3 m east.
    StepUntil([&] { return std::abs(host::RotationToHeading(monster->Trans().Rotation()) - 90) < 0.5f; }, 5);
    EXPECT_NEAR(host::RotationToHeading(monster->Trans().Rotation()), 90, 0.5f);

    EXPECT_FALSE(wrap->BatCtrl()->MoveToPoint({-6, 0, 2}, false));
    EXPECT_EQ(remote->CurPlaySpeed(), 4.0f) << "a cast cuts nothing short: the run waits in the queue";
    Step();
    ASSERT_NE(remote->CurrentCmd(), nullptr);
    EXPECT_EQ(remote->CurrentCmd()->type(), ServerCmdType::tryrun);
    EXPECT_EQ(Current()->actionId, ActionID::actrun);
    EXPECT_EQ(MoveStatus(), BattleMoveStatus::run);
    EXPECT_EQ(monster->animator->GetInteger("MoveSubType"), 2);

    // A second run takes over without stopping: the move status never passes through none.
    int stops = 0;
    wrap->BatCtrl()->moveStates[BattleMoveStatus::none].StartCallback = [&stops] { ++stops; };
    EXPECT_FALSE(wrap->BatCtrl()->MoveToPoint({-2.5f, 0, -6}, false));
    EXPECT_EQ(remote->CurPlaySpeed(), 1.0f) << "the run's mask holds runs";
    Cast(kSlash);
    EXPECT_EQ(remote->CurPlaySpeed(), 1.0f) << "and casts";
    Step();
    ASSERT_NE(remote->CurrentCmd(), nullptr);
    EXPECT_EQ(remote->CurrentCmd()->type(), ServerCmdType::tryrun);
    ASSERT_FALSE(remote->NavPath().empty());
    EXPECT_EQ(remote->NavPath().back(), glm::vec3(-2.5f, 0, -6));
    EXPECT_EQ(MoveStatus(), BattleMoveStatus::run);
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(remote->QueuedCount(), 1u) << "the cast waits for the run";
    EXPECT_EQ(remote->CurPlaySpeed(), 4.0f) << "and speeds it up";
    StepUntil(
        [&] { return remote->CurrentCmd() && remote->CurrentCmd()->type() == ServerCmdType::castskill; });
    EXPECT_EQ(stops, 1) << "once, on arrival";
    EXPECT_NEAR(glm::distance(Position(), glm::vec3(-2.5f, 0, -6)), 0.0f, 1e-3);
    EXPECT_EQ(monster->animator->GetInteger("MoveSubType"), 0);
    EXPECT_EQ(Current()->actionId, ActionID::atk01);
}

TEST_F(RemoteCtrlTest, ACastHandsItsTargetAndItsMovementToTheBattleController) {
    EnterBattle();
    // A dash: the pose's 500 ms after its 100 ms delay, to 2 m east.
    Cast(kLash, 2);
    Step(0.05);
    const auto fire = wrap->BatCtrl()->skillTargetsDic.find(SkillKey(kLash, kCfg, ActionID::atk02));
    ASSERT_NE(fire, wrap->BatCtrl()->skillTargetsDic.end());
    ASSERT_EQ(fire->second.size(), 1u);
    EXPECT_EQ(fire->second[0].id, kHeroId);
    EXPECT_NEAR(glm::distance(fire->second[0].pos, glm::vec3(-3, 0, -6)), 0.0f, 1e-3);
    EXPECT_NEAR(Position().x, -6, 1e-4) << "still in its delay";
    Step(0.3);
    EXPECT_GT(Position().x, -6);
    EXPECT_LT(Position().x, -4);
    Step(0.3);
    EXPECT_NEAR(glm::distance(Position(), glm::vec3(-4, 0, -6)), 0.0f, 1e-3);

    // A chase, once the dash's action lets it in: the end is kept for the hit, nothing moves yet.
    Cast(kChase, 2);
    StepUntil([&] { return Current()->actionId == ActionID::atk03; });
    const auto chase = wrap->BatCtrl()->hitMoveDesDic.find(static_cast<int>(ActionID::atk03));
    ASSERT_NE(chase, wrap->BatCtrl()->hitMoveDesDic.end());
    EXPECT_NEAR(glm::distance(chase->second, glm::vec3(-2, 0, -6)), 0.0f, 1e-3);
    EXPECT_NEAR(glm::distance(Position(), wrap->SrvPos()), 0.0f, 1e-3)
        << "a cast starts where the server says";
}

TEST_F(RemoteCtrlTest, AWarningFrameShowsOnlyForTheCastThatIsRunning) {
    CacheEffect("zhixiang_101");
    auto shown = [] {
        int count = 0;
        for (EffectCache* effect : EffectHelper::AllEffects())
            count += effect->path == "zhixiang_101" && effect->active;
        return count;
    };
    EnterBattle();
    SkillItem* slash = wrap->ActCtrl()->GetBindSkill(kSlash, false);
    SkillItem* chase = wrap->ActCtrl()->GetBindSkill(kChase, false);
    ASSERT_TRUE(slash && chase);
    wrap->BatCtrl()->ShowWarningFrame(slash, 0, 0.8f);
    EXPECT_EQ(shown(), 0) << "no cast runs";
    Cast(kSlash);
    Step(0.05);
    wrap->BatCtrl()->ShowWarningFrame(chase, 0, 0.8f);
    EXPECT_EQ(shown(), 0) << "another skill's warning";
    wrap->BatCtrl()->ShowWarningFrame(slash, 0, 0.8f);
    ASSERT_EQ(shown(), 1);
    for (EffectCache* effect : EffectHelper::AllEffects()) {
        if (effect->path != "zhixiang_101") continue;
        EXPECT_NEAR(glm::distance(effect->go->GetTransform().Position(), glm::vec3(-3, 0, -6)), 0.0f, 1e-3)
            << "at the cast's target";
        EXPECT_NEAR(effect->TempDuration(), 0.8f, 1e-5);
    }
}

TEST_F(RemoteCtrlTest, ShortRunsEndAtOnceByTheirOwnRule) {
    EnterBattle();
    struct Case {
        const char* name;
        bool runBack;  // a stop's run back to the server position, else a server run
        float distance;
        bool endsAtOnce;
    };
    // 5 m/s over 0.1 s frames: one frame of running is 0.5 m, three are 1.5 m.
    const std::vector<Case> cases = {
        {"run back, inside three frames", true, 1.0f, true},
        {"run back, past three frames", true, 2.0f, false},
        {"server run, inside one frame", false, 0.4f, true},
        {"server run, past one frame", false, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remote->ClearQueuedSrvCmd();
        monster->Trans().SetPosition({-6, 0, -6});
        const glm::vec3 goal(-6 + c.distance, 0, -6);
        if (c.runBack) {
            wrap->SrvPos(goal);
            wrap->BatCtrl()->OnRunStop(false);
        } else {
            wrap->BatCtrl()->MoveToPoint(goal, false);
        }
        Step();
        EXPECT_EQ(remote->QueuedCount(), 0u);
        EXPECT_EQ(remote->CurrentCmd() == nullptr, c.endsAtOnce);
        if (c.endsAtOnce) {
            EXPECT_NEAR(glm::distance(Position(), goal), 0.0f, 1e-4);
        }
    }
}

TEST_F(RemoteCtrlTest, AStopNearTheServerPositionSnapsInsteadOfRunning) {
    EnterBattle();
    wrap->SrvPos({-6, 0, -5.7f});
    wrap->BatCtrl()->OnRunStop(false);
    EXPECT_EQ(remote->QueuedCount(), 0u);
    EXPECT_NEAR(glm::distance(Position(), glm::vec3(-6, 0, -5.7f)), 0.0f, 1e-5);
    wrap->SrvPos({-6, 0, -5.35f});
    wrap->BatCtrl()->OnRunStop(false);
    EXPECT_EQ(remote->QueuedCount(), 1u) << "0.35 m is past the snap";
}

TEST_F(RemoteCtrlTest, ACastOutsideTheSkillActionsOrWithoutAnyIsConsumedWithoutEffect) {
    DebugUtil::isDebug = true;
    EnterBattle();
    Cast(kDraw);
    Step();
    EXPECT_EQ(remote->QueuedCount(), 0u);
    EXPECT_EQ(remote->CurrentCmd(), nullptr);
    EXPECT_EQ(Current()->actionId, ActionID::idle00);
    EXPECT_EQ(remote->CurPlaySpeed(), 1.0f);
    // A skill the model has not bound plays from its default item, which has no action.
    Cast(kUnbound);
    EXPECT_TRUE(Logged("技能，但是未绑定动作!"));
    Step();
    EXPECT_EQ(remote->QueuedCount(), 0u);
    EXPECT_EQ(Current()->actionId, ActionID::idle00);
}

TEST_F(RemoteCtrlTest, MovesDuringAMovingCastWaitForItsWindow) {
    EnterBattle();
    Cast(kDash);
    EXPECT_TRUE(remote->CastingMoveOpen()) << "opened by the cast's construction";
    Step(0.3);
    ASSERT_NE(remote->CurrentCmd(), nullptr);
    // 0.3 s after the cast: a casting move, not a queued run.
    EXPECT_FALSE(wrap->BatCtrl()->MoveToPoint({-6, 0, -4}, true));
    EXPECT_EQ(remote->QueuedCount(), 0u);
    // A run stop inside the window is a casting move too.
    wrap->BatCtrl()->OnRunStop(false);
    EXPECT_EQ(remote->QueuedCount(), 0u);
    // The window is 1000 ms of animation and 0.5 s more; the cast ends earlier, which closes it.
    StepUntil([&] { return remote->CurrentCmd() == nullptr; });
    EXPECT_FALSE(remote->CastingMoveOpen());
    EXPECT_FALSE(wrap->BatCtrl()->MoveToPoint({-6, 0, -2}, false));
    EXPECT_EQ(remote->QueuedCount(), 1u) << "after the cast a move is a run again";
}

TEST_F(RemoteCtrlTest, TheMovingCastWindowClosesWithRealTimeWhileTheCastStillWaits) {
    EnterBattle();
    // A run holds the queue so the moving cast waits; its window still counts from its arrival.
    wrap->SrvPos({-6, 0, 4});
    wrap->BatCtrl()->OnRunStop(false);
    wrap->moveSpeed(0.1f);
    Step();
    Cast(kDash);
    EXPECT_TRUE(remote->CastingMoveOpen());
    Step(1.6);
    EXPECT_FALSE(remote->CastingMoveOpen());
    EXPECT_FALSE(wrap->BatCtrl()->MoveToPoint({-6, 0, -4}, false));
    EXPECT_EQ(remote->QueuedCount(), 2u);
}

TEST_F(RemoteCtrlTest, IdlingInBattleLongerThanTenSecondsLeavesBattleAndClearsTheQueue) {
    EnterBattle();
    // A run that cannot arrive keeps a cast waiting behind it.
    wrap->SrvPos({-6, 0, 4});
    wrap->BatCtrl()->OnRunStop(false);
    wrap->moveSpeed(0);
    Step();
    Cast(kSlash);
    EXPECT_EQ(remote->CurPlaySpeed(), 4.0f);
    for (int i = 0; i < 98; ++i) Step(0.1);
    EXPECT_TRUE(InBattle());
    EXPECT_EQ(remote->QueuedCount(), 1u);
    Step(0.2);
    Step(0.1);
    EXPECT_FALSE(InBattle());
    EXPECT_EQ(remote->QueuedCount(), 0u);
    EXPECT_EQ(remote->CurrentCmd(), nullptr);
    EXPECT_EQ(MoveStatus(), BattleMoveStatus::none);
    EXPECT_EQ(remote->CurPlaySpeed(), 1.0f) << "nothing left to catch up with";
}

TEST_F(RemoteCtrlTest, MovesOutsideBattleAreTheWorldsOwn) {
    EXPECT_FALSE(InBattle());
    EXPECT_TRUE(wrap->BatCtrl()->MoveToPoint({-6, 0, 0}, false));
    EXPECT_EQ(remote->QueuedCount(), 0u);
}

TEST_F(RemoteCtrlTest, ServerTurnsSweepAtTheirSpeedAndKeepTheServerDirection) {
    EnterBattle();
    // From 10 to 100 at 45 degrees a second: two seconds.
    wrap->BatCtrl()->StartChangeDir(10, 100, 45, 0);
    EXPECT_TRUE(remote->InRotating());
    Step(1.0);
    EXPECT_NEAR(host::RotationToHeading(monster->Trans().Rotation()), 55, 0.5f);
    EXPECT_NEAR(wrap->SrvDir(), 55, 0.5f);
    Step(1.1);
    EXPECT_FALSE(remote->InRotating());
    EXPECT_NEAR(wrap->SrvDir(), 100, 0.5f);
    // A negative speed turns against the sweep: from 100 the long way up, 90 degrees in 2 s.
    wrap->BatCtrl()->StartChangeDir(100, 10, -45, 0);
    Step(1.0);
    EXPECT_NEAR(host::RotationToHeading(monster->Trans().Rotation()), 145, 0.5f);
    // A turn of no speed has nowhere to go.
    wrap->BatCtrl()->StartChangeDir(30, 100, 0, 0);
    EXPECT_FALSE(remote->InRotating());
    // The end turn takes the shortest way in 0.1 s and leaves the server direction there.
    wrap->BatCtrl()->EndChangeDir(350);
    Step(0.15);
    EXPECT_NEAR(host::RotationToHeading(monster->Trans().Rotation()), 350, 0.5f);
    EXPECT_EQ(wrap->SrvDir(), 350.0f);
    // An end turn cut short by a cast still leaves the server direction where it was going.
    wrap->BatCtrl()->EndChangeDir(200);
    Cast(kSlash);
    Step(0.05);
    EXPECT_EQ(wrap->SrvDir(), 200.0f);
    StepUntil([&] { return std::abs(host::RotationToHeading(monster->Trans().Rotation()) - 90) < 0.5f; }, 5);
    EXPECT_NEAR(host::RotationToHeading(monster->Trans().Rotation()), 90, 0.5f) << "facing its target";
}

class RemotePetCastTest : public RemoteCtrlTest {
protected:
    RemotePetCastTest() { loopback.Connect(engine); }
    ~RemotePetCastTest() override { loopback.Disconnect(); }
    static bool IsPetAttack(std::int32_t id) { return id == 18421; }
    RealmReports loopback;
};

TEST_F(RemotePetCastTest, TheCompanionsCastGoesOutAsThePetAttackUnlessItMayNotCast) {
    // Aimed at the point (1.239, -2.5) in the enemy slot.
    wrap->Targets()[1] = BattleTarget(glm::vec3(1.239f, 0, -2.5f));
    wrap->BatCtrl()->SetAbunormal(AbnormalType::notSpell, true);
    EXPECT_FALSE(wrap->BatCtrl()->TryRequestCastSkill(kSlash, nullptr, nullptr, false));
    int done = 0;
    EXPECT_TRUE(wrap->BatCtrl()->TryRequestCastSkill(
        kSlash, [&done] { ++done; }, nullptr, true));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(wrap->Targets()[1].has_value()) << "the enemy slot is spent";
    // A skill the model has not bound is refused.
    wrap->BatCtrl()->SetAbunormal(AbnormalType::notSpell, false);
    EXPECT_FALSE(wrap->BatCtrl()->TryRequestCastSkill(kUnbound, nullptr, nullptr, false));
    // The indicator's cancel look refuses and forgets the aim.
    wrap->Targets()[1] = BattleTarget(glm::vec3(1, 0, 1));
    Combat().indicator.hasCancle = true;
    EXPECT_FALSE(wrap->BatCtrl()->TryRequestCastSkill(kSlash, nullptr, nullptr, false));
    Combat().indicator.hasCancle = false;

    // 18421: target -1, skill 4001, (123, -250) truncated toward zero, 0, 0.
    const auto sent = loopback.UntilMarker(&IsPetAttack);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0],
              (realm::Bytes{0xF5, 0x47, 0xFF, 0xFF, 0xFF, 0xFF, 0xA1, 0x0F, 0x00, 0x00, 0x7B, 0x00, 0x00,
                            0x00, 0x06, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

}  // namespace
}  // namespace remote_ctrl_test
