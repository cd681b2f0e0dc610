/*
 * Shakes a game object's position through the shared TweenManager and measures how far it strays
 * from its rest point. Farthest steps the manager itself, so each call moves the running shake on
 * in time and a later call carries on where the previous one stopped. The fixture resets the
 * manager before and after each test, so no shake outlives the object it moves into the next test.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/ShakeTween.h"
#include "host/tween/TweenManager.h"

namespace {

class ShakeTweenTest : public ::testing::Test {
protected:
    void SetUp() override { host::TweenManager::ResetForTests(); }
    void TearDown() override { host::TweenManager::ResetForTests(); }
    // The farthest the object gets from its rest point over the shake, and where it ends.
    float Farthest(host::Transform& t, const glm::vec3& rest, float from, float to, float step) {
        float farthest = 0;
        // The time counts from this call, not from the start of the shake; steps before from are
        // still played but not measured.
        for (float at = 0; at < to; at += step) {
            host::TweenManager::Instance().Update(step, step);
            if (at >= from) farthest = std::max(farthest, glm::length(t.Position() - rest));
        }
        return farthest;
    }
    // Declared before the engine, which takes it in its initializer: members are built in this
    // order.
    host::ManualClock clock;
    host::Engine engine{clock};
};

TEST_F(ShakeTweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    auto& object = host::GameObject::Create("camera");
    const glm::vec3 rest(1, 2, 3);
    object.GetTransform().SetPosition(rest);
    host::TweenManager::Instance().Start(
        host::Tweens::ShakePosition(object.GetTransform(), 0.5f, 0.3f, 10, 90, false));
    // 0.6 s outlasts the 0.5 s shake, so the object has come to its end position when it is
    // compared with rest.
    const float farthest = Farthest(object.GetTransform(), rest, 0, 0.6f, 0.01f);
    EXPECT_GT(farthest, 0.1f);
    EXPECT_LE(farthest, 0.3f + 1e-4f);
    EXPECT_EQ(object.GetTransform().Position(), rest);
}

TEST_F(ShakeTweenTest, AFadingShakeShrinksTowardItsEnd) {
    auto& object = host::GameObject::Create("camera");
    const glm::vec3 rest(0, 0, 0);
    host::TweenManager::Instance().Start(
        host::Tweens::ShakePosition(object.GetTransform(), 1, 1, 10, 90, true));
    const float early = Farthest(object.GetTransform(), rest, 0, 0.3f, 0.01f);
    const float late = Farthest(object.GetTransform(), rest, 0, 0.5f, 0.01f);  // 0.3 s to 0.8 s
    EXPECT_GT(early, late);
    // The object goes with its shake.
    host::Engine::Destroy(object);
    engine.Step();
    // The shake is at most about 0.9 s into its 1 s here, so an empty list comes from the lost
    // object and not from a shake that ran out.
    host::TweenManager::Instance().Update(0.1f, 0.1f);
    EXPECT_EQ(host::TweenManager::Instance().Count(), 0u);
}

}  // namespace
