/*
 * Moves an Animator through time on a manual clock and checks which state plays and which clip
 * events reach the receivers beside it. Most tests set a controller, change a parameter or call
 * Play, and then step the engine by fixed amounts. The last test calls Advance directly, to see
 * which state an event reports when a receiver has already moved the animator on.
 */
#include "host/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/anim/LodGroup.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace animator_test {
namespace {

class Recorder : public host::Component, public host::AnimationEventReceiver {
public:
    std::vector<std::string> events;
    void OnAnimationEvent(const host::AnimationEvent& event) override {
        events.push_back(event.functionName);
    }
};

host::AnimationEvent At(float time, std::string name) {
    host::AnimationEvent event;
    event.time = time;
    event.functionName = std::move(name);
    return event;
}

// The name after the loop flag is the state that follows when a clip that does not loop ends; die
// leaves it empty and so has none. The first transition names no source state, while the second
// starts from Idle.
std::shared_ptr<host::AnimatorController> Controller() {
    auto controller = std::make_shared<host::AnimatorController>();
    controller->name = "clan";
    // The attack has events at 0 s and at 1.2 s, its full length, so both ends of the clip are
    // covered.
    controller->states = {
        {"Idle", 2.0f, true, "", {At(0.5f, "Blink")}},
        {"atk01", 1.2f, false, "Idle", {At(0.0f, "Swing"), At(1.2f, "AtkEnd")}},
        {"RidingIdle", 1.0f, true, "", {}},
        {"die", 0.8f, false, "", {}},
    };
    controller->transitions = {{"", "atk01", "atk01"}, {"Idle", "RidingIdle", "RidingIdle"}};
    return controller;
}

// Members are built in the order they are declared, so the clock must stay above the engine that
// takes it, and the model above the components added to it.
class AnimatorTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
    host::GameObject& model = host::GameObject::Create("Model");
    host::Animator& animator = model.AddComponent<host::Animator>();
    Recorder& recorder = model.AddComponent<Recorder>();

    // The clock moves before the step, so that the step sees the new time.
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            engine.Step();
        }
    }
};

TEST_F(AnimatorTest, WithoutAControllerNothingPlays) {
    EXPECT_FALSE(animator.Play("Idle"));
    // The state info is still usable without a controller and reports a length of 0.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 0);
    Frames(3, 0.1);
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(AnimatorTest, StartsInTheDefaultStateAndLoopsItsEvents) {
    animator.SetRuntimeController(Controller());
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 2.0f);
    Frames(11, 0.25);  // 2.75 s: the 0.5 s event of the first pass and of the second
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Blink", "Blink"}));
    // For a looping clip the normalized time counts whole passes as well: 2.75 s of a 2 s clip is
    // 1.375, not 0.375.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.375f);
}

TEST_F(AnimatorTest, TriggerPlaysTheAttackThenReturnsToIdleFiringItsEvents) {
    animator.SetRuntimeController(Controller());
    animator.SetTrigger("atk01");
    // A single step takes the trigger, enters the attack and fires the event at 0 s. The step's
    // 0.1 s already counts as attack time, which is why eleven more reach 1.2 s.
    Frames(1, 0.1);
    EXPECT_TRUE(animator.IsInState("atk01"));
    EXPECT_FALSE(animator.IsTriggerSet("atk01")) << "a taken trigger is consumed";
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Swing"}));
    Frames(11, 0.1);  // 1.2 s in: the clip ends exactly now
    // AtkEnd lies exactly on the clip's end, so it has to fire before the move to Idle leaves the
    // clip behind.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Swing", "AtkEnd"}));
    Frames(1, 0.1);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, PlayRestartsAStateAndBooleansTakeTransitions) {
    animator.SetRuntimeController(Controller());
    EXPECT_FALSE(animator.Play("Missing"));
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetBool("RidingIdle", true);
    EXPECT_TRUE(animator.GetBool("RidingIdle"));
    Frames(1, 0.1);
    EXPECT_TRUE(animator.IsInState("RidingIdle"));
    EXPECT_TRUE(animator.Play("die"));
    Frames(20, 0.1);
    EXPECT_TRUE(animator.IsInState("die")) << "a clip without a next state holds its last frame";
    // The frames add up to 2 s on a 0.8 s clip. Without a loop the normalized time stops at 1
    // instead of running on to 2.5.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_FALSE(animator.Play("Idle", 1)) << "only layer 0 exists";
}

