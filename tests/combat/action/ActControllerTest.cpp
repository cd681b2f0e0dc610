// Action playback on a stub animator: which states a model gets, how an action ends and what
// follows it, and what the clip events of an action do.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/log/DebugUtil.h"
#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/config/ActionConfig.h"
#include "tests/combat/action/ActionTestSupport.h"
#include "tests/host/scene/SceneFixture.h"

namespace act_controller_test {
namespace {

// The id is used in three places that must agree: the roleId in Config(), the key given to SetCfg
// and the id the entity is made with. An entity whose id has no registered configuration gets no
// states, as 777 shows below.
constexpr std::int32_t kCfg = 9001;

// Hands the model's clip events to the action controller, as the character's event component does.
class EventForwarder : public host::Component, public host::AnimationEventReceiver {
public:
    ActController* controller = nullptr;
    void OnAnimationEvent(const host::AnimationEvent& event) override {
        if (controller) controller->ProcessEvents(event);
    }
};

std::shared_ptr<host::AnimatorController> Clips() {
    auto clips = std::make_shared<host::AnimatorController>();
    using E = ActionEventType;
    // An entry starts with the state's name, its clip length in seconds and whether it loops; the
    // last field holds the clip events with their times. The atk01 events lie 0.1 s apart, so a
    // test stepping 0.1 s at a time can look between two of them.
    clips->states = {
        {"Idle", 1, true, "", {}},
        {"Run", 1, true, "", {}},
        {"idle00", 2, true, "", {}},
        {"atk01",
         1,
         false,
         "",
         {ActionEvent(0.1f, E::fireHit), ActionEvent(0.2f, E::fireHit),
          ActionEvent(0.3f, E::interruptOpen, 35), ActionEvent(0.4f, E::stateOpen, 2),
          ActionEvent(0.5f, E::stateClose, 2), ActionEvent(0.6f, E::interruptClose, 3)}},
        {"atk02", 1, false, "", {}},
        {"jineng01", 0.5f, true, "", {ActionEvent(0.1f, E::fireHit), ActionEvent(0.2f, E::stateOpen, 1)}},
        {"40", 1, false, "", {}},
        {"actrun", 1, true, "", {ActionEvent(0.1f, E::fireHit)}},
    };
    // Idle and Run are left out: the built-in states reach them through forceAnimStateName.
    // jineng05 is in neither list, and the test of a state that never comes depends on that.
    for (const char* name : {"idle00", "atk01", "atk02", "jineng01", "40", "actrun"}) {
        clips->transitions.push_back({"", name, name});
    }
    return clips;
}

std::shared_ptr<ActionConfig> Config() {
    auto config = std::make_shared<ActionConfig>();
    config->roleId = kCfg;
    config->attackInterval = 350;
    ActionData first = Action(ActionID::atk01);
    first.level = 1;
    ActionInterruptData toAtk02;
    toAtk02.actionId = ActionID::atk02;
    toAtk02.switchConditions = InterruptConditionType::input;
    ActionInterruptData again = toAtk02;
    again.switchConditions = InterruptConditionType::cd;
    ActionInterruptData toSkill;
    toSkill.actionId = ActionID::jineng01;
    first.interrupts = {toAtk02, toSkill, again};
    ActionData later = Action(ActionID::atk01);
    later.level = 9;
    // The order matters for atk01: the duplicate with level 9 must stay behind the first entry.
    // hit has an entry here but no state among the clips, and the controller still makes an action
    // state for it.
    config->datas = {Action(ActionID::idle00),
                     first,
                     Action(ActionID::atk02, 0.5f, ActionID::atk03),
                     Action(ActionID::jineng01, 2),
                     Action(static_cast<ActionID>(40)),
                     Action(ActionID::actrun),
                     Action(ActionID::hit),
                     later};
    return config;
}

class ActControllerTest : public SceneTest {
protected:
    ActControllerTest() {
        // The configurations are shared static state, so they are emptied first and filled before
        // the entity is made, whose controller builds its states from what is registered under
        // kCfg.
        ActionConfig::ResetForTests();
        ActionConfig::SetCfg(kCfg, Config());
        entity = std::make_unique<FakeEntity>(kCfg, Clips());
        // The receiver goes on the animator's own object, where the clip events arrive. Without it
        // the clips would play, but no fireHit or window event would reach the controller.
        entity->animator().GetGameObject().AddComponent<EventForwarder>().controller = &entity->Controller();
    }
    ~ActControllerTest() override {
        // The entity goes first, while the configuration its states were made from is still
        // registered.
        entity.reset();
        ActionConfig::ResetForTests();
        EffectHelper::ResetForTests();
    }

