/*
 * Drives value tweens, path tweens, sequences and transform tweens through the shared
 * TweenManager, and checks the ends of the ease curves. Update takes the scaled seconds first and
 * the unscaled seconds second; a tween follows the first unless SetUnscaled chose the other. Most
 * checks start a tween, step by a known time and compare the value with one worked out by
 * proportion. Some tests end with tweens still listed whose lambdas refer to the test's own
 * locals, so the fixture resets the manager before the next test can step them.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>
#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"

namespace tween_test {
namespace {

// The lambdas hold this, so a Target must stay put while its tween can still be stepped. Tests may
// also write value directly, to play the part of other code that moves the same object.
struct Target {
    float value = 0;
    std::shared_ptr<host::ValueTween<float>> To(float end, float seconds) {
        auto t = host::MakeTween<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                        seconds);
        t->SetEase(host::Ease::Linear);
        return t;
    }
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { host::TweenManager::ResetForTests(); }
    host::TweenManager& manager() { return host::TweenManager::Instance(); }
};

TEST_F(TweenTest, ScaledTweenStandsStillAtTimeScaleZeroWhileUnscaledOneFinishes) {
    Target scaled, unscaled;
    manager().Start(scaled.To(1, 0.3f));
    auto fade = unscaled.To(1, 0.3f);
    fade->SetUnscaled(true);
    bool completed = false;
    fade->OnComplete([&] { completed = true; });
    manager().Start(fade);
    // Ten steps give 0.5 s of unscaled time, enough for the 0.3 s fade, and no scaled time at all.
    for (int i = 0; i < 10; ++i) manager().Update(0.0f, 0.05f);
    EXPECT_FLOAT_EQ(scaled.value, 0);
    EXPECT_FLOAT_EQ(unscaled.value, 1);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, RestartReplaysFromTheFirstStartValue) {
    Target target{10};
    auto tween = target.To(20, 1);
    tween->SetAutoKill(false);
    host::TweenHandle handle = manager().Start(tween);
    manager().Update(1, 1);
    EXPECT_FLOAT_EQ(target.value, 20);
    ASSERT_TRUE(handle) << "a tween kept after completion stays reachable";
    target.value = 50;  // moved elsewhere meanwhile: the restart still starts at 10
    handle.Restart();
    // Restart writes the start value at once, before another Update comes.
    EXPECT_FLOAT_EQ(target.value, 10);
    manager().Update(0.5f, 0.5f);
    // Half of the 1 s way from the remembered 10 to 20. A start taken again at the restart would
    // have been 50 and given 35.
    EXPECT_FLOAT_EQ(target.value, 15);
}

TEST_F(TweenTest, AutoKilledTweenIsDroppedAndItsHandleReadsNone) {
    Target target;
    host::TweenHandle handle = manager().Start(target.To(1, 0.1f));
    manager().Update(0.2f, 0.2f);
    // A handle does not keep its tween alive: it turns false once the manager has dropped the
    // tween.
    EXPECT_FALSE(handle);
    EXPECT_EQ(manager().Count(), 0u);
    handle.Restart();  // harmless
}

// A completion may start tweens, kill them all or step the manager itself: what it starts waits
// for the next step, what it kills moves no further, and the tween whose call runs lives on.
TEST_F(TweenTest, ACompletionThatStartsOrKillsTweensLeavesTheStepSound) {
    Target first, second, started, nested;
    auto ending = first.To(1, 0.1f);
    auto killed = second.To(1, 1);
    std::shared_ptr<host::ValueTween<float>> late;
    ending->OnComplete([&] {
        // This runs while the manager is walking its list, and the ending tween is itself in that
        // list. Its callback must outlast the call, because the statements after it still use the
        // captures.
        manager().KillAll();
        late = started.To(1, 0.5f);
        manager().Start(late);
        EXPECT_EQ(manager().Count(), 1u) << "the killed tweens have left the list";
    });
    manager().Start(std::move(ending));  // the manager holds it alone while its completion runs
    manager().Start(killed);
    manager().Update(0.2f, 0.2f);
    EXPECT_FLOAT_EQ(first.value, 1);
    // The ending tween was started first, so its completion runs before this one's turn. Had it
    // been stepped, 0.2 s of 1 s would have left it at 0.2.
    EXPECT_FLOAT_EQ(second.value, 0) << "killed before its turn in the step";
    EXPECT_FLOAT_EQ(started.value, 0) << "started during the step";
    EXPECT_TRUE(killed->IsKilled());
    manager().Update(0.25f, 0.25f);
    // Only this step counts for it: 0.25 s of 0.5 s. Had the step that started it counted too, the
    // value would be 0.9.
    EXPECT_FLOAT_EQ(started.value, 0.5f);

    // A completion that steps the manager again.
    auto outer = nested.To(1, 0.1f);
    int calls = 0;
    outer->OnComplete([&] {
        ++calls;
        // The outer tween has to count as finished before its completion is called, or this inner
        // step would complete it again and the two would call each other without end.
        manager().Update(0.25f, 0.25f);
    });
    manager().Start(outer);
    manager().Update(0.1f, 0.1f);
    EXPECT_EQ(calls, 1);
    // It was 0.25 s into its 0.5 s; the outer step adds 0.1 s and the inner one 0.25 s, which
    // together pass the end. The inner step alone would just reach it, so the list being empty
    // afterwards matters too.
    EXPECT_FLOAT_EQ(started.value, 1) << "stepped by both";
    EXPECT_EQ(manager().Count(), 0u);
}

TEST_F(TweenTest, PauseHoldsAndKillSkipsTheCompletion) {
    Target target;
    bool completed = false;
    auto tween = target.To(1, 1);
    tween->OnComplete([&] { completed = true; });
    host::TweenHandle handle = manager().Start(tween);
    manager().Update(0.5f, 0.5f);
    handle.Pause();
    manager().Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(target.value, 0.5f);
    handle.Kill();
    // A full second would finish the remaining half if the tween were still live, so the
    // completion has had its chance to fire.
    manager().Update(1, 1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(handle);
}

// Steps over tweens that all rest are skipped; whatever could set one moving again or leave one
// to be dropped wakes the walk.
TEST_F(TweenTest, TweensAtRestMoveAgainWhenPlayedRestartedOrStartedAndLeaveWhenKilled) {
    Target paused, kept, fresh;
    auto held = paused.To(1, 1);
    host::TweenHandle heldHandle = manager().Start(held);
    manager().Update(0.5f, 0.5f);
    heldHandle.Pause();
    auto finished = kept.To(1, 0.1f);
    finished->SetAutoKill(false);
    host::TweenHandle keptHandle = manager().Start(finished);
    // The first step finishes the 0.1 s tween, and the others pass with one tween paused and the
    // other finished but kept, so nothing is left moving.
    for (int i = 0; i < 5; ++i) manager().Update(0.1f, 0.1f);
    ASSERT_FLOAT_EQ(paused.value, 0.5f);
    ASSERT_FLOAT_EQ(kept.value, 1);

    heldHandle.Play();
    manager().Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(paused.value, 0.75f) << "played while the rest rested";
    // 0.75 + 0.5 goes past the end, and with auto kill left on the tween leaves the list. Only the
    // kept one remains, at rest.
    manager().Update(0.5f, 0.5f);
    EXPECT_FALSE(heldHandle) << "completed and dropped";

    // These steps find nothing to move, so the restart below has to set the manager walking again
    // by itself.
    for (int i = 0; i < 3; ++i) manager().Update(0.1f, 0.1f);
    keptHandle.Restart();
    EXPECT_FLOAT_EQ(kept.value, 0);
    manager().Update(0.05f, 0.05f);
    EXPECT_FLOAT_EQ(kept.value, 0.5f) << "restarted while resting";
    // Finishes the restarted tween, which had 0.05 s to go; the step after it then finds
    // everything at rest again before the fresh tween is started.
    manager().Update(0.1f, 0.1f);

    manager().Update(0.1f, 0.1f);
    manager().Start(fresh.To(1, 0.2f));
    manager().Update(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(fresh.value, 0.5f) << "started while the others rested";
    // The fresh tween ends here at 0.2 s and is dropped, which leaves the kept one as the single
    // entry counted below.
    manager().Update(0.1f, 0.1f);

    ASSERT_EQ(manager().Count(), 1u);
    keptHandle.Kill();
    // The kill marks the tween; the list is looked at after a step, which has to run even though
    // nothing was moving.
    manager().Update(0.1f, 0.1f);
    EXPECT_EQ(manager().Count(), 0u) << "killed while resting";
}

TEST_F(TweenTest, LinkedTweenStopsWhenItsOwnerIsGone) {
    Target target;
    bool ownerAlive = true;
    auto tween = target.To(1, 1);
    tween->SetLink([&] { return ownerAlive; });
    manager().Start(tween);
    manager().Update(0.25f, 0.25f);
    ownerAlive = false;
    // The link is asked before the tween moves, so this step adds nothing: the value stays at 0.25
    // and does not reach 0.5.
    manager().Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(target.value, 0.25f);
    EXPECT_EQ(manager().Count(), 0u);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBack) {
    Target target;
    auto tween = target.To(1, 1);
    // The two loops are one pass up and one pass back, 2 s in all. At 1.5 s the return is half
    // done, and at 2 s the tween completes at its start value, not at its end value.
    tween->SetLoops(2, host::LoopType::Yoyo);
    manager().Start(tween);
    manager().Update(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(target.value, 0.5f);
    manager().Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(target.value, 0);
}

TEST_F(TweenTest, DelayWaitsBeforeTheStartValueIsTaken) {
    Target target;
    auto tween = target.To(1, 1);
    tween->SetDelay(0.5f);
    manager().Start(tween);
    manager().Update(0.25f, 0.25f);
    target.value = 0.5f;
    manager().Update(0.25f, 0.25f);  // starts here, from 0.5
    manager().Update(0.5f, 0.5f);
    // From 0.5 toward 1, half way: 0.5 + 0.5 * 0.5 = 0.75. A start value taken when the tween was
    // handed over would have been 0 and given 0.5.
    EXPECT_FLOAT_EQ(target.value, 0.75f);
}

TEST_F(TweenTest, SequenceRunsItsPartsInOrderAndFiresCallbacksOnce) {
    Target a, b;
    std::vector<std::string> journal;
    auto sequence = std::make_shared<host::Sequence>();
    sequence->Append(a.To(1, 1));
    sequence->AppendCallback([&] { journal.push_back("after a"); });
    sequence->AppendInterval(0.5f);
    sequence->Append(b.To(2, 1));
    sequence->OnComplete([&] { journal.push_back("done"); });
    // 1 s for a, 0.5 s of interval and 1 s for b; the callback takes no time.
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.5f);
    manager().Start(sequence);
    manager().Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_FLOAT_EQ(b.value, 0);
    // At 1.25 s the sequence stands in the interval between 1 and 1.5 s: a has ended exactly on
    // its target and b has not begun.
    manager().Update(0.75f, 0.75f);
    EXPECT_FLOAT_EQ(a.value, 1);
    EXPECT_FLOAT_EQ(b.value, 0);
    manager().Update(0.75f, 0.75f);
    // At 2 s, b is 0.5 s into its 1 s way to 2.
    EXPECT_FLOAT_EQ(b.value, 1);
    manager().Update(5, 5);
    EXPECT_FLOAT_EQ(b.value, 2);
    // The callback at 1 s was passed in the second step, and neither later step fires it again.
    EXPECT_EQ(journal, (std::vector<std::string>{"after a", "done"}));
}

TEST_F(TweenTest, PathTweensMoveAtConstantSpeedFromWhereTheTargetStands) {
    glm::vec2 at{0, 0};
    // The waypoints leave out the start, which is read from the target. The legs measure 3 and 1,
    // so 4 s means one unit a second; sharing the time equally between the legs would put the
    // target at (3, 0.5) after 3 s.
    auto path =
        std::make_shared<host::PathTween<glm::vec2>>([&] { return at; }, [&](const glm::vec2& v) { at = v; },
                                                     std::vector<glm::vec2>{{3, 0}, {3, 1}}, 4.0f);
    path->SetEase(host::Ease::Linear);
    manager().Start(path);
    manager().Update(3, 3);  // 3 of the 4 units of length
    EXPECT_EQ(at, glm::vec2(3, 0));
    manager().Update(0.5f, 0.5f);
    EXPECT_EQ(at, glm::vec2(3, 0.5f));
    manager().Update(1, 1);
    EXPECT_EQ(at, glm::vec2(3, 1));
}

TEST_F(TweenTest, TweensRunByThemselvesWhileAnEngineRuns) {
    host::ManualClock clock;
    host::Engine engine(clock);
    Target scaled, unscaled;
    manager().Start(scaled.To(1, 1));
    auto fade = unscaled.To(1, 1);
    fade->SetUnscaled(true);
    manager().Start(fade);
    engine.SetTimeScale(0.5);
    // No Update is called here: the engine's own step moves the tweens, with 0.1 s of unscaled and
    // 0.05 s of scaled time a frame. The tolerance on the scaled value is a little more than one
    // such frame.
    for (int i = 0; i < 10; ++i) {
        clock.Advance(0.1);
        engine.Step();
    }
    EXPECT_NEAR(unscaled.value, 1, 1e-4);
    EXPECT_NEAR(scaled.value, 0.5f, 0.06f);
}

TEST_F(TweenTest, TransformTweensMoveTurnAndScaleTheirObjectAndStopWithIt) {
    host::ManualClock clock;
    host::Engine engine(clock);
    host::GameObject& object = host::GameObject::Create("Mover");
    host::Transform& t = object.GetTransform();
    // Steps the manager alone; the engine is not stepped in this test. The tweens build on each
    // other, each starting from where the one before left the object.
    auto step = [&](float seconds) { manager().Update(seconds, seconds); };

    auto move = host::Tweens::Move(t, {10, 0, 0}, 1);
    move->SetEase(host::Ease::Linear);
    manager().Start(move);
    step(0.5f);
    EXPECT_NEAR(t.Position().x, 5, 1e-4);
    step(0.5f);

    auto turn = host::Tweens::Rotate(t, {0, 90, 0}, 1);
    turn->SetEase(host::Ease::Linear);
    manager().Start(turn);
    step(0.5f);
    EXPECT_NEAR(t.EulerAngles().y, 45, 1e-3);
    step(0.5f);
    EXPECT_NEAR(t.EulerAngles().y, 90, 1e-3);

    // The move has left the object at (10, 0, 0), so the target point lies straight along +z.
    manager().Start(host::Tweens::LookAt(t, {10, 0, 10}, 0.2f));
    step(0.2f);
    EXPECT_NEAR(glm::length(t.Forward() - glm::vec3(0, 0, 1)), 0, 1e-3) << "facing +z from (10, 0, 0)";

    manager().Start(host::Tweens::Scale(t, {2, 2, 2}, 0.1f));
    manager().Start(host::Tweens::PathMove(t, {{10, 0, 5}, {15, 0, 5}}, 1, 0.1f));
    step(0.1f);
    EXPECT_EQ(t.LocalScale(), glm::vec3(2, 2, 2));
    step(0.9f);
    EXPECT_NEAR(glm::length(t.Position() - glm::vec3(15, 0, 5)), 0, 1e-3);

    // Ten seconds long, so the 1 s step below cannot finish it; only the loss of its object can
    // end it.
    auto endless = host::Tweens::LocalMove(t, {0, 100, 0}, 10);
    manager().Start(endless);
    host::Engine::DestroyImmediate(object);
    step(1);
    EXPECT_TRUE(endless->IsKilled()) << "gone with its object";
}

TEST(EaseTest, CurvesStartAtZeroAndEndAtOne) {
    for (host::Ease e : {host::Ease::Linear, host::Ease::InQuad, host::Ease::OutQuad, host::Ease::InOutQuad,
                         host::Ease::InCubic, host::Ease::OutCubic, host::Ease::InOutCubic,
                         host::Ease::InSine, host::Ease::OutSine, host::Ease::InOutSine, host::Ease::InBack,
                         host::Ease::OutBack, host::Ease::OutBounce}) {
        // Only the ends are compared, as the Back curves go outside 0 to 1 on their way. The
        // number printed on a failure tells which ease it was.
        EXPECT_NEAR(host::Evaluate(e, 0), 0, 1e-5) << static_cast<int>(e);
        EXPECT_NEAR(host::Evaluate(e, 1), 1, 1e-5) << static_cast<int>(e);
    }
}

}  // namespace
}  // namespace tween_test
