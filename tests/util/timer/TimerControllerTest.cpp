/*
 * Drives the controller's two timer lists by hand: a frame moves the clock, steps the engine and
 * then, if asked, passes the frame list, while the fixed list is passed by its own call. A timer
 * is created through the controller, given its listeners and then started, after which passes tick
 * it once it is due. The tests pin the order of events within one pass, including handlers that
 * delete, create or throw while the list is being walked. The controller is a single shared
 * instance, so it is reset after each test.
 */
#include "util/timer/TimerController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene/Engine.h"

namespace {

class TimerControllerTest : public ::testing::Test {
protected:
    // The timers and the id counter live in the shared instance. Without this reset, the test that
    // expects ids from 10001 would depend on which tests ran before it.
    void TearDown() override { TimerController::ResetForTests(); }

    // One rendered frame of `seconds`, then the controller's frame pass.
    void Frame(double seconds, bool pass = true) {
        // The clock and engine move before the pass, so that update judges each timer by the new
        // time.
        clock_.Advance(seconds);
        engine_.Step();
        if (pass) controller().update();
    }
    static TimerController& controller() { return TimerController::getInstance(); }

    host::ManualClock clock_;
    host::Engine engine_{clock_};
};

TEST_F(TimerControllerTest, CountedTimerTicksThreeTimesAndCompletesWithTheLast) {
    std::vector<std::string> journal;
    auto timer = controller().createTimer(1, 3);
    // The count is lowered before the handler runs, so a timer made with 3 reports 2, 1 and 0.
    // Completion follows the last tick within the same pass.
    timer->addTimerEventListener(
        [&](Timer& t) { journal.push_back("tick " + std::to_string(t.repeatCount)); });
    timer->addTimerCompleteEventListener([&](Timer&) { journal.push_back("complete"); });
    timer->start();
    // Forty frames make 4 s, a full second more than three ticks need, which leaves room for late
    // ticks and would reveal a fourth.
    for (int i = 0; i < 10 * 4; ++i) Frame(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"tick 2", "tick 1", "tick 0", "complete"}));
    EXPECT_FALSE(timer->isRuning);
    // Finishing clears the delay as stopping does, so starting the timer again would not bring
    // back its old period.
    EXPECT_EQ(timer->delay, 0);
    EXPECT_EQ(timer->repeatCount, 0);
}

TEST_F(TimerControllerTest, TicksOnTheFirstPassAtLeastADelayLater) {
    int ticks = 0;
    // A repeat count of 0 means no limit.
    auto timer = controller().createTimer(1, 0);
    timer->addTimerEventListener([&](Timer&) { ++ticks; });
    timer->start();
    Frame(0.5);
    EXPECT_EQ(ticks, 0);
    Frame(0.48);
    EXPECT_EQ(ticks, 0);
    Frame(0.04);  // the fixed-step clock passes 1 s since the start
    EXPECT_EQ(ticks, 1);
    // Lateness is not made up: the next period runs from the tick.
    Frame(0.96);
    EXPECT_EQ(ticks, 1);
    // 0.96 s after the tick was still short of the delay; this frame brings it to 1.02 s.
    Frame(0.06);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimerControllerTest, IdsAreConsecutiveFrom10001AndNeverReused) {
    // A timer built directly keeps -1, as only the controller hands out ids. Both lists draw on
    // one counter, and clear empties the lists without setting it back.
    EXPECT_EQ(Timer(1, 1).id, -1);
    auto a = controller().createTimer(1, 1);
    auto b = controller().createFixedTimer(1, 1);
    EXPECT_EQ(a->id, 10001);
    EXPECT_EQ(b->id, 10002);
    controller().clear();
    EXPECT_TRUE(controller().Timers().empty());
    EXPECT_TRUE(controller().FixedTimers().empty());
    EXPECT_EQ(controller().createTimer(1, 1)->id, 10003);
}

