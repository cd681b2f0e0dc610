/*
 * Runs timers on a manual clock, where each frame advances the time and then steps the engine,
 * which drives the manager object that the first start creates. A started timer waits in a queue
 * and joins the manager's list on a later pass, which is why many tests begin with a tiny frame.
 * The tests follow a timer through completion, pause, looping, cancellation and the loss of its
 * owner, and check that its callbacks stop when they should.
 */
#include "util/timer/EasyTimer.h"

#include <gtest/gtest.h>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneManager.h"

namespace {

// Adds nothing to Component; it only gives a timer an owner that can be destroyed.
class Owner : public host::Component {};

class EasyTimerTest : public ::testing::Test {
protected:
    // The clock moves first, so the step already sees the new time.
    void Frame(double seconds) {
        clock_.Advance(seconds);
        engine_.Step();
    }
    host::ManualClock clock_;
    host::Engine engine_{clock_};
};

TEST_F(EasyTimerTest, CompletesAfterItsDurationFromTheNextPassOn) {
    int completions = 0;
    std::vector<float> elapsed;
    auto timer = EasyTimer::Start(
        1, [&] { ++completions; }, [&](float e) { elapsed.push_back(e); });
    ASSERT_TRUE(host::GameObject::Find("TimerManager"));
    for (int i = 0; i < 9; ++i) Frame(0.1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(timer->isDone());
    Frame(0.1);
    // Ten additions of 0.1 may end just short of 1 in floating point, so a small extra frame takes
    // the clock clearly past the duration.
    Frame(0.01);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(timer->isCompleted);
    // The elapsed time is held at the duration, although the clock has gone beyond it.
    EXPECT_FLOAT_EQ(timer->GetTimeElapsed(), 1);
    EXPECT_FLOAT_EQ(timer->GetRatioComplete(), 1);
    EXPECT_FALSE(elapsed.empty());
    Frame(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(
        host::GameObject::Find("TimerManager")->GetComponent<EasyTimer::TimerManager>()->Timers().empty());
}

TEST_F(EasyTimerTest, PausedFiveSecondsCompletesFiveSecondsLate) {
    int completions = 0;
    auto timer = EasyTimer::Start(10, [&] { ++completions; });
    Frame(0.01);  // first pass registers it (the clock reads 0.01 from now on)
    Frame(3);
    timer->Pause();
    const float atPause = timer->GetTimeElapsed();
    for (int i = 0; i < 5; ++i) Frame(1);
    EXPECT_FLOAT_EQ(timer->GetTimeElapsed(), atPause) << "the elapsed time stays during the pause";
    EasyTimer::Resume(timer);
    EXPECT_TRUE(!timer->isPaused());
    // The clock reads 8.01 at the resume. A 10 s timer paused for 5 s is due at 15, so 14.91 is
    // too early and 15.11 is late enough.
    Frame(6.9);
    EXPECT_EQ(completions, 0);
    Frame(0.2);
    EXPECT_EQ(completions, 1);
}

TEST_F(EasyTimerTest, LoopedTimerCompletesEveryDuration) {
    int completions = 0;
    auto timer = EasyTimer::Start(
        1, [&] { ++completions; }, {}, true);
    Frame(0.01);
    // The clock ends at 3.51, which leaves room for each lap to finish a frame late and still
    // gives exactly three.
    for (int i = 0; i < 35; ++i) Frame(0.1);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(timer->isDone());
}

TEST_F(EasyTimerTest, RealTimeIgnoresTheTimeScale) {
    int game = 0;
    int real = 0;
    // The returned handles are dropped, and the real-time timer completes all the same, so a
    // caller need not hold one to keep it running.
    EasyTimer::Start(1, [&] { ++game; });
    EasyTimer::Start(
        1, [&] { ++real; }, {}, false, true);
    engine_.SetTimeScale(0);
    Frame(0.01);
    Frame(2);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
}

TEST_F(EasyTimerTest, DestroyedOwnerEndsTheTimerSilently) {
    host::GameObject& object = host::GameObject::Create("Screen");
    Owner& owner = object.AddComponent<Owner>();
    int calls = 0;
    auto timer = EasyTimer::Start(
        1, [&] { ++calls; }, [&](float) { ++calls; }, false, false, &owner);
    Frame(0.01);
    const int before = calls;
    host::Engine::Destroy(object);
    Frame(0.01);
    EXPECT_TRUE(timer->isOwnerDestroyed());
    EXPECT_TRUE(timer->isDone());
    Frame(2);
    // One more update is allowed in the frame that carries out the destruction, as the test does
    // not fix whether the timer or the owner is handled first.
    EXPECT_LE(calls, before + 1);
    const int after = calls;
    Frame(2);
    // The clock is now well past the duration of 1, so a completion that ignored the lost owner
    // would show up here.
    EXPECT_EQ(calls, after);
}

TEST_F(EasyTimerTest, CancelAndCancelAll) {
    EasyTimer::CancelAllRegisteredTimers();  // no manager yet: nothing happens
    int calls = 0;
    auto first = EasyTimer::Start(1, [&] { ++calls; });
    Frame(0.01);
    Frame(0.5);
    first->Cancel();
    EXPECT_TRUE(first->isCancelled());
    EXPECT_NEAR(first->GetTimeElapsed(), 0.51, 1e-4);  // measured from Start
    auto waiting = EasyTimer::Start(1, [&] { ++calls; });
    auto running = EasyTimer::Start(1, [&] { ++calls; });
    Frame(0.01);
    // No frame follows this start, so the timer is still queued when everything is cancelled.
    // Registered timers are marked as cancelled, while queued ones are just discarded.
    auto late = EasyTimer::Start(1, [&] { ++calls; });
    EasyTimer::CancelAllRegisteredTimers();
    EXPECT_TRUE(running->isCancelled());
    EXPECT_FALSE(late->isCancelled()) << "dropped without being marked";
    Frame(3);
    EXPECT_EQ(calls, 0);
    // A null timer is accepted and ignored.
    EasyTimer::Cancel(nullptr);
}

TEST_F(EasyTimerTest, TimerStartedInACallbackRunsFromTheNextFrame) {
    std::shared_ptr<EasyTimer> inner;
    std::vector<float> innerUpdates;
    auto outer = EasyTimer::Start(
        0.1f, [&] { inner = EasyTimer::Start(5, {}, [&](float e) { innerUpdates.push_back(e); }); });
    Frame(0.01);
    Frame(0.2);
    ASSERT_TRUE(inner);
    // The inner timer is queued during the pass that runs its creator's callback, so that same
    // pass does not update it.
    EXPECT_TRUE(innerUpdates.empty());
    Frame(0.01);
    EXPECT_EQ(innerUpdates.size(), 1u);
}

TEST_F(EasyTimerTest, SceneChangeEndsTheManagerAndANewStartMakesAnother) {
    EasyTimer::Start(1, {});
    host::GameObject* manager = host::GameObject::Find("TimerManager");
    ASSERT_TRUE(manager);
    host::Engine::Destroy(*manager);
    // Destruction takes effect during a frame; the lookup by name finds nothing only after it.
    Frame(0.01);
    EXPECT_FALSE(host::GameObject::Find("TimerManager"));
    int calls = 0;
    // With the old manager gone, this start has to build a new one instead of using a stale
    // reference.
    EasyTimer::Start(0.5f, [&] { ++calls; });
    EXPECT_TRUE(host::GameObject::Find("TimerManager"));
    Frame(0.01);
    Frame(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