    ActController& ctrl() { return entity->Controller(); }
    ActState& State(std::int32_t id) {
        ActState* state = ctrl().GetActionById(id);
        EXPECT_TRUE(state) << id;
        return *state;
    }
    ActState& State(ActionID id) { return State(static_cast<std::int32_t>(id)); }
    void Play(ActionID id) { ctrl().InternalChangeAct(&State(id)); }
    // Frames of the engine (the animator moves) each followed by the battle tick of the action.
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) {
            // The animator moves first, so the clip events of this step have reached the action
            // before its tick decides whether it is over.
            Frame(seconds);
            ctrl().TickAction(seconds);
        }
    }
    ActionID Running() { return ctrl().curAction ? ctrl().curAction->actionId : ActionID::max; }

    std::unique_ptr<FakeEntity> entity;
};

TEST_F(ActControllerTest, AModelGetsOneStatePerActionWithTheBuiltInRunAndIdle) {
    // The configuration holds milliseconds, the controller seconds: 350 / 1000 = 0.35.
    EXPECT_FLOAT_EQ(ctrl().moveAttackInterval, 0.35f);
    EXPECT_EQ(State(ActionID::atk01).data->level, 1) << "the first entry of an id plays";
    ActState& run = State(ActionID::actrun);
    EXPECT_EQ(run.data, nullptr) << "the built-in Run replaces the file's actrun under id 4";
    EXPECT_EQ(run.forceAnimStateName, "Run");
    ActState* configuredRun = ctrl().GetActionByAnimHash(host::Animator::StringToHash("actrun"));
    ASSERT_TRUE(configuredRun);
    EXPECT_TRUE(configuredRun->data) << "the file's actrun is still found by its state";
    ActState& idle = State(ActionID::idle02);
    EXPECT_EQ(idle.data, nullptr) << "a file without idle02 gets the built-in Idle";
    EXPECT_EQ(idle.forceAnimStateName, "Idle");
    EXPECT_TRUE(State(ActionID::hit).data->alwaysCanBeInterrupt);
    EXPECT_FALSE(State(ActionID::atk01).data->alwaysCanBeInterrupt);
    const auto& switches = State(ActionID::atk01)._interruptCheckDic;
    // Three entries but two targets: the map is keyed by action id, so the second atk02 entry
    // overwrites input with cd.
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches.at(static_cast<int>(ActionID::atk02)), InterruptConditionType::cd)
        << "a later entry wins";
    EXPECT_TRUE(switches.count(static_cast<int>(ActionID::jineng01)));
}

TEST_F(ActControllerTest, AModelWithoutAConfigurationHasNoStatesAtAll) {
    DebugUtil::isDebug = true;
    FakeEntity bare(777, Clips());
    ActController& none = bare.Controller();
    // Put back before the checks, because a failing ASSERT leaves the test at once and the static
    // flag would stay on for the tests after it.
    DebugUtil::isDebug = false;
    EXPECT_TRUE(none.Actions().empty());
    EXPECT_EQ(none.GetActionById(1), nullptr);
    EXPECT_EQ(none.GetActionById(4), nullptr);
    // The controller does have a configuration object, with the default interval of 200, but
    // moveAttackInterval is not worked out from it and stays 0.
    EXPECT_FLOAT_EQ(none.moveAttackInterval, 0);
    ASSERT_TRUE(none.actionCfg);
    EXPECT_EQ(none.actionCfg->attackInterval, 200);
}

TEST_F(ActControllerTest, AnActionWithoutAMemberNamePlaysTheStateOfItsDigits) {
    Play(static_cast<ActionID>(40));
    Frames(1);
    EXPECT_TRUE(entity->animator().IsInState("40"));
    EXPECT_EQ(static_cast<int>(Running()), 40);
}

TEST_F(ActControllerTest, AnActionEndsAtItsForcedLengthAndLinksOn) {
    struct Case {
        ActionID action;
        int frames;
        ActionID next;
    };
    // atk02 ends at half its clip and, linking above idle02, goes to idle02; atk01 plays out and a
    // character that is no player goes back to idle00.
    const Case cases[] = {{ActionID::atk02, 4, ActionID::atk02},
                          {ActionID::atk02, 6, ActionID::idle02},
                          {ActionID::atk01, 9, ActionID::atk01},
                          {ActionID::atk01, 11, ActionID::idle00}};
    for (const Case& c : cases) {
        Play(c.action);
        Frames(c.frames);
        EXPECT_EQ(Running(), c.next) << static_cast<int>(c.action) << " after " << c.frames << " frames";
    }
}

