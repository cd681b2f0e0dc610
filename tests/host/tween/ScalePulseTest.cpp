/*
 * Checks a pulse that swings an object's scale between two values, driven by hand through the
 * shared TweenManager. Start sets the first scale at once, Pause and Rewind hold the pulse until
 * Play, and Stop or the end of the object finishes it. IsPlaying tells whether it moves, IsRunning
 * whether it still exists, so a rewound pulse is running though it stands still.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/ScalePulse.h"
#include "host/tween/TweenManager.h"

namespace {

class ScalePulseTest : public ::testing::Test {
protected:
    void SetUp() override { host::TweenManager::ResetForTests(); }
    void TearDown() override { host::TweenManager::ResetForTests(); }
    static void Run(float seconds, float step = 0.05f) {
        // Adding 0.05f repeatedly is inexact, so the small margin prevents an extra step: one
        // second is 20 steps.
        for (float at = 0; at < seconds - 1e-4f; at += step)
            host::TweenManager::Instance().Update(step, step);
    }
    host::ManualClock clock;
    host::Engine engine{clock};
};

TEST_F(ScalePulseTest, APulseGoesToItsScaleAndBackForEverAndHoldsWherePaused) {
    host::Transform& t = host::GameObject::Create("stove").GetTransform();
    // A scale unlike either end of the pulse, so the check after Start shows that Start itself set
    // the first one.
    t.SetLocalScale(glm::vec3(3));
    host::ScalePulse pulse;
    pulse.Start(t, glm::vec3(1), glm::vec3(0.95f), 1);
    EXPECT_EQ(t.LocalScale(), glm::vec3(1));
    Run(1);
    EXPECT_NEAR(t.LocalScale().x, 0.95f, 1e-4f);
    Run(1);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-4f);
    // 13 seconds in all, an odd number of one-second legs, so the scale is at the far end again.
    Run(11);
    EXPECT_NEAR(t.LocalScale().x, 0.95f, 1e-3f);
    EXPECT_TRUE(pulse.IsPlaying());

    Run(0.25f);
    const float held = t.LocalScale().x;
    // A quarter of the way back from 0.95 towards 1.
    EXPECT_GT(held, 0.95f);
    pulse.Pause();
    Run(1);
    EXPECT_FLOAT_EQ(t.LocalScale().x, held);
    EXPECT_FALSE(pulse.IsPlaying());
    pulse.Play();
    Run(0.25f);
    EXPECT_NE(t.LocalScale().x, held);
}

TEST_F(ScalePulseTest, ARewindPutsTheFirstScaleBackAndHoldsItAndAStopEndsThePulse) {
    host::Transform& t = host::GameObject::Create("stove").GetTransform();
    host::ScalePulse pulse;
    pulse.Start(t, glm::vec3(1), glm::vec3(0.5f), 1);
    Run(0.5f);
    EXPECT_LT(t.LocalScale().x, 1);
    pulse.Rewind();
    // Checked before any update: the rewind itself writes the scale.
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1);
    Run(1);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1);
    EXPECT_TRUE(pulse.IsRunning());

    pulse.Play();
    Run(0.5f);
    const float stopped = t.LocalScale().x;
    pulse.Stop();
    EXPECT_FALSE(pulse.IsRunning());
    Run(1);
    // A stop leaves the scale where it was, unlike a rewind.
    EXPECT_FLOAT_EQ(t.LocalScale().x, stopped);
    // Calls on a stopped pulse do nothing; a new start begins from its own first scale.
    pulse.Rewind();
    pulse.Pause();
    EXPECT_FLOAT_EQ(t.LocalScale().x, stopped);
    pulse.Start(t, glm::vec3(2), glm::vec3(1), 1);
    EXPECT_EQ(t.LocalScale(), glm::vec3(2));
}

TEST_F(ScalePulseTest, APulseEndsWithItsObject) {
    host::GameObject& object = host::GameObject::Create("stove");
    host::ScalePulse pulse;
    pulse.Start(object.GetTransform(), glm::vec3(1), glm::vec3(0.9f), 1);
    host::Engine::Destroy(object);
    // The engine step comes before the tween updates, so they meet an object that is already
    // destroyed.
    engine.Step();
    Run(0.5f);
    // Stop was not called: the pulse outlives its target and has to notice by itself that it is
    // gone.
    EXPECT_FALSE(pulse.IsRunning());
}

}  // namespace
