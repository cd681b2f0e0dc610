// Blends under way, the next state they lead to, a jump to it by full-path hash, the animator's own
// speed and the trace of state changes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/anim/Animator.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace animator_transitions_test {
namespace {

// The transition to Run names no source state and waits for the parameter run, which the tests set
// both as a trigger and as a boolean. The attack does not loop and goes on to Idle when it ends.
std::shared_ptr<host::AnimatorController> Controller() {
    auto controller = std::make_shared<host::AnimatorController>();
    controller->states = {
        {"Idle", 2.0f, true, "", {}},
        {"Run", 1.0f, true, "", {}},
        {"atk01", 1.0f, false, "Idle", {}},
    };
    controller->transitions = {{"", "Run", "run"}};
    return controller;
}

class AnimatorTransitionsTest : public ::testing::Test {
protected:
    // The trace is one static hook for all animators. It is set before the controller, because
    // giving an animator its controller enters the default state and that change must be heard
    // too.
    void SetUp() override {
        host::Animator::SetStateTrace([this](host::Animator& which, const std::string& from,
                                             const std::string& to) {
            // An entry reads from>to, with a dash when there was no state before. Changes of an
            // animator other than the fixture's start with the word other.
            trace.push_back((&which == &animator ? "" : "other ") + (from.empty() ? "-" : from) + ">" + to);
        });
        animator.SetRuntimeController(Controller());
    }
    // The hook captures this, so it must be cleared before the fixture is gone, or a later state
    // change would call into a destroyed object.
    void TearDown() override { host::Animator::SetStateTrace(nullptr); }

    host::ManualClock clock;
    host::Engine engine{clock};
    host::GameObject& model = host::GameObject::Create("Model");
    host::Animator& animator = model.AddComponent<host::Animator>();
    std::vector<std::string> trace;
};

TEST_F(AnimatorTransitionsTest, ABlendIsUnderWayForItsDurationOfAnimatorTime) {
    struct Case {
        const char* what;
        float duration;
        float speed;
        float advance;
        bool underWay;
    };
    // The time given to Update is multiplied by the animator's speed. At speed 2, 0.15 s covers
    // the whole 0.3 s blend, and reaching the duration exactly already ends it.
    const std::vector<Case> cases{
        {"just begun", 0.3f, 1, 0, true},
        {"not yet over", 0.3f, 1, 0.25f, true},
        {"over", 0.3f, 1, 0.3f, false},
        {"over sooner at double speed", 0.3f, 2, 0.15f, false},
        {"no blend for a zero duration", 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one animator, so each goes back to Idle first; an earlier case may have
        // left it in the attack or in the middle of a blend.
        animator.Play("Idle");
        animator.speed = c.speed;
        // The last argument is where the new clip starts, as a fraction of its length.
        ASSERT_TRUE(animator.CrossFade("atk01", c.duration, 0, 0.5f));
        animator.Update(c.advance);
        EXPECT_EQ(animator.IsInTransition(0), c.underWay);
        const host::AnimatorStateInfo next = animator.GetNextAnimatorStateInfo(0);
        if (c.underWay) {
            EXPECT_EQ(next.name, "atk01");
            EXPECT_EQ(next.fullPathHash, host::AnimatorStringToHash("Base Layer.atk01"));
            EXPECT_EQ(next.shortNameHash, host::AnimatorStringToHash("atk01"));
            EXPECT_FALSE(next.loop);
        } else {
            // With no blend under way there is no next state, and both hashes read 0.
            EXPECT_EQ(next.fullPathHash, 0);
            EXPECT_EQ(next.shortNameHash, 0);
        }
        const host::AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(current.name, "atk01") << "the new state plays from the blend's start";
        // The attack lasts 1 s, so seconds and normalized time agree: 0.5 + 0.25 gives 0.75, and
        // at double speed 0.5 + 0.15 * 2 gives 0.8.
        EXPECT_NEAR(current.normalizedTime, 0.5f + c.advance * c.speed, 1e-5);
        EXPECT_FALSE(animator.IsInTransition(1)) << "one layer only";
    }
}

TEST_F(AnimatorTransitionsTest, AnotherStateEndsTheBlendAndTheNextStateCanBeJumpedToByItsFullPathHash) {
    animator.CrossFade("atk01", 0.5f);
    animator.Update(0.1f);
    ASSERT_TRUE(animator.IsInTransition(0));
    // A blend forced through another: settle, jump to where the blend was heading, settle, fade.
    animator.Update(0);
    const host::AnimatorStateInfo next = animator.GetNextAnimatorStateInfo(0);
    ASSERT_NE(next.fullPathHash, 0);
    trace.clear();
    // The blend's target already counts as the current state. Playing it by hash succeeds and ends
    // the blend, but neither restarts the clip nor reports a change.
    EXPECT_TRUE(animator.Play(next.fullPathHash, 0));
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(trace.empty()) << "the state playing keeps playing";
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5) << "at its time";
    animator.Update(0);
    ASSERT_TRUE(animator.CrossFade("Idle", 0.2f));
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).name, "Idle");

    // A parameter's transition is immediate and ends the blend.
    animator.SetTrigger("run");
    // Setting the trigger alone moves nothing; an update takes the transition, even one of zero
    // length.
    animator.Update(0);
    EXPECT_TRUE(animator.IsInState("Run"));
    EXPECT_FALSE(animator.IsInTransition(0));
    // Unknown hashes and layers change nothing.
    EXPECT_FALSE(animator.Play(host::AnimatorStringToHash("Base Layer.Jump"), 0));
    EXPECT_FALSE(animator.Play(host::AnimatorStateInfo::FullPathHashOf("Idle"), 1));
    EXPECT_TRUE(animator.IsInState("Run"));
    // By hash, another state starts from its beginning.
    animator.Update(0.4f);
    EXPECT_TRUE(animator.Play(host::AnimatorStateInfo::FullPathHashOf("Idle"), 0));
    EXPECT_TRUE(animator.IsInState("Idle"));
    // Run had moved on by 0.4 s, and none of that time is carried over into Idle.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0, 1e-6);
}

TEST_F(AnimatorTransitionsTest, TheTraceHearsEveryStateChangeOfEveryAnimator) {
    host::Animator& second = host::GameObject::Create("Other").AddComponent<host::Animator>();
    second.SetRuntimeController(Controller());
    // Neighbouring literals join into one string, so the two entries are a dash, an arrow and
    // Idle, the second with other in front.
    EXPECT_EQ(trace, (std::vector<std::string>{"-"
                                               ">Idle",
                                               "other -"
                                               ">Idle"}))
        << "the default states";
    trace.clear();
    animator.CrossFade("atk01", 0.2f);
    // The attack lasts 1 s, so this update reaches its end and the move to Idle is reported within
    // the same call.
    animator.Update(1.0f);  // the attack ends into Idle
    animator.SetBool("run", true);
    animator.Update(0);
    second.Play("Run");
    EXPECT_EQ(trace, (std::vector<std::string>{"Idle>atk01", "atk01>Idle", "Idle>Run", "other Idle>Run"}));
    host::Animator::SetStateTrace(nullptr);
    trace.clear();
    animator.Play("Idle");
    // Run to Idle is a real change, but with the hook cleared nobody is told of it.
    EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace animator_transitions_test
