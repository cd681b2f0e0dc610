// Killing the tweens of one object: every tween made on its transform stops without its completion,
// the tweens of other objects and target-less tweens run on.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"

namespace {

// Starts four tweens on one object's transform, one on another object and one plain value tween,
// then kills those of the first object and lets a single step play the rest. Kills go by the
// tween's Target, the game object itself and not its transform; a tween made from bare lambdas has
// none, and a kill for null does not match it. The tweens share one completion counter and last 1
// s each, so after the 1 s step the count of 2 means that both survivors finished and no killed
// tween reported an end. The first four entries of the list must stay the hero's, because the
// check on killed tweens goes by index.
TEST(TweensOfObjectTest, OnlyTheTweensOfTheObjectAreKilled) {
    host::TweenManager::ResetForTests();
    host::ManualClock clock;
    host::Engine engine(clock);
    host::GameObject& hero = host::GameObject::Create("Hero");
    host::GameObject& other = host::GameObject::Create("Other");
    host::TweenManager& manager = host::TweenManager::Instance();

    int completions = 0;
    auto count = [&completions] { ++completions; };
    auto turn = host::Tweens::LookAt(hero.GetTransform(), {10, 0, 10}, 1);
    auto rotate = host::Tweens::Rotate(hero.GetTransform(), {0, 90, 0}, 1);
    auto move = host::Tweens::Move(hero.GetTransform(), {5, 0, 0}, 1);
    auto path = host::Tweens::PathMove(hero.GetTransform(), {{1, 0, 1}}, 1);
    auto elsewhere = host::Tweens::Move(other.GetTransform(), {5, 0, 0}, 1);
    float value = 0;
    auto plain =
        host::MakeTween<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 1, 1);
    const std::vector<std::shared_ptr<host::Tween>> all{turn, rotate, move, path, elsewhere, plain};
    for (const auto& tween : all) {
        tween->OnComplete(count);
        manager.Start(tween);
    }
    EXPECT_EQ(turn->Target(), &hero);
    EXPECT_EQ(plain->Target(), nullptr);

    manager.KillTweensOf(&hero);
    manager.KillTweensOf(nullptr);
    manager.Update(1, 1);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(all[i]->IsComplete()) << i;
    EXPECT_EQ(hero.GetTransform().Position(), glm::vec3(0, 0, 0));
    EXPECT_TRUE(elsewhere->IsComplete());
    EXPECT_TRUE(plain->IsComplete());
    EXPECT_EQ(completions, 2);
    EXPECT_NEAR(other.GetTransform().Position().x, 5, 1e-4);
}

}  // namespace
