/*
 * Steps the shared TweenManager by hand to check two tweens, one moving local x alone and one
 * turning about z between two angles. Each tween is linear where its value is read, so the
 * expected value follows from the share of the duration that has passed.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/PlaneTweens.h"
#include "host/tween/TweenManager.h"

namespace {

class PlaneTweensTest : public ::testing::Test {
protected:
    // The manager is shared by the whole process, so tweens left by an earlier test would
    // otherwise run on here.
    void SetUp() override { host::TweenManager::ResetForTests(); }
    void Step(float seconds) { host::TweenManager::Instance().Update(seconds, seconds); }
    // Must stay above engine: members are built in this order, and the engine is built with the
    // clock.
    host::ManualClock clock;
    host::Engine engine{clock};
};

TEST_F(PlaneTweensTest, TheLocalXMovesAloneFromWhereItStandsAndStopsWithItsObject) {
    host::GameObject& object = host::GameObject::Create("Icon");
    host::Transform& t = object.GetTransform();
    t.SetLocalPosition({150, 67, 3});
    auto move = host::Tweens::LocalMoveX(t, -33, 0.2f);
    move->SetEase(host::Ease::Linear);
    host::TweenManager::Instance().Start(move);
    Step(0.1f);
    // Another mover of y meanwhile keeps its y.
    t.SetLocalPosition({t.LocalPosition().x, 1, 3});
    // Half of 0.2 s has passed: 150 + 0.5 * (-33 - 150) = 58.5.
    EXPECT_NEAR(t.LocalPosition().x, 58.5f, 1e-3f);
    Step(0.1f);
    // An exact comparison: the last step lands on the target itself, and y keeps the 1 that was
    // set midway.
    EXPECT_EQ(t.LocalPosition(), glm::vec3(-33, 1, 3));

    auto endless = host::Tweens::LocalMoveX(t, 500, 10);
    host::TweenManager::Instance().Start(endless);
    host::Engine::DestroyImmediate(object);
    // Only 1 of 10 seconds passes, so the tween ends because its object is gone and not because it
    // finished. The reference t must not be used from here on.
    Step(1);
    EXPECT_TRUE(endless->IsKilled());
}

TEST_F(PlaneTweensTest, AHalfTurnGoesStraightFromOneAngleToTheOtherInTheScreenPlane) {
    struct Case {
        float from, to;
        // A turn by angle a gives the up vector a y of cos a. From 0 to 90 the middle is 45, so
        // 0.7071; between 180 and 0 it is 90, so 0.
        float upYHalfway;  // the y of the up vector halfway: cos of the middle angle
    } cases[] = {{180, 0, 0}, {0, 180, 0}, {0, 90, 0.7071f}};
    for (const Case& c : cases) {
        host::GameObject& object = host::GameObject::Create("Arrow");
        host::Transform& t = object.GetTransform();
        auto turn = host::Tweens::LocalTurnZ(t, c.from, c.to, 0.1f);
        turn->SetEase(host::Ease::Linear);
        host::TweenManager::Instance().Start(turn);
        Step(0.05f);
        EXPECT_NEAR(t.Up().y, c.upYHalfway, 1e-3f) << c.from << "->" << c.to;
        // Straight through the middle angle, not the other way round.
        EXPECT_NEAR(std::abs(t.Up().x), std::sin(glm::radians((c.from + c.to) / 2)), 1e-3f) << c.from;
        Step(0.05f);
        EXPECT_NEAR(t.Up().y, std::cos(glm::radians(c.to)), 1e-3f) << c.from << "->" << c.to;
        host::Engine::DestroyImmediate(object);
    }
}

}  // namespace
