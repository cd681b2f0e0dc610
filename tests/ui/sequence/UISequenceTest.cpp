/*
 * Tests a queue that runs calls one at a time, by order level and with a duration for each. Call
 * makes a function that logs its name and the engine time when it runs, and RunFor steps the
 * engine so that the tests can compare order and gaps. The last test queues from inside a
 * component's Update to see on which frame the first call runs. The sequence has no reset of its
 * own here; each test gets a new engine instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "ui/sequence/UISequence.h"

namespace {

class UISequenceTest : public ::testing::Test {
protected:
    // Ten frames fit into one tick of 0.1 s, so the measured gaps show the ticks rather than the
    // frame length.
    static constexpr double kFrame = 1.0 / 100;

    host::ManualClock clock;
    host::Engine engine{clock};
    std::vector<std::pair<std::string, double>> calls;

    // The name is captured by value and the fixture by pointer, so a queued call must not run
    // after the fixture is gone.
    ExecMethod Call(std::string name) {
        return [this, name] { calls.emplace_back(name, engine.Time().time); };
    }
    void RunFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame; without it a quotient of 4.9999 would be cut to
        // 4 instead of 5.
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            clock.Advance(kFrame);
            engine.Step();
        }
    }
};

TEST_F(UISequenceTest, CallsOfOneSecondRunAboutElevenTicksApart) {
    UISequence& sequence = UISequence::instance();
    for (const char* name : {"a", "b", "c"}) sequence.EnSequence(SequenceOrder::Two, Call(name), 1.0f);
    RunFor(3.0);
    ASSERT_EQ(calls.size(), 3u);
    // A second takes ten ticks of 0.1 s and the release one more, hence starts at 0, 1.1 and 2.2.
    // The tolerance widens because ticks land on frame boundaries and the small delays add up.
    EXPECT_NEAR(calls[0].second, 0.0, 0.03);
    EXPECT_NEAR(calls[1].second, 1.1, 0.05);
    EXPECT_NEAR(calls[2].second, 2.2, 0.08);
    EXPECT_EQ(calls[2].first, "c");
}

TEST_F(UISequenceTest, TheInstanceIsOneKeptObject) {
    UISequence& first = UISequence::instance();
    EXPECT_EQ(&first, &UISequence::instance());
    EXPECT_EQ(first.GetGameObject().Name(), "UI Sequence");
    EXPECT_EQ(first.GetGameObject().GetScene().Name(), "DontDestroyOnLoad");
}

TEST_F(UISequenceTest, AZeroDurationCallReleasesOnTheNextTick) {
    UISequence& sequence = UISequence::instance();
    sequence.EnSequence(SequenceOrder::One, Call("a"), 0.0f);
    sequence.EnSequence(SequenceOrder::One, Call("b"), 0.0f);
    RunFor(0.5);
    ASSERT_EQ(calls.size(), 2u);
    // One tick releases "a" and the following one starts "b", so even calls without a duration are
    // two ticks apart.
    EXPECT_NEAR(calls[1].second - calls[0].second, 0.2, 0.03);
}

TEST_F(UISequenceTest, LevelsTakeTurnsLowestFirst) {
    UISequence& sequence = UISequence::instance();
    sequence.EnSequence(SequenceOrder::Two, Call("two-1"), 0.0f);
    sequence.EnSequence(SequenceOrder::One, Call("one-1"), 0.0f);
    sequence.EnSequence(SequenceOrder::One, Call("one-2"), 0.0f);
    RunFor(1.0);
    std::vector<std::string> names;
    for (const auto& call : calls) names.push_back(call.first);
    // "two-1" was queued first but waits for the lower level. The turn then passes to Two before
    // "one-2", so a level is not drained before the next is served.
    EXPECT_EQ(names, (std::vector<std::string>{"one-1", "two-1", "one-2"}));
}

TEST_F(UISequenceTest, TheTickStopsOnceTheMapIsEmpty) {
    UISequence& sequence = UISequence::instance();
    sequence.EnSequence(SequenceOrder::One, Call("a"), 0.0f);
    RunFor(1.0);
    EXPECT_FALSE(sequence.IsTicking());
    EXPECT_EQ(sequence.Index(), 0);
    // The tick has stopped by now, so this call must start it again by itself.
    sequence.EnSequence(SequenceOrder::One, Call("b"), 0.0f);
    RunFor(0.2);
    EXPECT_EQ(calls.size(), 2u);
}

// Two levels, the second being served, then Clear and a new call before the next tick: `orders`
// shrinks to one level while the position still points at the second.
TEST_F(UISequenceTest, ACallQueuedRightAfterClearStillRuns) {
    UISequence& sequence = UISequence::instance();
    sequence.EnSequence(SequenceOrder::One, Call("one"), 0.0f);
    sequence.EnSequence(SequenceOrder::Two, Call("two"), 0.0f);
    RunFor(0.05);  // "one" runs
    RunFor(0.1);   // "one" released: the position moves to "Two"
    // These two checks confirm the state the test depends on: the position is at the second level
    // and no call is in progress. If the tick timing changed, they would fail before the real
    // expectations do.
    ASSERT_EQ(sequence.Index(), 1);
    ASSERT_FALSE(sequence.HasCurrent());
    sequence.Clear();
    sequence.EnSequence(SequenceOrder::Three, Call("after"), 0.0f);
    ASSERT_EQ(sequence.Orders().size(), 1u);
    RunFor(0.5);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].first, "after");
    // A further call on another level shows that the queue goes on working after the recovery.
    sequence.EnSequence(SequenceOrder::One, Call("later"), 0.0f);
    RunFor(0.5);
    EXPECT_EQ(calls.back().first, "later");
}

}  // namespace

namespace {

// Queues its calls from inside a frame, as a mediator does when the unlocks are announced.
class Announcer : public host::Component {
public:
    // Must be set before armed, because the queued calls write through it without a check.
    std::vector<long long>* ranOn = nullptr;
    long long queuedOn = -1;
    bool armed = false;

protected:
    void Update() override {
        if (!armed) return;
        // Cleared before queuing, so arming once queues exactly two calls however many frames
        // follow.
        armed = false;
        host::Engine& engine = host::Engine::Require();
        queuedOn = engine.Time().frameCount;
        for (int i = 0; i < 2; ++i) {
            UISequence::instance().EnSequence(
                SequenceOrder::Two, [this, &engine] { ranOn->push_back(engine.Time().frameCount); }, 0.0f);
        }
    }
};

// The first tick comes on the frame the sequence started in, with every call queued in that frame
// in the map; the next call waits for the following ticks.
TEST_F(UISequenceTest, TheFirstCallRunsOnTheFrameItWasQueuedIn) {
    std::vector<long long> ranOn;
    Announcer& announcer = host::GameObject::Create("Announcer").AddComponent<Announcer>();
    announcer.ranOn = &ranOn;
    RunFor(0.05);
    announcer.armed = true;
    // Exactly one frame: Update queues both calls and the first has to run before that frame ends.
    RunFor(0.01);
    ASSERT_EQ(ranOn.size(), 1u);
    EXPECT_EQ(ranOn[0], announcer.queuedOn);
    RunFor(0.5);
    ASSERT_EQ(ranOn.size(), 2u);
    EXPECT_GT(ranOn[1], announcer.queuedOn);
}

}  // namespace
