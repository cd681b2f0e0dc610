/*
 * Drives a hero's look towards the camera in a small scene of its own. The fixture gives the hero
 * a model with an animator and adds a tagged main camera; the tests then ask for a look by number
 * through the hero, or hand a point straight to the component. What comes back is read from the
 * component's state and positions and, where easing matters, from the animator after some frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include <glm/geometric.hpp>

#include "host/anim/Animator.h"
#include "host/scene/Heading.h"
#include "host/widgets/RenderTexture.h"
#include "tests/world/WorldFixture.h"
#include "world/characters/Hero.h"
#include "world/movement/LookAtCameraIK.h"
#include "world/characters/RoleType.h"

namespace {

class LookAtTest : public WorldTest {
protected:
    LookAtTest() {
        hero = &Make<Hero>(RoleType::PLAYER, {0, 0, 5}, 1);
        host::GameObject& model = host::GameObject::Create("model", &hero->GetGameObject());
        auto controller = std::make_shared<host::AnimatorController>();
        controller->states.push_back({"Idle", 1.0f, true, "", {}, {}});
        animator = &model.AddComponent<host::Animator>();
        animator->SetRuntimeController(controller);
        hero->animator = animator;
        eye = &host::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<host::Camera>();
    }
    // 2 m from the hero at 24° left of its facing (+z), at head height.
    glm::vec3 Aside() const {
        return glm::vec3(0, 0, 5) + host::HeadingToDirection(-24) * 2.0f + glm::vec3(0, 0.85f, 0);
    }

    Hero* hero = nullptr;
    host::Animator* animator = nullptr;
    host::GameObject* eye = nullptr;
};

TEST_F(LookAtTest, TheHeadEasesTowardsTheCameraInTheIkPassOfLayerOne) {
    hero->setLookAtCameraIK(2);
    EXPECT_FALSE(hero->lookAtCameraIK) << "looking away needs a look begun";
    const glm::vec3 camera(1, 1.6f, 8);
    eye->GetTransform().SetPosition(camera);
    hero->setLookAtCameraIK(1);
    ASSERT_TRUE(hero->lookAtCameraIK);
    LookAtCameraIK& look = *hero->lookAtCameraIK;
    EXPECT_EQ(look.lookState, 1);
    EXPECT_EQ(look.lookPos, camera);
    EXPECT_LT(glm::length(look.startPos - Aside()), 1e-4f);
    Frame();
    Frame();
    const glm::vec3 early = animator->LookAt().position;
    EXPECT_GT(glm::length(early - Aside()), 0.01f);
    // Two frames in, the gaze must have covered more than 5 percent of the way to the camera.
    EXPECT_LT(glm::length(early - camera), glm::length(Aside() - camera) * 0.95f);
    EXPECT_FLOAT_EQ(animator->LookAt().weight, 0.25f);
    EXPECT_FLOAT_EQ(animator->LookAt().headWeight, 2.5f);
    for (int i = 0; i < 80; ++i) Frame();
    EXPECT_LT(glm::length(animator->LookAt().position - camera), 0.01f);
    hero->setLookAtCameraIK(3);
    // Request 3 ends the look but keeps the component, so the reference taken earlier still reads
    // state 0 from it.
    EXPECT_EQ(look.lookState, 0);
    EXPECT_FALSE(look.IsEnabled());
}

TEST_F(LookAtTest, APointOutOfReachTurnsALookAwayAndStartsNone) {
    // Over the ground this point is about 9.2 m from the hero, so request 1 creates the component
    // without starting a look.
    eye->GetTransform().SetPosition({6, 1.6f, 12});
    hero->setLookAtCameraIK(1);
    ASSERT_TRUE(hero->lookAtCameraIK);
    LookAtCameraIK& look = *hero->lookAtCameraIK;
    EXPECT_EQ(look.lookState, 0) << "beyond 2.3 m of the spot ahead";
    look.startLookAtIK({0.5f, 1.6f, 7.5f});
    EXPECT_EQ(look.lookState, 1);
    // A look is running here, so the far point moves state 1 to 2 and sends the gaze back to the
    // spot it starts from.
    look.startLookAtIK({6, 1.6f, 12});
    EXPECT_EQ(look.lookState, 2);
    EXPECT_LT(glm::length(look.lookPos - Aside()), 1e-4f);
}

}  // namespace
