// What the world answers the screens: the copy of the hero their previews show, and the player
// character a screen dresses in a role's parts.
#include <gtest/gtest.h>

#include <memory>

#include "host/anim/Animator.h"
#include "host/anim/AnimatorController.h"
#include "host/nav/NavMeshAgent.h"
#include "host/physics/Colliders.h"
#include "host/scene/Renderer.h"
#include "host/widgets/RenderTexture.h"
#include "tests/world/HeroFixture.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/previewbuilders/PreviewBuilders.h"
#include "ui/util/Util_ZAD.h"
#include "world/WorldSeamFills.h"
#include "world/characters/CharacterEvent.h"
#include "world/characters/Hero.h"
#include "world/effects/MotionGhostEffect.h"
#include "world/movement/MovableComp.h"

namespace {

// Adds the preview kit and the world's seam answers to the hero fixture, so that the screens'
// entry points run against a real hero object.
class ScreenSeamsTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // The world's own answers, as its registration gives them.
        FillWorldSeams();
        // The kit and the texture pool are static. Both are emptied before the new kit component
        // is made, so no record of an earlier test can be returned.
        RenderTextureKit::ResetForTests();
        host::RenderTexturePool::ResetForTests();
        host::GameObject::Create("RenderTextureKit").AddComponent<RenderTextureKit>();
        Frame(0);
    }
    void TearDown() override {
        // The kit goes first, while the objects of the base fixture still exist.
        RenderTextureKit::ResetForTests();
        HeroFixture::TearDown();
    }

    // The hero as the factory leaves it, with a body that plays and draws.
    Hero& DressedHero() {
        // The factory does not run here, so the components are added by hand and the hero's own
        // pointers are set to them. The preview test later checks that the copy has none of these
        // components.
        Hero& hero = MakeHero({-6, 0, -6}, 90);
        host::GameObject& object = hero.GetGameObject();
        hero.collider = &object.AddComponent<host::CapsuleCollider>();
        hero.movableComp = &object.AddComponent<MovableComp>();
        hero.navMeshAgent = &object.AddComponent<host::NavMeshAgent>();
        hero.motionGhostEffect = &object.AddComponent<MotionGhostEffect>();
        host::GameObject& model = host::GameObject::Create("Model", &object);
        // The small offset is there to be recognised: the copy has to keep it.
        model.GetTransform().SetLocalPosition({0, 0.1f, 0});
        auto states = std::make_shared<host::AnimatorController>();
        states->states = {{"Run", 0.8f, true, "", {}}, {"idle", 2.0f, true, "", {}}};
        model.AddComponent<host::Animator>().SetRuntimeController(states);
        // The hero runs while the preview should stand idle, so the two animators can be told
        // apart.
        model.GetComponent<host::Animator>()->Play("Run");
        // This component sits on the model and not on the root, so a copy stripped only at its
        // root would still carry it.
        model.AddComponent<CharacterEvent>().setCharacter(&hero);
        host::GameObject& body = host::GameObject::Create("Body", &model);
        body.AddComponent<host::SkinnedMeshRenderer>().materials.push_back(
            host::Material{"body", "Avatar", {{"_MainTex", "1002_1"}}, {}, {}});
        host::GameObject::Create("Bip001 R Hand", &model);
        // The preview finds its hero through the controller. Until this call it has nothing to
        // show and returns null.
        controller->setHero(&hero);
        return hero;
    }
};

// Asks for the preview before and after a hero exists, then compares the copy with the hero piece
// by piece: behaviour has to be gone, looks have to remain, and the hero itself must not change.
TEST_F(ScreenSeamsTest, ThePreviewOfTheSelfRoleIsACopyThatShowsTheHeroWithoutItsBehaviour) {
    EXPECT_EQ(PreviewBuilders::GetSelfRoleRenderTexture({300, 400, 0}, nullptr, nullptr), nullptr)
        << "no hero yet";
    Hero& hero = DressedHero();
    host::RenderTexture* target = PreviewBuilders::GetSelfRoleRenderTexture({300, 400, 0}, nullptr, nullptr);
    ASSERT_NE(target, nullptr);
    SceneObjectRenderTexture* record =
        RenderTextureKit::GetInstance()->Records().at("SelfRole_(300.0, 400.0, 0.0)").get();
    ASSERT_TRUE(record->m_GO);
    host::GameObject& copy = *record->m_GO;
    EXPECT_NE(&copy, &hero.GetGameObject());
    EXPECT_EQ(copy.Name(), "character(Clone)");
    EXPECT_EQ(copy.Parent(), record->m_Parent.Get());

    // Root and model are both searched, because the hero's behaviour is spread over the two.
    for (const host::GameObject* node : {&copy, copy.FindChild("Model")}) {
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->GetComponent<Hero>(), nullptr);
        EXPECT_EQ(node->GetComponent<host::CapsuleCollider>(), nullptr);
        EXPECT_EQ(node->GetComponent<MovableComp>(), nullptr);
        EXPECT_EQ(node->GetComponent<host::NavMeshAgent>(), nullptr);
        EXPECT_EQ(node->GetComponent<MotionGhostEffect>(), nullptr);
        EXPECT_EQ(node->GetComponent<CharacterEvent>(), nullptr);
    }
    const host::GameObject* model = copy.FindChild("Model");
    EXPECT_EQ(model->GetTransform().LocalPosition(), glm::vec3(0, 0.1f, 0));
    const auto* animator = model->GetComponent<host::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->IsInState("idle"));
    const auto* skin = copy.FindChild("Model/Body")
                           ? copy.FindChild("Model/Body")->GetComponent<host::SkinnedMeshRenderer>()
                           : nullptr;
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->materials.front().MainTexture(), "1002_1");
    EXPECT_NE(copy.FindChild("Model/Bip001 R Hand"), nullptr);

    // The hero itself goes on as it was.
    EXPECT_EQ(hero.GetGameObject().Parent(), nullptr);
    EXPECT_TRUE(hero.GetGameObject().FindChild("Model")->GetComponent<host::Animator>()->IsInState("Run"));
    EXPECT_NE(hero.GetGameObject().GetComponent<MovableComp>(), nullptr);
    Frame();
    // A second request with the same vector gets the existing texture back, even after a frame has
    // passed.
    EXPECT_EQ(PreviewBuilders::GetSelfRoleRenderTexture({300, 400, 0}, nullptr, nullptr), target);
}

TEST_F(ScreenSeamsTest, AScreenDressesThePlayerOfAModelInTheRolesParts) {
    // UpdateAvatar accepts this local type, so it relies on the field names and not on a
    // particular class. The names must stay as they are.
    struct Brief {
        int BodyID = 0, WeaponID = 3101, WingID = 4001, HorseID = 0;
    };
    Hero& hero = DressedHero();
    // Set to true beforehand, so that the check below sees it being cleared.
    hero.m_isCamera = true;
    Util_ZAD::UpdateAvatar(hero.GetGameObject(), Brief{});
    EXPECT_EQ(hero.characterVo->weaponAvatar, 3101);
    EXPECT_EQ(hero.characterVo->wingAvatar, 4001);
    EXPECT_FALSE(hero.m_isCamera) << "never in a camouflage form";

    host::GameObject& bare = host::GameObject::Create("NoPlayer");
    // The object has no player component. The call is expected to return without doing anything,
    // so there is no result to check.
    Util_ZAD::UpdateAvatar(bare, Brief{});  // nothing to dress
}

}  // namespace
