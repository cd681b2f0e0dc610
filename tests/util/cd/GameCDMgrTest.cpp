/*
 * Drives the cool-down manager with a hand-set clock and checks when cool-downs tick, end, restart
 * and disappear. The manager is a singleton that maps a numeric key to a cool-down holding its own
 * tick and end listeners. A simulated frame moves the clock, steps the engine and then calls the
 * manager's update, which acts on even frames only. Tests therefore often run two frames in a row
 * to be sure that one of them acts.
 */
#include "util/cd/GameCDMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene/Engine.h"

namespace {

// Counts calls. Its address serves as the receiver by which listeners are compared and removed.
class Listener {
public:
    void OnTick(GameCD&) { ++ticks; }
    void OnEnd(GameCD&) { ++ends; }
    int ticks = 0;
    int ends = 0;
};

class GameCDMgrTest : public ::testing::Test {
protected:
    // The manager outlives the fixture, so its cool-downs are cleared here, while the engine still
    // exists.
    void TearDown() override { GameCDMgr::ResetForTests(); }

    // One rendered frame, then the world's pass of the manager.
    void Frame(double seconds) {
        // The order matters: Step takes over the new time and frame number, and update then works
        // with them.
        clock_.Advance(seconds);
        engine_.Step();
        mgr().update();
    }
    // Frames until the frame counter is even (the next pass acts).
    void ToEvenFrame() {
        // The added frame has zero length, so the parity changes without any cool-down time
        // passing.
        if (engine_.Time().frameCount % 2 != 0) Frame(0);
    }
    static GameCDMgr& mgr() { return GameCDMgr::getInstance(); }

