/*
 * Plays a looping sequence through the shared TweenManager with hand-chosen steps, then checks the
 * quintic ease curves. Stroke builds a down-and-back sequence over a Target and counts landings
 * and completions; the sequence tests start it on the manager, feed it Update steps and read the
 * counts and the handle's value. The manager is one instance reached through a static call, so a
 * sequence test resets it before it starts anything. The ease test calls Evaluate directly and
 * needs no manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/tween/Ease.h"
#include "host/tween/Sequence.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"

namespace sequence_loops_test {
namespace {

// The tween reads and writes value through lambdas that hold this, so a Target has to stay in
// place for as long as its tween can be stepped. The linear ease lets a test work out the value at
// a given time by plain proportion.
struct Target {
    float value = 0;
    std::shared_ptr<host::ValueTween<float>> To(float end, float seconds) {
        auto t = host::MakeTween<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                        seconds);
        t->SetEase(host::Ease::Linear);
        return t;
    }
};

// A stroke down and back, with a callback where it lands: the shape of a pounding handle.
struct Stroke {
    Target handle;
    int landed = 0;
    int completed = 0;
    std::shared_ptr<host::Sequence> sequence = std::make_shared<host::Sequence>();

    // One pass lasts 0.15 + 0.15 = 0.3 s and lands at 0.15 s. The callbacks hold this, so a Stroke
    // must not be copied or moved once built.
    explicit Stroke(int loops, float delay = 0) {
        sequence->Append(handle.To(-10, 0.15f));
        sequence->AppendCallback([this] { ++landed; });
        sequence->Append(handle.To(0, 0.15f));
        sequence->SetDelay(delay);
        sequence->SetLoops(loops);
        sequence->OnComplete([this] { ++completed; });
    }
};

TEST(SequenceLoopsTest, EachPassPlaysItsPartsToTheEndAndFiresItsCallbackOnceWhateverTheStep) {
    // Frame steps that fall on the loop boundaries, that cross them, and one that jumps over
    // several passes at once.
    struct Case {
        const char* name;
        float step;
    } cases[] = {{"30 fps", 1.0f / 30}, {"crossing steps", 0.07f}, {"coarse steps", 0.4f}, {"one jump", 5}};
    for (const Case& c : cases) {
        host::TweenManager::ResetForTests();
        Stroke stroke(5, 0.3f);
        host::TweenManager::Instance().Start(stroke.sequence);
        EXPECT_FLOAT_EQ(stroke.sequence->TotalDuration(), 1.8f) << c.name;
        // The count limit ends the loop even if the sequence never completes. The finest step,
        // 1/30 s, needs about 54 updates for 0.3 + 5 * 0.3 = 1.8 s, while the 5 s step covers
        // everything in one.
        for (int i = 0; i < 1000 && !stroke.sequence->IsComplete(); ++i)
            host::TweenManager::Instance().Update(c.step, c.step);
        EXPECT_EQ(stroke.landed, 5) << c.name;
        EXPECT_EQ(stroke.completed, 1) << c.name;
        EXPECT_FLOAT_EQ(stroke.handle.value, 0) << c.name << ": the last pass ends where it started";
    }
}

TEST(SequenceLoopsTest, TheDelayComesOnceBeforeTheFirstPass) {
    host::TweenManager::ResetForTests();
    Stroke stroke(5, 0.3f);
    host::TweenManager::Instance().Start(stroke.sequence);
    host::TweenManager::Instance().Update(0.29f, 0.29f);
    EXPECT_FLOAT_EQ(stroke.handle.value, 0);
    // 0.3 s of delay, then the first stroke lands 0.15 s in.
    host::TweenManager::Instance().Update(0.03f, 0.03f);
    // 0.32 s have passed, so the stroke is 0.02 s under way and 0.13 s short of landing.
    EXPECT_EQ(stroke.landed, 0);
    host::TweenManager::Instance().Update(0.15f, 0.15f);
    EXPECT_EQ(stroke.landed, 1);
    // At 0.47 s the pass is 0.17 s old, 0.02 s past the landing, so the handle has come back 1.33
    // of its 10 units and stands near -8.67.
    EXPECT_NEAR(stroke.handle.value, -10 + 10 * 0.02f / 0.15f, 1e-3f);
    // The next passes follow without a pause: 0.3 s each.
    host::TweenManager::Instance().Update(0.3f, 0.3f);
    EXPECT_EQ(stroke.landed, 2);
    host::TweenManager::Instance().Update(0.9f, 0.9f);
    // At 1.67 s the passes have run for 1.37 s; landings three to five fall at 0.75, 1.05 and 1.35
    // s, all inside this one step. The sequence itself ends only at 1.8 s.
    EXPECT_EQ(stroke.landed, 5);
    EXPECT_EQ(stroke.completed, 0) << "the last pass is still going back up";
    host::TweenManager::Instance().Update(0.2f, 0.2f);
    EXPECT_EQ(stroke.completed, 1);
    EXPECT_FLOAT_EQ(stroke.handle.value, 0);
    host::TweenManager::Instance().Update(1, 1);
    EXPECT_EQ(stroke.landed, 5) << "a completed sequence plays no more";
}

TEST(SequenceLoopsTest, ARestartPlaysAllItsPassesAgain) {
    host::TweenManager::ResetForTests();
    Stroke stroke(2);
    // Without this the manager would drop the sequence on completion and the handle would have
    // nothing left to restart.
    stroke.sequence->SetAutoKill(false);
    host::TweenHandle handle = host::TweenManager::Instance().Start(stroke.sequence);
    host::TweenManager::Instance().Update(0.7f, 0.7f);
    EXPECT_EQ(stroke.landed, 2);
    EXPECT_EQ(stroke.completed, 1);
    handle.Restart();
    // The 20 steps give 1 s, more than the 0.6 s that two passes take.
    for (int i = 0; i < 20; ++i) host::TweenManager::Instance().Update(0.05f, 0.05f);
    EXPECT_EQ(stroke.landed, 4);
    EXPECT_EQ(stroke.completed, 2);
}

TEST(SequenceLoopsTest, QuinticEasesKeepTheirEndsAndBend) {
    struct Case {
        host::Ease ease;
        // Expected values follow from the fifth power: 0.25^5 for the ease in, 1 - 0.75^5 for the
        // ease out, and 16 * 0.25^5 = 0.015625 for the first half of the combined curve.
        float quarter;
        float half;
    } cases[] = {
        {host::Ease::InQuint, 0.0009765625f, 0.03125f},
        {host::Ease::OutQuint, 0.76269531f, 0.96875f},
        {host::Ease::InOutQuint, 0.015625f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(host::Evaluate(c.ease, 0), 0);
        EXPECT_FLOAT_EQ(host::Evaluate(c.ease, 1), 1);
        EXPECT_NEAR(host::Evaluate(c.ease, 0.25f), c.quarter, 1e-6f);
        EXPECT_NEAR(host::Evaluate(c.ease, 0.5f), c.half, 1e-6f);
        float last = 0;
        for (int i = 1; i <= 100; ++i) {
            const float now = host::Evaluate(c.ease, static_cast<float>(i) / 100);
            // Equal neighbours are allowed, since the flat ends of these curves can round to the
            // same float.
            EXPECT_GE(now, last);
            last = now;
        }
    }
}

}  // namespace
}  // namespace sequence_loops_test