TEST_F(AnimatorTest, ParametersAndCullingMode) {
    // Parameters work without a controller, and reading a name that was not set gives 0.
    animator.SetFloat("speed", 2.5f);
    animator.SetInteger("weapon", 3);
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 2.5f);
    EXPECT_EQ(animator.GetInteger("weapon"), 3);
    EXPECT_EQ(animator.GetFloat("missing"), 0);
    animator.cullingMode = host::Animator::CullingMode::AlwaysAnimate;
    EXPECT_EQ(animator.cullingMode, host::Animator::CullingMode::AlwaysAnimate);
}

TEST_F(AnimatorTest, LodGroupForcesALevel) {
    auto& lod = model.AddComponent<host::LodGroup>();
    EXPECT_EQ(lod.ForcedLevel(), -1);
    lod.ForceLOD(0);
    EXPECT_EQ(lod.ForcedLevel(), 0);
    // A negative level lifts the forcing, and it reads back as -1 whatever the number was.
    lod.ForceLOD(-5);
    EXPECT_EQ(lod.ForcedLevel(), -1);
}

}  // namespace
}  // namespace animator_test

namespace animator_test {
namespace {

// Moves the animator to another state on the first event it takes, as a finished action does.
class SwitchingRecorder : public host::Component, public host::AnimationEventReceiver {
public:
    std::vector<std::int32_t> states;
    host::Animator* animator = nullptr;
    void OnAnimationEvent(const host::AnimationEvent&) override {
        // The hash is read before Play moves the animator, but on the second event the animator
        // has already been sent to Idle. The value must therefore belong to the event being handed
        // out, not to the state now playing.
        states.push_back(animator->EventStateHash());
        animator->Play("Idle");
    }
};

TEST(AnimatorEventStateTest, AnEventNamesTheStateItCameFromEvenWhenItsReceiverMovesOn) {
    host::ManualClock clock;
    host::Engine engine{clock};
    auto controller = std::make_shared<host::AnimatorController>();
    controller->states = {{"Idle", 2.0f, true, "", {}},
                          {"atk01", 1.0f, false, "", {At(0.1f, "Hit"), At(0.2f, "Hit2")}}};
    auto& model = host::GameObject::Create("Model");
    auto& animator = model.AddComponent<host::Animator>();
    auto& first = model.AddComponent<SwitchingRecorder>();
    auto& second = model.AddComponent<SwitchingRecorder>();
    first.animator = second.animator = &animator;
    animator.SetRuntimeController(controller);
    EXPECT_EQ(animator.EventStateHash(), 0) << "no event is being handed out";
    animator.Play("atk01");
    // One advance of 0.5 s passes both events, at 0.1 s and 0.2 s. The first receiver calls Play
    // during Hit, yet Hit2 must still be delivered to both receivers, so each hears two events
    // from atk01.
    animator.Advance(0.5f);
    // The hash is made from the bare state name, without the layer in front.
    const std::int32_t atk = host::AnimatorStringToHash("atk01");
    EXPECT_EQ(first.states, (std::vector<std::int32_t>{atk, atk}));
    EXPECT_EQ(second.states, (std::vector<std::int32_t>{atk, atk}))
        << "the second receiver still hears of atk01 after the first moved to Idle";
    EXPECT_EQ(animator.EventStateHash(), 0);
}

}  // namespace
}  // namespace animator_test