TEST_F(TimerControllerTest, DeletingItselfMakesTheNextTimerWaitOnePass) {
    int firstTicks = 0;
    int secondTicks = 0;
    std::shared_ptr<Timer> first = controller().createTimer(0.5f, 0);
    auto second = controller().createTimer(0.5f, 0);
    // The handler captures first by reference. A copy of the shared pointer would make the timer
    // own itself and never be freed.
    first->addTimerEventListener([&](Timer&) {
        ++firstTicks;
        // Removing the entry at index 0 moves the second timer there while the pass goes on to
        // index 1, so the second timer is skipped until the next pass.
        controller().deleteTimer(first);
    });
    second->addTimerEventListener([&](Timer&) { ++secondTicks; });
    first->start();
    second->start();
    Frame(0.6);
    EXPECT_EQ(firstTicks, 1);
    EXPECT_EQ(secondTicks, 0) << "moved up into the deleted timer's position";
    Frame(0.01);
    EXPECT_EQ(secondTicks, 1);
    EXPECT_EQ(controller().Timers().size(), 1u);
}

TEST_F(TimerControllerTest, RestartAfterStopTicksEveryPass) {
    int ticks = 0;
    auto timer = controller().createTimer(2, 0);
    timer->addTimerEventListener([&](Timer&) { ++ticks; });
    timer->start();
    timer->stop();
    timer->start();  // delay 0 after stop: endless and due on every pass
    Frame(0.01);
    Frame(0.01);
    Frame(0.01);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(timer->isCircly);
}

TEST_F(TimerControllerTest, FrameListOnlyAdvancesWhenPassedFixedListOnEveryStep) {
    int frameTicks = 0;
    int fixedTicks = 0;
    auto frameTimer = controller().createTimer(1, 1);
    auto fixedTimer = controller().createFixedTimer(1, 1);
    frameTimer->addTimerEventListener([&](Timer&) { ++frameTicks; });
    fixedTimer->addTimerEventListener([&](Timer&) { ++fixedTicks; });
    frameTimer->start();
    fixedTimer->start();
    // The loop covers 1.5 s, enough for one period of each timer, but only the fixed list is
    // passed.
    for (int i = 0; i < 15; ++i) {
        Frame(0.1, false);  // no hero: the world does not pass the frame list
        controller().fixedUpdate();
    }
    EXPECT_EQ(frameTicks, 0);
    EXPECT_EQ(fixedTicks, 1);
    Frame(0.01);  // the hero is placed: a due timer fires on the first pass
    // The overdue timer ticks just once, however long it has been waiting.
    EXPECT_EQ(frameTicks, 1);
}

TEST_F(TimerControllerTest, TimerStartedByAHandlerWithNoDelayFiresInTheSamePass) {
    std::vector<std::string> journal;
    auto outer = controller().createTimer(0.1f, 1);
    std::shared_ptr<Timer> inner;
    outer->addTimerEventListener([&](Timer&) {
        journal.push_back("outer");
        // The new timer is added behind the running one, and the pass goes far enough to reach it.
        // With a delay of 0 it is due at once.
        inner = controller().createTimer(0, 1);
        inner->addTimerEventListener([&](Timer&) { journal.push_back("inner"); });
        inner->start();
    });
    outer->start();
    Frame(0.2);
    EXPECT_EQ(journal, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TimerControllerTest, FailingHandlerLeavesTheTimerDue) {
    int calls = 0;
    auto timer = controller().createTimer(0.1f, 0);
    timer->addTimerEventListener([&](Timer&) {
        // The exception is caught inside the pass, so it neither reaches the test nor keeps the
        // other timer from its tick.
        if (++calls == 1) throw std::runtime_error("boom");
    });
    auto other = controller().createTimer(0.1f, 1);
    int otherCalls = 0;
    other->addTimerEventListener([&](Timer&) { ++otherCalls; });
    timer->start();
    other->start();
    Frame(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(otherCalls, 1) << "the pass goes on after a failure";
    Frame(0.01);
    // Only 0.01 s has passed, far less than the delay of 0.1. The due time moves on only after a
    // handler returns normally.
    EXPECT_EQ(calls, 2) << "not rescheduled by the failed tick";

    auto counted = controller().createTimer(0.1f, 3);
    counted->addTimerEventListener([](Timer&) { throw std::runtime_error("again"); });
    counted->start();
    Frame(0.2);
    EXPECT_EQ(counted->repeatCount, 2) << "the count was taken before the call";
}

TEST_F(TimerControllerTest, DeleteOfAnUnlistedTimerOnlyStopsIt) {
    // Made without the controller, so neither list holds it; deleting it must still stop it and
    // must cope with finding no entry.
    auto timer = std::make_shared<Timer>(1, 1);
    timer->start();
    controller().deleteTimer(timer);
    EXPECT_FALSE(timer->isRuning);
    controller().deleteTimer(nullptr);
}

}  // namespace
