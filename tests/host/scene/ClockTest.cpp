/*
 * Checks how game time, timers, posted work and debug rays follow the clock an engine is given.
 * The fixture tests pass time by Frame(seconds), or by advancing the clock and then calling
 * engine.Step(), so their results can be stated exactly. A callback set on a manual clock runs
 * inside Advance, while ticks and work given to the engine wait until a frame runs them on the
 * main thread. Only the wall clock test sleeps for real, so it checks a lower bound on the ticks.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "SceneFixture.h"
#include "host/scene/DebugDraw.h"

TEST_F(SceneTest, TheFrameClocksAreSeparate) {
    engine.SetFixedDeltaTime(0.02);
    int fixedSteps = 0;
    struct Fixed : host::Component {
        int* steps = nullptr;
        void FixedUpdate() override { ++*steps; }
    };
    host::GameObject::Create("o").AddComponent<Fixed>().steps = &fixedSteps;

    // A frame of 0.5 s holds 0.5 / 0.02 = 25 fixed steps, and all of them run within this one
    // frame.
    Frame(0.5);
    EXPECT_EQ(engine.Time().frameCount, 1);
    EXPECT_DOUBLE_EQ(engine.Time().time, 0.5);
    EXPECT_DOUBLE_EQ(engine.Time().deltaTime, 0.5);
    EXPECT_NEAR(engine.Time().fixedTime, 0.5, 1e-9);
    EXPECT_EQ(fixedSteps, 25);

    engine.SetTimeScale(0);
    Frame(1);
    EXPECT_DOUBLE_EQ(engine.Time().time, 0.5);
    EXPECT_DOUBLE_EQ(engine.Time().deltaTime, 0);
    EXPECT_DOUBLE_EQ(engine.Time().unscaledTime, 1.5);
    EXPECT_DOUBLE_EQ(engine.Time().unscaledDeltaTime, 1);
    EXPECT_EQ(fixedSteps, 25);

    // 0.25 s at scale 2 is 0.5 s of scaled time, so time goes from 0.5 to 1.0 and 25 more fixed
    // steps run. The time since startup ignores the scale: 0.5 + 1 + 0.25 = 1.75.
    engine.SetTimeScale(2);
    Frame(0.25);
    EXPECT_DOUBLE_EQ(engine.Time().time, 1.0);
    EXPECT_EQ(engine.Time().frameCount, 3);
    EXPECT_EQ(fixedSteps, 50);
    EXPECT_DOUBLE_EQ(engine.RealtimeSinceStartup(), 1.75);

    EXPECT_THROW(engine.SetTimeScale(-1), std::invalid_argument);
    EXPECT_THROW(engine.SetFixedDeltaTime(0), std::invalid_argument);
    EXPECT_THROW(engine.SetFixedDeltaTime(1e-6), std::invalid_argument);
}

TEST_F(SceneTest, RepeatingTicksMoveWithTheManualClockAndRunOnTheFrame) {
    int ticks = 0;
    const int id = engine.StartRepeating(1.0, [&] { ++ticks; });
    clock.Advance(2.5);
    EXPECT_EQ(ticks, 0);  // counted, but handed to the main thread by the frame
    engine.Step();
    EXPECT_EQ(ticks, 2);
    clock.Advance(0.5);
    engine.StopRepeating(id);
    engine.Step();
    EXPECT_EQ(ticks, 2);  // the tick queued before the stop is dropped
    clock.Advance(5);
    engine.Step();
    EXPECT_EQ(ticks, 2);
}

TEST(ManualClockTest, TimersFireInTimeOrderAndStopWhenDestroyed) {
    host::ManualClock clock;
    std::vector<std::string> fired;
    auto slow = clock.StartRepeating(1.0, [&] { fired.push_back("slow@" + std::to_string(clock.Now())); });
    auto fast = clock.StartRepeating(0.4, [&] { fired.push_back("fast"); });
    // The due times up to 1.2 are 0.4, 0.8, 1.0 and 1.2, so the slow tick comes between the second
    // and third fast ones. Inside a callback Now() gives the tick's own due time, 1.0, not the end
    // of the advance.
    clock.Advance(1.2);
    EXPECT_EQ(fired, (std::vector<std::string>{"fast", "fast", "slow@1.000000", "fast"}));
    fast.reset();
    fired.clear();
    // Many small steps add up to whole ticks, without drift.
    for (int i = 0; i < 8; ++i) clock.Advance(0.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"slow@2.000000"}));
    EXPECT_THROW(clock.Advance(-1), std::invalid_argument);
    EXPECT_THROW(clock.StartRepeating(0, [] {}), std::invalid_argument);
}

TEST(ManualClockTest, ATimerMayOutliveItsClock) {
    std::unique_ptr<host::RepeatingTimer> timer;
    {
        host::ManualClock clock;
        timer = clock.StartRepeating(1.0, [] {});
    }
    timer.reset();  // nothing to reach: no crash
}

TEST_F(SceneTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadInOrder) {
    const auto main = std::this_thread::get_id();
    std::vector<int> order;
    bool offMain = false;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            engine.Post([&, i] {
                order.push_back(i);
                offMain |= std::this_thread::get_id() != main;
            });
    });
    // After the join all three tasks are queued, and none has run because no frame has passed yet.
    worker.join();
    EXPECT_TRUE(order.empty());
    Frame();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(offMain);
}

TEST_F(SceneTest, PostedWorkThatThrowsKeepsTheRestQueued) {
    std::vector<int> order;
    engine.Post([&] { order.push_back(1); });
    engine.Post([] { throw std::runtime_error("posted failed"); });
    engine.Post([&] { order.push_back(3); });
    // The throw ends this frame's run of the queue. The failed task is used up and logged once,
    // and the third waits for the next frame.
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1}));
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_EQ(logged, (std::vector<std::string>{"Exception: posted failed"}));
}

TEST(WallClockTest, RepeatingTimerTicksOnItsOwnThreadAndStopsWhenDestroyed) {
    host::WallClock clock;
    std::atomic<int> ticks{0};
    std::atomic<bool> offCaller{false};
    const auto caller = std::this_thread::get_id();
    auto timer = clock.StartRepeating(0.01, [&] {
        // Written before the count goes up, so a caller that has seen a tick also finds this flag
        // set.
        offCaller = std::this_thread::get_id() != caller;
        ++ticks;
    });
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ticks < 3 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The count is read after the timer is gone; from then on it must not move, even over three
    // more periods (30 ms).
    timer.reset();
    const int stopped = ticks;
    EXPECT_GE(stopped, 3);
    EXPECT_TRUE(offCaller);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(ticks, stopped);
    const double before = clock.Now();
    clock.SleepUntil(before + 0.01);
    EXPECT_GE(clock.Now(), before + 0.01);
}

TEST(EngineRunTest, RunPacesFramesByTheTargetRateOnTheManualClock) {
    host::ManualClock clock;
    host::Engine engine(clock);
    engine.SetTargetFrameRate(30);
    // Waiting for the next frame moves the manual clock itself, so 30 frames of 1/30 s end at 1.0
    // without real delay.
    engine.Run([&] { return engine.Time().frameCount < 30; });
    EXPECT_EQ(engine.Time().frameCount, 30);
    EXPECT_NEAR(clock.Now(), 1.0, 1e-9);
    EXPECT_NEAR(engine.Time().unscaledDeltaTime, 1.0 / 30, 1e-9);
}

TEST_F(SceneTest, DebugRaysLastTheirDurationInGameTime) {
    host::DebugDraw::ResetForTests();
    host::DebugDraw::DrawRay({0, 0, 0}, {0, 0, 1}, {1, 1, 1, 1}, 1.0f);
    host::DebugDraw::DrawRay({0, 0, 0}, {1, 0, 0}, {1, 1, 1, 1}, 0.0f);
    EXPECT_EQ(host::DebugDraw::Rays().size(), 2u);
    // A ray of duration 0 is gone after one frame. The other has 0.5 s left, which the next frame
    // of 0.6 s uses up.
    Frame(0.5);
    ASSERT_EQ(host::DebugDraw::Rays().size(), 1u);
    EXPECT_EQ(host::DebugDraw::Rays()[0].direction, glm::vec3(0, 0, 1));
    Frame(0.6);
    EXPECT_TRUE(host::DebugDraw::Rays().empty());
}

// The smoothed frame time is the mean of the last five frames' scaled lengths (fewer at start).
TEST_F(SceneTest, TheSmoothedFrameTimeAveragesTheLastFiveFrames) {
    struct Step {
        double seconds;
        double smooth;
    };
    // The first five lengths add up to 1.0, a mean of 0.2. The sixth frame pushes out the 0.1,
    // leaving 0.3 + 4 * 0.2 = 1.1 and a mean of 0.22; the seventh pushes out the 0.3.
    for (const Step step : {Step{0.1, 0.1}, Step{0.3, 0.2}, Step{0.2, 0.2}, Step{0.2, 0.2}, Step{0.2, 0.2},
                            Step{0.2, 0.22}, Step{0.2, 0.2}}) {
        Frame(step.seconds);
        EXPECT_NEAR(engine.Time().smoothDeltaTime, step.smooth, 1e-9) << "frame " << engine.Time().frameCount;
    }
    engine.SetTimeScale(0);
    Frame(0.2);
    EXPECT_NEAR(engine.Time().smoothDeltaTime, 0.16, 1e-9) << "a paused frame is 0 long in scaled time";
}