TEST_F(ActControllerTest, ARepeatingActionFiresEachEventOncePerStartAndEndsWhenAsked) {
    ActState& skill = State(ActionID::jineng01);
    bool done = false;
    // Unlike the combo hook, this check is set before the start and has to outlive it. It reads
    // done by reference, so flipping the variable is enough to end the loop.
    skill.checkLoopPlayFinish = [&done] { return done; };
    Play(ActionID::jineng01);
    // 20 frames of 0.1 s are 2 s, or 2 / 0.5 = 4 passes. The event lies in every pass, yet it
    // counts once per start.
    Frames(20);
    EXPECT_EQ(Running(), ActionID::jineng01) << "a loop plays until its check says it is done";
    EXPECT_EQ(skill._hitEventCount, 1) << "four passes of the clip, one fireHit";
    Play(ActionID::jineng01);
    Frames(10);
    EXPECT_EQ(skill._hitEventCount, 1) << "a new start fires again";
    done = true;
    Frames(1);
    EXPECT_EQ(Running(), ActionID::idle00);
}

TEST_F(ActControllerTest, TheEventsOfAnAttackCountBallisticsAndOpenAndCloseItsWindows) {
    ActState& attack = State(ActionID::atk01);
    int combos = 0;
    Play(ActionID::atk01);
    attack.onComboNextAct = [&combos] { ++combos; };
    // Events are checked one frame after their clip time: after frame 1 the fireHit at 0.1 has not
    // counted yet, after frame 3 those at 0.1 and 0.2 have, after frame 4 the interruptOpen at
    // 0.3, and so on to the interruptClose at 0.6 after frame 7.
    Frames(1);
    EXPECT_EQ(attack._hitEventCount, 0);
    Frames(2);
    EXPECT_EQ(attack._hitEventCount, 2) << "two fireHits fire ballistics 0 and 1";
    Frames(1);
    EXPECT_TRUE(attack.CheckInInterruptStatus(3)) << "interruptOpen 35 opens the bit of action 3";
    // The window is one bit, chosen by the id modulo 32: 35 - 32 = 3, so 3 and 35 share a bit and
    // both read as open, while 4 has its own. The later interruptClose 3 shuts the same bit.
    EXPECT_TRUE(attack.CheckInInterruptStatus(35));
    EXPECT_FALSE(attack.CheckInInterruptStatus(4));
    EXPECT_EQ(attack._interruptStatus, 1u << 3);
    Frames(1);
    EXPECT_TRUE(attack.GetInternalStatus(ActInternalStatus::overCast));
    EXPECT_EQ(combos, 1) << "the recovery opening calls the combo hook";
    Frames(1);
    EXPECT_FALSE(attack.GetInternalStatus(ActInternalStatus::overCast));
    Frames(1);
    EXPECT_FALSE(attack.CheckInInterruptStatus(3));
}

TEST_F(ActControllerTest, AStartClearsWhatTheLastPlayLeftAndAnExitCallsTheComboHook) {
    ActState& attack = State(ActionID::atk01);
    Play(ActionID::atk01);
    // After 0.5 s two hits are counted, the bit of action 3 is set and overCast is open, so the
    // restart has something to clear in all three.
    Frames(5);
    ASSERT_EQ(attack._hitEventCount, 2);
    int combos = 0;
    // Set after the recovery has opened, which would also call it, so the one call counted comes
    // from the exit. It shows the order too: the old play is left before the start empties the
    // hook.
    attack.onComboNextAct = [&combos] { ++combos; };
    entity->identity = IdentityType::self;
    Play(ActionID::atk01);
    EXPECT_EQ(combos, 1) << "the exit of the running play";
    EXPECT_FALSE(attack.onComboNextAct) << "the start drops the hook";
    EXPECT_EQ(attack._hitEventCount, 0);
    EXPECT_EQ(attack._interruptStatus, 0u);
    EXPECT_FALSE(attack.GetInternalStatus(ActInternalStatus::overCast));
    EXPECT_EQ(entity->movingDirect, glm::vec3(0, 0, 0)) << "the hero stops steering";
    EXPECT_TRUE(attack.enable);
}

TEST_F(ActControllerTest, EventsPlayOnTheStateTheyBelongToAndBuiltInStatesIgnoreThem) {
    ActState* configuredRun = ctrl().GetActionByAnimHash(host::Animator::StringToHash("actrun"));
    ASSERT_TRUE(configuredRun);
    ctrl().InternalChangeAct(configuredRun);
    Frames(2);
    EXPECT_EQ(configuredRun->_hitEventCount, 1) << "the configured actrun's own event";

    Play(ActionID::actrun);
    Frames(3);
    EXPECT_TRUE(entity->animator().IsInState("Run"));
    EXPECT_EQ(State(ActionID::actrun)._hitEventCount, 0);
}

