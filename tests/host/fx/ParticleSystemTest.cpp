/*
 * Checks the playing, pausing and timing of particle effects against a clock that is moved by
 * hand. An effect is a component on a game object; each engine step after a clock advance moves it
 * on by the elapsed time, scaled by its simulation speed. Simulate moves an effect without the
 * engine and leaves it paused until Play.
 */
#include <gtest/gtest.h>

#include "host/fx/ParticleSystem.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
    // The clock has to move first, because the step works with the time passed since the last one.
    void Frame(double seconds) {
        clock.Advance(seconds);
        engine.Step();
    }
};

TEST_F(ParticleSystemTest, AOneShotEffectStopsAfterItsDurationAndSaysSo) {
    auto& fx = host::GameObject::Create("Fx").AddComponent<host::ParticleSystem>();
    fx.loop = false;
    fx.duration = 1;
    int stopped = 0;
    fx.onStopped = [&] { ++stopped; };
    EXPECT_TRUE(fx.isPlaying()) << "plays on awake";
    Frame(0.6);
    EXPECT_TRUE(fx.isPlaying());
    Frame(0.6);
    EXPECT_FALSE(fx.isPlaying());
    // The effect ended at 1.2 s; this extra frame shows that onStopped isn't called again.
    Frame(0.6);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleSystemTest, ALoopingEffectPlaysUntilStopped) {
    auto& fx = host::GameObject::Create("Fx").AddComponent<host::ParticleSystem>();
    fx.duration = 0.5f;
    // Four times the duration in one frame, and a loop still goes on.
    Frame(2);
    EXPECT_TRUE(fx.isPlaying());
    fx.Stop();
    EXPECT_FALSE(fx.isPlaying());
    fx.Play();
    EXPECT_EQ(fx.time(), 0);
}

TEST_F(ParticleSystemTest, ASimulatedEffectMovesOnByHandAndThenStaysPaused) {
    host::GameObject& root = host::GameObject::Create("Fx");
    auto& fx = root.AddComponent<host::ParticleSystem>();
    auto& child = host::GameObject::Create("Sparks", &root).AddComponent<host::ParticleSystem>();
    Frame(0.5);
    // The arguments are the seconds, whether children follow, and whether to restart: 0.5 + 0.25
    // gives 0.75.
    fx.Simulate(0.25f, true, false);
    EXPECT_FLOAT_EQ(fx.time(), 0.75f);
    EXPECT_FLOAT_EQ(child.time(), 0.75f) << "with its children";
    EXPECT_TRUE(fx.isPaused());
    EXPECT_FALSE(fx.isPlaying());
    Frame(1);
    EXPECT_FLOAT_EQ(fx.time(), 0.75f) << "a paused effect ignores the frame";
    fx.Simulate(0.1f, false, false);
    EXPECT_FLOAT_EQ(fx.time(), 0.85f);
    EXPECT_FLOAT_EQ(child.time(), 0.75f) << "without its children";
    // The defaults include the children and restart, so both read 0.2 whatever they had before.
    fx.Simulate(0.2f);
    EXPECT_FLOAT_EQ(fx.time(), 0.2f) << "restarted";
    EXPECT_FLOAT_EQ(child.time(), 0.2f);
    fx.Play();
    EXPECT_FALSE(fx.isPaused());
    // Play starts over and doesn't resume at 0.2: the time after this frame is 0.5, not 0.7.
    Frame(0.5);
    EXPECT_FLOAT_EQ(fx.time(), 0.5f);
}

}  // namespace

namespace {

class ParticleSpeedTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
};

TEST_F(ParticleSpeedTest, ASlowedEffectTakesLongerToEnd) {
    auto& fx = host::GameObject::Create("Fx").AddComponent<host::ParticleSystem>();
    fx.loop = false;
    fx.duration = 1;
    fx.simulationSpeed = 0.5f;
    clock.Advance(1.5);
    engine.Step();
    EXPECT_TRUE(fx.isPlaying()) << "0.75 s of effect time";
    EXPECT_FLOAT_EQ(fx.time(), 0.75f);
    // 2.1 s on the clock are 1.05 s of effect time, past the duration of 1.
    clock.Advance(0.6);
    engine.Step();
    EXPECT_FALSE(fx.isPlaying());
}

}  // namespace
