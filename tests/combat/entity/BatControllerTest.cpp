// The battle controller: its tick clocks, forced moves and their ends, stiffness, the abnormal flags
// that buffs give and take, pose actions, move statuses, hurts and the neutral hand-overs.

#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/config/ActionData.h"
#include "combat/config/PoseEffect.h"
#include "combat/control/RemoteCtrl.h"
#include "combat/effect/EffectHelper.h"
#include "combat/effect/OnHitEffect.h"
#include "combat/skill/SkillItem.h"
#include "tests/combat/entity/EntityFixture.h"

namespace {

// Drives a character's BatController through forced moves, stiffness, buffs, move states, actions
// and hurts, and reads the results from its position, its flags and its record. Fighter places a
// character, a call such as OnForcemove or SetBuff starts something, and Frame then lets time pass
// until it ends. The abnormal flags are the shared state: moves, stiffness and buffs set and clear
// them side by side, so several tests check that one source leaves the flags of another alone.
class BatControllerTest : public EntityTest {
protected:
    // A move the client runs by itself (the server does not send it).
    static PoseEffect LocalPose(LashMode mode, int speedCm, int timeMs, int stopMode = 0) {
        // Speed and stop distance are given in centimetres and time in milliseconds: 100 and 250
        // mean 1 m/s for a quarter of a second.
        PoseEffect pose;
        pose.lashMode = mode;
        pose.lashSpeed = speedCm;
        pose.lashTime = timeMs;
        pose.stopMode = stopMode;
        pose.stopByExternalPos = false;
        // The sync mode decides whether the client simulates the move. With serverDrive in its
        // place the same pose starts nothing, as AMoveTheServerDrivesIsNotSimulated shows.
        pose.syncMode = BattleSyncMode::offline;
        return pose;
    }
    static glm::vec3 At(Character& c) { return c.Trans().Position(); }
    void Frames(int count) {
        // A frame is 0.1 s, so the count is a time in tenths of a second.
        for (int i = 0; i < count; ++i) Frame(0.1);
    }
    static bool Forced(Character& c) { return Ctrl(c).CheckCurAbnormal(AbnormalType::forceMove); }
};

TEST_F(BatControllerTest, AReplayingCharacterMovesOnPlaybackTimeButFlashesOnFrameTime) {
    Monster& monster = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    BatController& ctrl = Ctrl(monster);
    ASSERT_NE(ctrl.remoteCtrl(), nullptr);
    Frame(0.1);  // the first tick's set-up
    // At play speed 4 a frame of 0.1 s counts as 0.4 s of playback. The move at 1 m/s therefore
    // covers 0.4 m, the stiffness falls from 1 to 0.6 and the move's time from 5 to 4.6.
    ctrl.remoteCtrl()->CurPlaySpeed(4);
    ctrl.OnForcemove(LocalPose(LashMode::selfForward, 100, 5000), glm::vec3(0), glm::vec3(0), nullptr, -1);
    ctrl.SetStraight(1);
    ctrl.CommonOnHurtEffect("");
    Frame(0.1);
    EXPECT_NEAR(At(monster).z, 0.4f, 1e-4f);
    EXPECT_NEAR(ctrl.StraightTime(), 0.6f, 1e-4f);
    EXPECT_NEAR(ctrl.lashTime(), 4.6f, 1e-4f);
    // The hit flash has taken the plain 0.1 s of the frame, not the 0.4 s that the move and the
    // stiffness took.
    EXPECT_NEAR(ctrl.onHitColorEffect()->eslaped, 0.1f, 1e-4f);
    EXPECT_NEAR(ctrl.AjustPlaySpeed(0.5f), 2.0f, 1e-6f);
}

TEST_F(BatControllerTest, ServerVerifiedMovesEndOnTheirPoint) {
    struct Case {
        const char* what;
        // Only -1 falls back on the pose's speed. The -3 of a later case counts as having no
        // speed, so that move waits for its time instead.
        float speed;      // -1: the pose's own
        int poseSpeedCm;  // the pose's
        int delayMs;
        int timeMs;
        int framesStill;  // frames in which the character must not have moved yet
    };
    const Case cases[] = {
        {"an ordinary pull", 2, 0, 0, 0, 0},
        {"the pose's own speed", -1, 300, 0, 0, 0},
        {"a delay first", 2, 0, 300, 0, 3},
        {"no speed: after its time", 0, 0, 0, 500, 5},
        {"a negative speed: after its time", -3, 0, 0, 500, 5},
        {"neither speed nor time", 0, 0, 0, 0, 0},
    };
    std::int32_t id = 9100;
    for (const Case& c : cases) {
        Monster& monster = Fighter<Monster>(++id, glm::vec3(0, 0, 0));
        BatController& ctrl = Ctrl(monster);
        PoseEffect pose;
        pose.lashSpeed = c.poseSpeedCm;
        pose.lashDelay = c.delayMs;
        pose.lashTime = c.timeMs;
        // The pose keeps its default sync mode here, unlike LocalPose. What the cases share is a
        // verify point 2 m ahead, on which the character must end whatever its speed, delay or
        // time.
        pose.lashMode = LashMode::closetoHitPos;
        const glm::vec3 verify(0, 0, 2);
        ctrl.OnForcemove(pose, verify, glm::vec3(0), nullptr, c.speed);
        EXPECT_TRUE(Forced(monster)) << c.what;
        // Being forced and having moved are separate: during a delay of 300 ms the character
        // stands still for 3 frames, yet the flag is already set. With no speed and 500 ms it
        // stands for 5 frames and reaches the point afterwards.
        Frames(c.framesStill);
        EXPECT_EQ(At(monster), glm::vec3(0, 0, 0)) << c.what;
        EXPECT_TRUE(Forced(monster)) << c.what;
        Frames(30);
        // The comparison is exact, so the character must end on the verify point itself and not
        // merely near it. Thirty frames give 3 s, enough for 2 m at 2 m/s after a delay of 0.3 s.
        EXPECT_EQ(At(monster), verify) << c.what;
        EXPECT_FALSE(Forced(monster)) << c.what;
        // The value max stands for no move in progress.
        EXPECT_EQ(ctrl.lashMode(), LashMode::max) << c.what;
    }
}

TEST_F(BatControllerTest, AVerifiedMoveThatOvershootsItsPointStopsOnIt) {
    Monster& monster = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    PoseEffect pose;
    // 0.4 m a frame against 1 m to go: the second step would pass the point.
    Ctrl(monster).OnForcemove(pose, glm::vec3(1, 0, 0), glm::vec3(0), nullptr, 4);
    Frame(0.1);
    EXPECT_NEAR(At(monster).x, 0.4f, 1e-4f);
    EXPECT_TRUE(Forced(monster));
    Frame(0.1);
    EXPECT_EQ(At(monster), glm::vec3(1, 0, 0));
    // The flag is gone in the same frame in which the character reaches the point, so no further
    // frame is spent in the forced state.
    EXPECT_FALSE(Forced(monster));
}

TEST_F(BatControllerTest, AMoveTheServerDrivesIsNotSimulated) {
    Monster& monster = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    PoseEffect pose = LocalPose(LashMode::selfForward, 100, 1000);
    // Everything else in this pose would give a simulated move of 1 m/s for a second; the sync
    // mode alone keeps the forced flag from being set.
    pose.syncMode = BattleSyncMode::serverDrive;
    Ctrl(monster).OnForcemove(pose, glm::vec3(0), glm::vec3(0), nullptr, -1);
    EXPECT_FALSE(Forced(monster));
    // Without speed and verify point there is nothing to do at all.
    Ctrl(monster).OnForcemove(LocalPose(LashMode::selfForward, 0, 1000), glm::vec3(0), glm::vec3(0), nullptr,
                              -1);
    EXPECT_FALSE(Forced(monster));
}

TEST_F(BatControllerTest, SimulatedMovesEndByTimeOrByDistanceToTheirTarget) {
    struct Case {
        const char* what;
        LashMode mode;
        int stopMode;  // centimetres
        int timeMs;
        float expectedZ;  // where it ends
    };
    // A frame moves 0.1 m. A time of 250 ms is used up in the third frame, hence 0.3 m. The target
    // stands 1 m behind: moving away, 1.4 m is not yet past 1.45 but 1.5 is, so z ends at 0.5;
    // moving toward it, 0.6 m is too far and 0.5 is within 0.55, so z ends at -0.5.
    const Case cases[] = {
        {"forward for its time", LashMode::selfForward, 0, 250, 0.3f},
        {"back for its time", LashMode::selfBack, 0, 250, -0.3f},
        {"away until past 1.45 m from the target", LashMode::farawayTarget, 145, 10000, 0.5f},
        {"toward until within 0.55 m of the target", LashMode::closetoTarget, 55, 10000, -0.5f},
        {"a stop distance its mode cannot use: after its time", LashMode::selfForward, 50, 250, 0.3f},
        {"away from the hit point for its time", LashMode::farawayHitPos, 0, 250, 0.3f},
    };
    std::int32_t id = 9100;
    for (const Case& c : cases) {
        Monster& target = Fighter<Monster>(++id, glm::vec3(0, 0, -1));
        Monster& monster = Fighter<Monster>(++id, glm::vec3(0, 0, 0));
        Ctrl(monster).OnForcemove(LocalPose(c.mode, 100, c.timeMs, c.stopMode), glm::vec3(0),
                                  glm::vec3(0, 0, -1), &Wrap(target), -1);
        EXPECT_TRUE(Forced(monster)) << c.what;
        // These 1.5 s are far less than the 10 s given to the two moves that have a target, so
        // those can only have ended by distance.
        Frames(15);
        EXPECT_FALSE(Forced(monster)) << c.what;
        EXPECT_NEAR(At(monster).z, c.expectedZ, 1e-3f) << c.what;
        EXPECT_EQ(Ctrl(monster).lashMode(), LashMode::max) << c.what;
        // The next case puts a new pair, with new ids, on the same two spots. The used pair is
        // switched off first.
        target.GetGameObject().SetActive(false);
        monster.GetGameObject().SetActive(false);
    }
}

TEST_F(BatControllerTest, AFollowingMoveSticksToItsCarriedTargetAndEndsWhenTheCarryEnds) {
    Monster& carrier = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    Monster& follower = Fighter<Monster>(9002, glm::vec3(0, 0, 0.2f));
    // This flag on the carrier is what keeps the follower attached. The move's own time is 0 and
    // does not end it.
    Ctrl(carrier).inFollowOtherMoving = true;
    Ctrl(follower).OnForcemove(LocalPose(LashMode::followTarget, 100, 0), glm::vec3(0), glm::vec3(0),
                               &Wrap(carrier), -1);
    // Too close: put one gap (no renderers: 1 m) in front of the target.
    EXPECT_EQ(At(follower), glm::vec3(0, 0, 1));
    // The gap of 1 m in z travels along: with the carrier at x = 3 the follower stands at (3, 0,
    // 1).
    carrier.Trans().SetPosition(glm::vec3(3, 0, 0));
    Frame(0.1);
    EXPECT_EQ(At(follower), glm::vec3(3, 0, 1));
    EXPECT_TRUE(Forced(follower));
    carrier.Trans().SetPosition(glm::vec3(4, 0, 0));
    // The carrier moves and lets go before the same frame. The follower still takes over x = 4 in
    // that frame and is released in it, so the later step to x = 6 no longer reaches it.
    Ctrl(carrier).inFollowOtherMoving = false;
    Frame(0.1);
    // The last carried place, then free.
    EXPECT_FALSE(Forced(follower));
    EXPECT_EQ(At(follower), glm::vec3(4, 0, 1));
    carrier.Trans().SetPosition(glm::vec3(6, 0, 0));
    Frame(0.1);
    EXPECT_EQ(At(follower), glm::vec3(4, 0, 1));
}

TEST_F(BatControllerTest, StiffnessKeepsTheLongerTimeAndItsFlagFollowsIt) {
    Monster& monster = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    BatController& ctrl = Ctrl(monster);
    ctrl.SetStraight(0.25f);
    // A shorter time does not cut a longer one that is running: 0.1 is ignored and 0.25 stays.
    ctrl.StraightTime(0.1f);
    EXPECT_FLOAT_EQ(ctrl.StraightTime(), 0.25f);
    EXPECT_TRUE(ctrl.CheckCurAbnormal(AbnormalType::straight));
    // Two frames leave 0.05 s, so the flag holds. The third would go below zero; the time then
    // reads exactly 0 and the flag falls with it.
    Frames(2);
    EXPECT_TRUE(ctrl.CheckCurAbnormal(AbnormalType::straight));
    Frame(0.1);
    EXPECT_FALSE(ctrl.CheckCurAbnormal(AbnormalType::straight));
    EXPECT_EQ(ctrl.StraightTime(), 0);
    // A time of zero must not raise the flag, since there would be nothing left to run down and
    // clear it.
    ctrl.SetStraight(0);
    EXPECT_FALSE(ctrl.CheckCurAbnormal(AbnormalType::straight));
}

TEST_F(BatControllerTest, AbnormalFlagsSetClearAndTestAsSets) {
    AbnormalType flags = AbnormalType::none;
    BatController::SetAbnormalStatus(flags, AbnormalType::notMove | AbnormalType::notSpell, true);
    // The sum 5 is notMove as 1 and notSpell as 4. Clearing one bit leaves the other.
    EXPECT_EQ(static_cast<int>(flags), 5);
    BatController::SetAbnormalStatus(flags, AbnormalType::notMove, false);
    EXPECT_EQ(static_cast<int>(flags), 4);
    // One shared bit is enough: only notSpell is set, and the question about notAttack or notSpell
    // is still answered with true.
    EXPECT_TRUE(BatController::CheckAbnormalStatus(flags, AbnormalType::notAttack | AbnormalType::notSpell));
    EXPECT_FALSE(BatController::CheckAbnormalStatus(flags, AbnormalType::notMove | AbnormalType::forceMove));

    Monster& monster = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    struct Case {
        AbnormalType flags;
        bool interrupts;
    };
    const Case cases[] = {
        {AbnormalType::notMove, false},  {AbnormalType::notAttack, true},
        {AbnormalType::notSpell, true},  {AbnormalType::forceMove, true},
        {AbnormalType::straight, false}, {AbnormalType::slowDown | AbnormalType::confusionMove, false},
    };
    for (const Case& c : cases) {
        // The status is written directly, which replaces whatever the previous case left. Being
        // unable to attack or to cast, or being moved by force, interrupts an action; being
        // rooted, stiff, slowed or confused does not.
        Ctrl(monster).curAbnormalStatus = c.flags;
        EXPECT_EQ(Wrap(monster).CanInterruptAct(), c.interrupts) << static_cast<int>(c.flags);
    }
}

TEST_F(BatControllerTest, AStunEndingUnderASilenceKeepsAttacksAndSpellsForbidden) {
    WriteTables({{"Buff", R"(<R id="301" effect="5|1"/><R id="302" effect="2"/><R id="303" effect=""/>)"}});
    Monster& monster = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    BatController& ctrl = Ctrl(monster);
    const AbnormalType attackAndSpell = AbnormalType::notAttack | AbnormalType::notSpell;

    // The first argument names the buff instance and the second its row in the Buff table. Later
    // calls end a buff by its instance, so two buffs could share a row.
    ctrl.SetBuff(11, 301, 1, 0, 10, 1);
    EXPECT_EQ(ctrl.curAbnormalStatus, AbnormalType::notMove | attackAndSpell);
    ctrl.SetBuff(12, 302, 1, 0, 10, 1);
    ctrl.SetBuff(13, 303, 1, 0, 10, 1);
    ctrl.SetBuff(14, 404, 1, 0, 10, 1);  // no such row
    // Four calls leave three buffs: row 303 has no effect but is still kept, while 404 has no row
    // and is dropped.
    EXPECT_EQ(ctrl.buffsDic().size(), 3u);

    ctrl.SetBuff(99, 0, 0, 0, 0, 0);  // an unknown instance ends nothing
    EXPECT_EQ(ctrl.buffsDic().size(), 3u);

    ctrl.SetBuff(11, 0, 0, 0, 0, 0);
    // Instance 11 gave all three flags, and 12 gives two of them as well. Ending 11 may take away
    // only notMove; clearing its flags blindly would let the character attack while 12 still runs.
    EXPECT_EQ(ctrl.curAbnormalStatus, attackAndSpell);
    ctrl.SetBuff(12, 302, 0, 0, 0, 0);  // no time left: ends it
    EXPECT_EQ(ctrl.curAbnormalStatus, AbnormalType::none);
    // What remains is instance 13, which sets no flag; an empty status therefore does not mean an
    // empty buff list.
    EXPECT_EQ(ctrl.buffsDic().size(), 1u);
    EXPECT_EQ(ctrl.curBuffsUid().count(12), 0u);
}

TEST_F(BatControllerTest, ABuffThatEndsLeavesARunningForcedMoveAndStiffnessInPlace) {
    WriteTables({{"Buff", R"(<R id="301" effect="5"/>)"}});
    Monster& monster = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    BatController& ctrl = Ctrl(monster);
    ctrl.SetBuff(1, 301, 1, 0, 10, 1);
    ctrl.OnForcemove(LocalPose(LashMode::selfForward, 100, 250), glm::vec3(0), glm::vec3(0), nullptr, -1);
    ctrl.SetStraight(1);
    // The forced move and the stiffness have no buff behind them. If the flags were rebuilt from
    // the remaining buffs alone, here none, both would be lost while their timers still run.
    ctrl.SetBuff(1, 0, 0, 0, 0, 0);
    EXPECT_EQ(ctrl.curAbnormalStatus, AbnormalType::forceMove | AbnormalType::straight);
    // The move goes on to its normal end: 250 ms at 1 m/s take three frames of 0.1 m.
    Frames(5);
    EXPECT_NEAR(At(monster).z, 0.3f, 1e-3f);
    EXPECT_FALSE(Forced(monster));
}

TEST_F(BatControllerTest, TheBuffsOfTheSpawnRecordOpenAtTheFirstTick) {
    WriteTables({{"Buff", R"(<R id="302" effect="2"/>)"}});
    Monster& monster = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    // The list is put into the record after the controller exists but before its first tick. That
    // tick is when it is read, so hasInit is still false here.
    monster.characterVo->buffs = std::vector<ServerBuffVo>{{5, 302, 1, 0, 20}, {6, 302, 1, 0, 0}};
    EXPECT_FALSE(Ctrl(monster).hasInit);
    Frame(0.1);
    EXPECT_TRUE(Ctrl(monster).hasInit);
    EXPECT_EQ(Ctrl(monster).curAbnormalStatus, AbnormalType::notAttack | AbnormalType::notSpell);
    EXPECT_EQ(Ctrl(monster).curBuffsUid().at(5), 302);
}

TEST_F(BatControllerTest, PoseActionsRefuseTheDeadAndUnknownIds) {
    Monster& monster = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    BatController& ctrl = Ctrl(monster);
    struct Case {
        const char* what;
        int id;
        bool force;
        bool expected;
    };
    const Case cases[] = {
        {"max", 63, false, false},
        {"not a member", 40, false, false},
        {"negative", -1, false, false},
        {"idle00 changes nothing", 0, true, true},
        {"forced without such an action", 22, true, false},
        {"asked of the control", 22, false, true},
    };
    // The ids are plain numbers cast to ActionID, which lets values outside the enum through. Id
    // 22 appears twice: forced, it needs an action the monster does not have and fails; unforced,
    // it is handed to the control and accepted.
    for (const Case& c : cases)
        EXPECT_EQ(ctrl.RealSetPoseAction(static_cast<ActionID>(c.id), c.force, false), c.expected) << c.what;
    // Even idle00, accepted a moment ago while alive, is refused once the character is dead.
    monster.fms->changeStatus(CharacterStatusType::DIE, true);
    EXPECT_FALSE(ctrl.SetPoseAction(ActionID::idle00, false));
}

TEST_F(BatControllerTest, MoveStatusesEndTheOldStateAndStartTheNew) {
    Monster& monster = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    Frame(0.1);
    BatController& ctrl = Ctrl(monster);
    std::vector<std::string> calls;
    // The states are replaced after the first tick, so that its set-up is already done when the
    // recording ones go in.
    ctrl.moveStates.clear();
    for (BattleMoveStatus status : {BattleMoveStatus::none, BattleMoveStatus::run}) {
        BattleMoveState state(status);
        const std::string name = status == BattleMoveStatus::none ? "none" : "run";
        // The name is copied into the callback because it ends with this loop pass; the list of
        // calls outlives the loop and is taken by reference.
        state.StartCallback = [&calls, name] { calls.push_back(name + ".start"); };
        state.UpdateCallback = [&calls, name](float) { calls.push_back(name + ".update"); };
        state.EndCallback = [&calls, name] { calls.push_back(name + ".end"); };
        ctrl.moveStates.emplace(status, std::move(state));
    }
    // Some elapsed time is planted here so that the check at the end can see it set back to 0 when
    // the state starts again.
    ctrl.moveStates.at(BattleMoveStatus::none).eslaped = 3;
    // Changing to the status already held does nothing: no callback runs.
    ctrl.ChangeMoveStatus(BattleMoveStatus::none);
    EXPECT_TRUE(calls.empty());
    ctrl.ChangeMoveStatus(BattleMoveStatus::run);
    // A status without a registered state still ends the old one. That gives the run.end in the
    // list, and the next change to run then starts it with no end before it.
    ctrl.ChangeMoveStatus(BattleMoveStatus::castingMove);  // none registered
    ctrl.ChangeMoveStatus(BattleMoveStatus::run);
    Frame(0.1);
    ctrl.OnExitBattleState();
    EXPECT_EQ(calls, (std::vector<std::string>{"none.end", "run.start", "run.end", "run.start", "run.update",
                                               "run.end", "none.start"}));
    EXPECT_EQ(ctrl.moveStates.at(BattleMoveStatus::none).eslaped, 0);
    EXPECT_EQ(ctrl.battleMoveStatus, BattleMoveStatus::none);
}

TEST_F(BatControllerTest, WhetherTheCurrentActionMovesTheCharacterOrLetsItRun) {
    Monster& monster = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    BatController& ctrl = Ctrl(monster);
    EXPECT_FALSE(ctrl.MoveInAct(false));
    EXPECT_FALSE(ctrl.MoveInAct(true)) << "outside battle without an action";
    EXPECT_TRUE(ctrl.CanRun());
    // A rooted character counts as moved by its action, so MoveInAct answers true even though
    // there is no action and no battle.
    ctrl.SetAbunormal(AbnormalType::notMove, true);
    EXPECT_TRUE(ctrl.MoveInAct(false)) << "rooted, even outside battle";
    ctrl.SetAbunormal(AbnormalType::notMove, false);
    ctrl.SetAbunormal(AbnormalType::forceMove, true);
    EXPECT_TRUE(ctrl.MoveInAct(false));
}

TEST_F(BatControllerTest, TheRunningActionDecidesWhetherItMovesTheCharacterOrLetsItRun) {
    Monster& monster = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    BatController& ctrl = Ctrl(monster);
    ActController& actions = *Wrap(monster).ActCtrl();
    // MoveInAct(true) depends on battle: it was false outside battle without an action, and in the
    // cases below it is true throughout.
    monster.fms->changeStatus(CharacterStatusType::Battle, false);
    struct Case {
        const char* what;
        ActionID id;
        std::int16_t velocity;
        std::int16_t rotaSpeed;
        bool overCast;
        bool movesItself;  // MoveInAct(false)
        bool canRun;
    };
    const Case cases[] = {
        {"an attack winding up", ActionID::atk01, 0, 0, false, false, false},
        {"an attack past its cast", ActionID::atk01, 0, 0, true, false, true},
        {"an attack that walks", ActionID::atk01, 200, 0, false, true, false},
        {"an attack that turns", ActionID::atk01, 0, 90, false, true, false},
        {"idle00", ActionID::idle00, 0, 0, false, false, true},
        {"idle02", ActionID::idle02, 0, 0, false, false, true},
        {"a hit", ActionID::hit, 0, 0, false, false, true},
    };
    // Either a velocity or a turning speed makes the action move the character. Running is barred
    // only by an attack that has not passed its cast; idle and hit actions allow it.
    for (const Case& c : cases) {
        ActionData data;
        data.actionId = c.id;
        data.velocity = c.velocity;
        data.rotaSpeed = c.rotaSpeed;
        ActState state(&actions, &data);
        state.SetInternalStatus(ActInternalStatus::overCast, c.overCast);
        actions.curAction = &state;
        EXPECT_EQ(ctrl.MoveInAct(false), c.movesItself) << c.what;
        EXPECT_TRUE(ctrl.MoveInAct(true)) << c.what;
        EXPECT_EQ(ctrl.CanRun(), c.canRun) << c.what;
        // The controller holds a bare pointer to a state that lives on the stack of this loop
        // pass, so it must be cleared before the state goes.
        actions.curAction = nullptr;
    }
    // A built-in state without data moves the character itself.
    ActState run(&actions, nullptr);
    actions.curAction = &run;
    EXPECT_TRUE(ctrl.MoveInAct(false));
    EXPECT_TRUE(ctrl.CanRun());
    actions.curAction = nullptr;
}

TEST_F(BatControllerTest, AHealChangesHitPointsOnlyAndALossFlashes) {
    Hero& hero = TheHero();
    Monster& monster = Fighter<Monster>(9001, glm::vec3(2, 0, 0));
    monster.characterVo->batHpMax = 200;
    BatController& ctrl = Ctrl(monster);
    // The second argument is the new total and the third the change. The record takes the total as
    // given, so the result is 120 whatever it held before; the positive change is what keeps the
    // flash off.
    ctrl.OnHurt(kHeroId, 120, 20, 0, 20001, 0);
    EXPECT_EQ(monster.characterVo->batHp, 120);
    EXPECT_FALSE(ctrl.onHitColorEffect()->enable);
    EXPECT_TRUE(Wrap(monster).CacheDic().empty());

    // The loss is written down even when the attacker cannot be found, but without an attacker
    // there is no flash.
    ctrl.OnHurt(4242, 90, -30, 0, 20001, 0);  // no such attacker: numbers only
    EXPECT_EQ(monster.characterVo->batHp, 90);
    EXPECT_FALSE(ctrl.onHitColorEffect()->enable);

    ctrl.OnHurt(kHeroId, 70, -20, 0, 20001, 7);  // unknown attack: no response, still the flash
    EXPECT_EQ(monster.characterVo->batHp, 70);
    EXPECT_TRUE(ctrl.onHitColorEffect()->enable);

    monster.fms->changeStatus(CharacterStatusType::DIE, true);
    // A dead character takes no more changes: the 10 is ignored and the 70 stays.
    ctrl.OnHurt(kHeroId, 10, -60, 0, 20001, 0);
    EXPECT_EQ(monster.characterVo->batHp, 70);
    (void)hero;
}

TEST_F(BatControllerTest, AFireOnADeadCasterForgetsItsTargetsAndChase) {
    Monster& monster = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    BatController& ctrl = Ctrl(monster);
    ActionData action;
    action.actionId = ActionID::atk01;
    SkillItem skill(SkillKey(20001, 0, ActionID::atk01));
    skill.actData = &action;
    ctrl.skillTargetsDic[skill.key] = {BattleTarget(9002), BattleTarget(glm::vec3(1, 0, 1))};
    ctrl.hitMoveDesDic[static_cast<int>(ActionID::atk01)] = glm::vec3(2, 0, 2);
    monster.fms->changeStatus(CharacterStatusType::DIE, true);
    ctrl.OnFire(0, &skill, true, 0);
    // The target entries stay in place under their key and are made invalid one by one, so the
    // look-up still finds them. The chase destination is removed outright.
    for (const BattleTarget& target : ctrl.skillTargetsDic.at(skill.key)) EXPECT_FALSE(target.IsValid());
    EXPECT_TRUE(ctrl.hitMoveDesDic.empty());
    // A fire without a skill must be accepted and do nothing harmful.
    ctrl.OnFire(0, nullptr, true, 0);
}

TEST_F(BatControllerTest, AChaseStepCarriesTheCasterToItsDestinationWhenItFires) {
    Monster& monster = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    BatController& ctrl = Ctrl(monster);
    ActionData action;
    action.actionId = ActionID::atk01;
    SkillItem skill(SkillKey(20001, 0, ActionID::atk01));
    skill.actData = &action;
    ctrl.hitMoveDesDic[static_cast<int>(ActionID::atk01)] = glm::vec3(2, 0, 0);
    ctrl.OnFire(0, &skill, true, 0);
    // The destination is used up by the fire itself, before a single frame has run, so a second
    // fire could not start the same step again. The movement then takes place over the following
    // frames.
    EXPECT_TRUE(ctrl.hitMoveDesDic.empty());
    Frames(4);
    EXPECT_EQ(At(monster), glm::vec3(2, 0, 0));
}

TEST_F(BatControllerTest, WithoutAControlEveryHandOverGivesItsNeutralAnswer) {
    Monster& monster = Fighter<Monster>(9001, glm::vec3(0, 0, 0));
    // Both flags off leave this controller with neither a local nor a remote control, so there is
    // nobody to hand a call to.
    BatController bare(Wrap(monster), false, false);
    EXPECT_TRUE(bare.MoveToPoint(glm::vec3(1, 0, 1), false));
    EXPECT_TRUE(bare.OnMove(glm::vec2(1, 0)));
    EXPECT_FALSE(bare.TryChangeAction(7, {}, false));
    bool failed = false;
    EXPECT_FALSE(bare.TryRequestCastSkill(
        20001, {}, [&failed] { failed = true; }, false));
    // The refusal comes through the return value alone; the failure callback is not run.
    EXPECT_FALSE(failed);
    EXPECT_FALSE(bare.IsAutoBattle());
    // These calls return nothing, and the test asks just that they get through without a control.
    bare.OnRunStop(true);
    bare.StartChangeDir(0, 90, 180, 0);
    bare.EndChangeDir(90);
    bare.PlaySkill(20001, {}, {}, {}, 0, 0);
    bare.ClearSrvActQueue();
    bare.TryRequestBaseAttack();
    bare.SwitchAutoBattle(true);
    bare.Update(0.1f);
    EXPECT_TRUE(bare.hasInit);
    // The remote control answers first: a joystick move is not its business.
    EXPECT_TRUE(Ctrl(monster).OnMove(glm::vec2(1, 0)));
}

}  // namespace