    host::ManualClock clock_;
    host::Engine engine_{clock_};
};

TEST_F(GameCDMgrTest, PotionCoolDownRunsFifteenSeconds) {
    Frame(0.01);
    auto cd = mgr().startCDTimer(GameCDMgr::HPBottleCD, 15, 0.05f);
    Listener listener;
    cd->addTimeEndListener(&listener, &Listener::OnEnd);
    // The literal 11 is the value behind HPBottleCD; the test pins it as well as the behaviour.
    EXPECT_TRUE(mgr().checkGameCD(11));
    EXPECT_FLOAT_EQ(cd->leftTime(), 15);
    // Ten frames of one second use up 10 of the 15 seconds, leaving 5.
    for (int i = 0; i < 10; ++i) Frame(1);
    EXPECT_TRUE(mgr().checkGameCD(11));
    EXPECT_NEAR(cd->leftTime(), 5, 1e-4);
    for (int i = 0; i < 5; ++i) Frame(1);
    EXPECT_FLOAT_EQ(cd->leftTime(), 0);
    Frame(0.1);
    Frame(0.1);  // at least one of the two is even
    EXPECT_EQ(listener.ends, 1);
    EXPECT_EQ(mgr().getGameCD(11), nullptr);
    EXPECT_FALSE(mgr().checkGameCD(11));
}

TEST_F(GameCDMgrTest, OnlyEvenFramesAct) {
    // From an even count the next frame is odd and the one after it even, which fixes the
    // expectations below.
    ToEvenFrame();
    auto cd = mgr().startCDTimer(40, 100, 0.01f);
    Listener listener;
    cd->addTimeTickListener(&listener, &Listener::OnTick);
    Frame(0.05);  // odd
    EXPECT_EQ(engine_.Time().frameCount % 2, 1);
    EXPECT_EQ(listener.ticks, 0) << "the rate has passed, but the frame is odd";
    Frame(0.05);  // even
    // 0.1 seconds have passed at a rate of 0.01, yet there is one tick: an acting pass ticks once
    // and does not make up for missed intervals.
    EXPECT_EQ(listener.ticks, 1);
    Frame(0.05);
    Frame(0.05);
    EXPECT_EQ(listener.ticks, 2);
}

TEST_F(GameCDMgrTest, NegativeLengthIsAZeroCoolDown) {
    Frame(0.01);
    auto cd = mgr().startCDTimer(41, -3, 1);
    Listener listener;
    cd->addTimeEndListener(&listener, &Listener::OnEnd);
    EXPECT_FLOAT_EQ(cd->cd, 0);
    // At zero length the two checks differ: the manager still reports the key as cooling in its
    // starting frame, while the cool-down's own isInCD is already false.
    EXPECT_TRUE(mgr().checkGameCD(41)) << "within the frame of the start";
    EXPECT_FALSE(cd->isInCD());
    Frame(0.01);
    Frame(0.01);
    EXPECT_EQ(listener.ends, 1);
    EXPECT_FALSE(mgr().checkGameCD(41));
}

TEST_F(GameCDMgrTest, PermanentAndRestart) {
    auto permanent = mgr().startCDTimer(42, 5, 1, std::nullopt, true);
    // The requested 5 seconds are replaced by the permanent length.
    EXPECT_FLOAT_EQ(permanent->cd, GameCDMgr::permanentCD);
    EXPECT_TRUE(permanent->isPermanent);

    auto first = mgr().startCDTimer(GameCDMgr::delayCD, 2, 1);
    Listener a;
    first->addTimeEndListener(&a, &Listener::OnEnd);
    Frame(1);
    // Restarted at second 1 with length 3, the cool-down now ends at second 4 instead of 2. Length
    // and parameters are taken from this call, the rate is not.
    auto again = mgr().startCDTimer(GameCDMgr::delayCD, 3, 0.05f, std::vector<std::any>{std::string("p")});
    EXPECT_EQ(again, first) << "a restart reuses the cool-down";
    EXPECT_FLOAT_EQ(again->rate, 1) << "keeping the first rate";
    EXPECT_EQ(again->listTimeEnd.size(), 1u) << "and its listeners";
    ASSERT_TRUE(again->listParams);
    EXPECT_EQ(std::any_cast<std::string>(again->listParams->at(0)), "p");
    EXPECT_EQ(mgr().Keys(), (std::vector<std::int32_t>{42, 7}));
    // Reaches second 3.51, past the first end at 2 but before the new one at 4. The next two
    // frames reach 4.52, and one of them is even.
    Frame(2.5);
    Frame(0.01);
    EXPECT_EQ(a.ends, 0) << "prolonged by the restart";
    Frame(1);
    Frame(0.01);
    EXPECT_EQ(a.ends, 1);
}

TEST_F(GameCDMgrTest, ListenerDuplicatesAndRemoval) {
    auto cd = mgr().startCDTimer(43, 10, 1);
    Listener listener;
    cd->addTimeTickListener(&listener, &Listener::OnTick);
    cd->addTimeTickListener(&listener, &Listener::OnTick);
    EXPECT_EQ(cd->listTimeTick.size(), 1u) << "the same method of the same receiver is added once";
    // Same receiver but another method, so it counts as a separate listener.
    cd->addTimeTickListener(&listener, &Listener::OnEnd);
    EXPECT_EQ(cd->listTimeTick.size(), 2u);
    int anonymous = 0;
    cd->addTimeTickListener(nullptr, [&](GameCD&) { ++anonymous; });
    cd->addTimeTickListener(nullptr, [&](GameCD&) { ++anonymous; });
    EXPECT_EQ(cd->listTimeTick.size(), 4u) << "listeners without a receiver are never duplicates";
    // Called directly, tick notifies the listeners at once, without regard to rate or frame
    // parity.
    cd->tick();
    EXPECT_EQ(anonymous, 2);
    // Removal goes by receiver and drops both of its methods, 4 - 2 = 2. Passing null afterwards
    // removes the listeners that were added without a receiver.
    cd->removeTimeTickListener(&listener);
    EXPECT_EQ(cd->listTimeTick.size(), 2u);
    cd->removeListener(nullptr);
    EXPECT_TRUE(cd->listTimeTick.empty());
}

TEST_F(GameCDMgrTest, RemoveWithOrWithoutTheEndListeners) {
    Listener listener;
    mgr().startCDTimer(44, 10, 1)->addTimeEndListener(&listener, &Listener::OnEnd);
    // False skips the end listeners. The cool-down is gone from lookups at once, but its key stays
    // in the list until a pass acts.
    mgr().removeCD(44, false);
    EXPECT_EQ(listener.ends, 0);
    EXPECT_EQ(mgr().getGameCD(44), nullptr);
    EXPECT_EQ(mgr().Keys().size(), 1u) << "the key goes at the next pass";
    ToEvenFrame();
    Frame(0.01);
    Frame(0.01);
    EXPECT_TRUE(mgr().Keys().empty());

    auto cd = mgr().startCDTimer(44, 10, 1);
    cd->addTimeEndListener(&listener, &Listener::OnEnd);
    // True runs the end listeners inside this call and then empties their list, so they cannot be
    // called a second time.
    mgr().removeCD(44, true);
    EXPECT_EQ(listener.ends, 1);
    EXPECT_TRUE(cd->listTimeEnd.empty());
    mgr().removeCD(99, true);  // no such key
}

TEST_F(GameCDMgrTest, TickListenerMayRemoveItsOwnCoolDown) {
    auto cd = mgr().startCDTimer(45, 10, 0.01f);
    int ticks = 0;
    // Removes the cool-down while the manager is still working through it, so the pass must cope
    // with an entry that vanishes during its own tick.
    cd->addTimeTickListener(nullptr, [&](GameCD&) {
        ++ticks;
        mgr().removeCD(45, true);
    });
    Frame(0.1);
    Frame(0.1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(mgr().getGameCD(45), nullptr);
}

TEST_F(GameCDMgrTest, EndListenerThatRestartsItsKeyKeepsTheNewCoolDown) {
    auto cd = mgr().startCDTimer(46, 1, 1);
    int ends = 0;
    cd->addTimeEndListener(nullptr, [&](GameCD&) {
        // Restarts on the first end only; without the condition each end would start another
        // round. The pass that ended the old cool-down must not clear away the new one under the
        // same key.
        if (++ends == 1) mgr().startCDTimer(46, 5, 1);
    });
    Frame(1.5);
    Frame(0.01);
    EXPECT_EQ(ends, 1);
    ASSERT_NE(mgr().getGameCD(46), nullptr);
    EXPECT_TRUE(mgr().checkGameCD(46));
}

TEST_F(GameCDMgrTest, TimedEventQueue) {
    std::vector<std::string> journal;
    auto queue = std::make_shared<std::deque<QueEvent>>();
    queue->push_back({2, [&] { journal.push_back("a"); }});
    queue->push_back({1, [&] { journal.push_back("b"); }});
    queue->push_back({1, nullptr});
    mgr().runTimeEvent(queue, GameCDMgr::queEventCD);
    // The length is the sum of the event times, 2 + 1 + 1 = 4. The event without a function adds
    // its time but runs nothing.
    EXPECT_FLOAT_EQ(mgr().getGameCD(GameCDMgr::queEventCD)->cd, 4);
    std::vector<std::size_t> sizes;
    for (int i = 0; i < 12; ++i) {
        Frame(0.55);  // each even frame is 1.1 s after the one before: one tick each
        // Samples the journal once per acting pass, so sizes[n] is the number of events run after
        // tick n + 1.
        if (engine_.Time().frameCount % 2 == 0) sizes.push_back(journal.size());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    ASSERT_GE(sizes.size(), 3u);
    EXPECT_EQ(sizes[0], 1u) << "the first event at the first tick";
    // An event's time is the wait after it: "a" runs at tick 1 with time 2, so "b" follows at tick
    // 1 + 2 = 3.
    EXPECT_EQ(sizes[1], 1u) << "the next one `time` ticks later";
    EXPECT_EQ(sizes[2], 2u);
    // A null queue starts no cool-down.
    mgr().runTimeEvent(nullptr, 1);
    EXPECT_EQ(mgr().getGameCD(1), nullptr);
}

TEST_F(GameCDMgrTest, ChecksReadTheClockWithoutPasses) {
    mgr().startCDTimer(47, 2, 1);
    clock_.Advance(1);
    // Steps the engine without calling update. At 1 of 2 seconds the check holds, at 2.5 it fails,
    // although no pass has ended the cool-down.
    engine_.Step();
    EXPECT_TRUE(mgr().checkGameCD(47));
    clock_.Advance(1.5);
    engine_.Step();
    EXPECT_FALSE(mgr().checkGameCD(47));
    EXPECT_FALSE(mgr().getGameCD(47)->isInCD());
    EXPECT_NE(mgr().getGameCD(47), nullptr) << "readable until a pass removes it";
}

}  // namespace