TEST_F(ActControllerTest, AnActionWhoseStateNeverComesFinishesAfterASecond) {
    DebugUtil::isDebug = true;
    auto config = Config();
    config->datas.push_back(Action(ActionID::jineng05));
    ActionConfig::SetCfg(kCfg + 1, config);
    FakeEntity other(kCfg + 1, Clips());
    ActController& controller = other.Controller();
    int finished = 0;
    ActState* missing = controller.GetActionById(static_cast<std::int32_t>(ActionID::jineng05));
    ASSERT_TRUE(missing);
    missing->onPlayFinish = [&finished] { ++finished; };
    controller.InternalChangeAct(missing);
    // Frames() ticks the fixture's entity, so this one is ticked by hand. Nine steps make 0.9 s
    // and the action still counts as running; the tenth reaches 1 s and ends the wait for the
    // state.
    for (int i = 0; i < 9; ++i) {
        Frame(0.1);
        controller.TickAction(0.1f);
    }
    EXPECT_EQ(controller.curAction, missing);
    Frame(0.1);
    controller.TickAction(0.1f);
    DebugUtil::isDebug = false;
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(missing->onPlayFinish) << "called once, then cleared";
    ASSERT_TRUE(controller.curAction);
    EXPECT_EQ(controller.curAction->actionId, ActionID::idle00);
    bool logged = false;
    for (const std::string& line : this->logged)
        logged |= line.find("ActItem.actid=jineng05 Blend Error!") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ActControllerTest, AFinishOfAStateThatNoLongerRunsChangesNothing) {
    Play(ActionID::atk01);
    int finished = 0;
    State(ActionID::atk02).onPlayFinish = [&finished] { ++finished; };
    State(ActionID::atk02).PlayFinish();
    EXPECT_EQ(Running(), ActionID::atk01);
    EXPECT_EQ(finished, 0);
}

TEST_F(ActControllerTest, LeavingBattleEndsTheActionAndBlendsToTheExitState) {
    Play(ActionID::atk01);
    Frames(1);
    entity->animator().speed = 3;
    ctrl().exitAnim = "Run";
    ctrl().OnExitBattleState(0.25f);
    EXPECT_EQ(ctrl().curAction, nullptr);
    EXPECT_FALSE(State(ActionID::atk01).enable);
    EXPECT_FLOAT_EQ(entity->animator().speed, 1);
    EXPECT_EQ(entity->animator().LastCrossFade().to, "Run");
    EXPECT_FLOAT_EQ(entity->animator().LastCrossFade().duration, 0.25f);
    ctrl().TickAction(0.1f);  // nothing runs
}

TEST_F(ActControllerTest, ABuiltInStateCutsIntoABlendUnderWay) {
    // Five seconds keep the animator in transition while the built-in state starts. The recorded
    // from is then atk02, the target of this blend, and not the state it came from.
    entity->animator().CrossFade("atk02", 5);
    ASSERT_TRUE(entity->animator().IsInTransition());
    Play(ActionID::actrun);
    EXPECT_TRUE(entity->animator().IsInState("Run"));
    EXPECT_EQ(entity->animator().LastCrossFade().from, "atk02") << "the blend under way was finished first";
    Frames(1);
    EXPECT_EQ(Running(), ActionID::actrun);
}

}  // namespace
}  // namespace act_controller_test

namespace act_controller_test {
namespace {

TEST_F(ActControllerTest, AChangeToNoActionLeavesTheOldOneRecordedButStopped) {
    Play(ActionID::atk01);
    int exits = 0;
    State(ActionID::atk01).onComboNextAct = [&exits] { ++exits; };
    // A null change runs the exit, so enable goes false and the hook is called, but curAction
    // keeps pointing at the old state. So enable, not curAction, tells whether an action still
    // runs, and OnExitBattleState then clears the pointer without a second exit.
    ctrl().InternalChangeAct(nullptr);
    EXPECT_EQ(Running(), ActionID::atk01);
    EXPECT_FALSE(State(ActionID::atk01).enable);
    EXPECT_EQ(exits, 1);
    ctrl().OnExitBattleState(0);
    EXPECT_EQ(exits, 1) << "a stopped action is not left twice";
    EXPECT_EQ(ctrl().curAction, nullptr);
}

}  // namespace
}  // namespace act_controller_test
