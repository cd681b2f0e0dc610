/*
 * Checks what a hero shows rather than where it goes: hand trails, the avatar shader, the progress
 * bar, meditation and the idle fidget. The tests build a hero with HeroFixture, attach by hand the
 * model parts they need, and run frames of chosen length to get just before and just after a time
 * limit. Settings that come from outside the hero, such as the quality level, are supplied through
 * seams, which have to be set before the call or frame that reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "assets/ResourcesMgr.h"
#include "host/anim/Animator.h"
#include "host/anim/ModelTemplate.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "tests/world/HeroFixture.h"
#include "ui/operation/GeneralOperationBox.h"
#include "world/HeroSeams.h"
#include "world/SceneSeams.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/effects/TweenEffectController.h"

namespace {

constexpr int kTrail = 8001;

class HeroLooksTest : public HeroFixture {
protected:
    HeroLooksTest() { host::ModelTemplate::RegisterTemplateComponents(); }
    // Stores a one-object template as text under kTrail, so that addJumpTrailEffect finds it by
    // id. The fixture's constructor has registered the template components by then.
    static void CacheTrail() {
        ResourcesMgr::getInstance().addTemplate(
            kTrail, std::make_shared<host::TextAsset>(host::TextAsset{"trail", R"({"name": "Trail"})"}));
    }
};

TEST_F(HeroLooksTest, AHandTrailSitsHiddenOnItsNodeAndShowsUntilHalfASecondAfterTheLanding) {
    CacheTrail();
    Hero& hero = MakeHero({-6, 0, -6}, 90);
    host::GameObject& body = host::GameObject::Create("Body", &hero.GetGameObject());
    host::GameObject& hand = host::GameObject::Create("RightHand", &body);
    hero.addJumpTrailEffect(kTrail, 1, "RightHand");
    Frame(0);
    ASSERT_TRUE(hero.handTrailEffect);
    EXPECT_EQ(hero.handTrailEffect->Parent(), &hand);
    EXPECT_EQ(hero.handTrailEffect->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_FALSE(hero.handTrailEffect->ActiveSelf());
    EXPECT_FALSE(hero.handTrailEffectLeft);

    // Loaded again, the old trail goes.
    host::Handle<host::GameObject> first = hero.handTrailEffect;
    hero.addJumpTrailEffect(kTrail, 1, "RightHand");
    Frame(0);
    // The copied handle turns false when its object is destroyed, so this shows that the old trail
    // is really gone and not merely replaced in the field.
    EXPECT_FALSE(first);
    ASSERT_TRUE(hero.handTrailEffect);

    hero.showOrHideJumpTrailEffect(true);
    EXPECT_TRUE(hero.handTrailEffect->ActiveSelf());
    hero.showOrHideJumpTrailEffect(false);
    // The hiding is due 0.5 s after the call: at 0.3 s the trail still shows, at 0.6 s it is off.
    Frame(0.3);
    EXPECT_TRUE(hero.handTrailEffect->ActiveSelf()) << "still trailing the landing";
    Frame(0.3);
    EXPECT_FALSE(hero.handTrailEffect->ActiveSelf());

    // A missing node or a kind that is neither hand loads nothing.
    hero.addJumpTrailEffect(kTrail, 2, "LeftHand");
    // The node exists this time, so it is the kind that is turned away. The call before has a
    // valid kind, but the hero has no LeftHand node.
    hero.addJumpTrailEffect(kTrail, 3, "RightHand");
    Frame(0);
    EXPECT_FALSE(hero.handTrailEffectLeft);
    EXPECT_TRUE(hero.handTrailEffect) << "kind 3 destroys no trail";
}

TEST_F(HeroLooksTest, TheAvatarShaderGoesOnModelAndWeaponsAboveTheLowestQuality) {
    // Quality 0 leaves both materials on their old shader, quality 1 changes both. The model has a
    // skinned renderer and the weapon a plain one, so the two renderer types are covered together.
    for (int quality : {0, 1}) {
        SCOPED_TRACE(quality);
        seams.Set(SceneSeams::Instance().quality, [quality] { return std::optional<int>(quality); });
        Hero& hero = MakeHero({-6, 0, -6}, 90);
        host::GameObject& model = host::GameObject::Create("Model", &hero.GetGameObject());
        model.AddComponent<host::SkinnedMeshRenderer>().materials.push_back(
            host::Material{"body", "Old", {}, {}, {}});
        hero.modelObj = &model;
        host::GameObject& weapon = host::GameObject::Create("Weapon", &model);
        weapon.AddComponent<host::MeshRenderer>().materials.push_back(
            host::Material{"blade", "Old", {}, {}, {}});
        hero.goWeapon = &weapon;
        hero.resetHeroMaterial();
        const char* expected = quality > 0 ? "Custom/Avatar" : "Old";
        EXPECT_EQ(model.GetComponent<host::SkinnedMeshRenderer>()->materials[0].shader, expected);
        EXPECT_EQ(weapon.GetComponent<host::MeshRenderer>()->materials[0].shader, expected);
        host::Engine::Destroy(hero.GetGameObject());
        Frame(0);
    }
}

TEST_F(HeroLooksTest, AStateThatBreaksActionsClosesTheProgressBarEachFrame) {
    Hero& hero = MakeHero({-6, 0, -6}, 90);
    bool broken = false;
    // The lambda reads the local by reference, so flipping broken takes effect on the next frame
    // without setting the seam again.
    seams.Set(HeroSeams::Instance().canInterruptAct, [&broken](Hero&) { return broken; });
    GeneralOperationBox::Show("打坐中", 2, 0, 0, {}, 5, -1);
    Frame();
    EXPECT_TRUE(GeneralOperationBox::IsRunning());
    broken = true;
    Frame();
    EXPECT_FALSE(GeneralOperationBox::IsRunning());
    (void)hero;
}

TEST_F(HeroLooksTest, MeditationSitsUnderTheBarForItsTimeThenIdles) {
    TweenEffectController::CreateKept();
    Hero& hero = MakeHero({-6, 0, -6}, 90);
    hero.meditation([] {}, 3);
    EXPECT_TRUE(GeneralOperationBox::IsRunning());
    EXPECT_EQ(hero.fms->currentStatus(), CharacterStatusType::PLAY_ANIMATION);
    // 2 s lie inside the 3 s of meditation; the next frame brings it to 3.5 s, past the end.
    Frame(2);
    EXPECT_EQ(hero.fms->currentStatus(), CharacterStatusType::PLAY_ANIMATION);
    Frame(1.5);
    EXPECT_EQ(hero.fms->currentStatus(), CharacterStatusType::IDLE);

    // Something else took over meanwhile: it is left alone.
    hero.meditation([] {}, 1);
    hero.fms->changeStatus(CharacterStatusType::DIE, true);
    // Passes the end of the 1 s meditation. A return to IDLE that did not look at the current
    // status would bring the dead hero back to idling here.
    Frame(1.5);
    EXPECT_EQ(hero.fms->currentStatus(), CharacterStatusType::DIE);
}

TEST_F(HeroLooksTest, AnIdleHeroFidgetsEvery24To26Seconds) {
    struct Case {
        const char* what;
        bool riding;
        bool fashionMountPage;
        bool walking;
        bool fidgets;
    };
    // The first case has nothing against a fidget; each of the others adds a single reason, so a
    // failure points at that reason.
    for (const Case& c :
         {Case{"standing", false, false, false, true}, Case{"riding", true, false, false, false},
          Case{"the fashion view shows mounts", false, true, false, false},
          Case{"walking", false, false, true, false}}) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto model = host::ModelTemplate::Parse(
            R"({"name": "M", "components": [{"type": "Animator", "controller": {"name": "Base", "states": [
                {"name": "Idle", "length": 1, "loop": true}, {"name": "Run", "length": 1, "loop": true},
                {"name": "Idle2", "length": 1, "loop": true}]}}]})",
            error);
        ASSERT_TRUE(model) << error;
        Hero& hero = MakeHero({-6, 0, -6}, 90);
        hero.addModelObj(model->Instantiate(), {}, {}, false);
        ASSERT_TRUE(hero.animator);
        hero.isRidingHorse = c.riding;
        seams.Set(HeroSeams::Instance().fashionHorsePage, [&c] { return c.fashionMountPage; });
        if (c.walking) hero.changeMoveStatus();
        // Restarts the wait from now, which makes second 23 too early and second 27 late enough
        // for any wait from 24 to 26 s. Idle2 loops in this controller, so a fidget begun at 24
        // can still be seen at 27.
        hero.idle2Time = static_cast<float>(engine.Time().time);
        for (int i = 0; i < 23; ++i) Frame(1);
        EXPECT_FALSE(hero.animator->IsInState("Idle2")) << "not before 24 s";
        for (int i = 0; i < 4; ++i) Frame(1);
        EXPECT_EQ(hero.animator->IsInState("Idle2"), c.fidgets);
        host::Engine::Destroy(hero.GetGameObject());
        Frame(0);
    }
}

}  // namespace
