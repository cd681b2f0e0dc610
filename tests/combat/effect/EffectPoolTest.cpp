// The pooled effects: who may show them near the hero, how long they show, what the pool keeps, and
// the end effect left behind.

#include <gtest/gtest.h>

#include <limits>

#include "combat/effect/EffectCache.h"
#include "combat/effect/EffectHelper.h"
#include "combat/effect/EndEffectHelper.h"
#include "combat/effect/OnHitEffect.h"
#include "host/anim/Animator.h"
#include "host/anim/LegacyAnimation.h"
#include "host/fx/ParticleSystem.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "tests/combat/effect/EffectTestSupport.h"
#include "tests/world/WorldFixture.h"
#include "world/characters/Hero.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneController.h"

namespace {

// Follows effects from request to release with the hero standing at the origin. GetEffectItem
// looks in the owner's own cache, then among the idle effects of that path, and otherwise makes a
// new one; Open shows and counts it, Update moves and times it, Close hides it, and Recycle
// returns it to the pool or destroys it. UpdateEffects steps the owners' hold on effects and the
// end effects left behind. The pools and counters are static, so they are reset around each test
// and some tests set them directly.
constexpr const char* kFx = "Effect/fx_slash";

class EffectPoolTest : public WorldTest {
protected:
    void SetUp() override {
        ResetEffects();
        controller = &host::GameObject::Create("SceneController").AddComponent<SceneController>();
        // With the hero at the origin, the x given to OwnerAt is also the owner's distance from
        // the hero in metres.
        hero = &Make<Hero>(RoleType::PLAYER, glm::vec3(0, 0, 0), 7001);
        controller->setHero(hero);
        CacheEffectTemplate(kFx);
    }
    void TearDown() override {
        ResetEffects();
        SceneController::ResetForTests();
    }

    // An owner standing at (x, 0, 0), kept for the test.
    FakeOwner& OwnerAt(float x) {
        host::GameObject& object = host::GameObject::Create("owner");
        object.GetTransform().SetPosition(glm::vec3(x, 0, 0));
        // Held by pointer so that the returned reference stays valid while the vector grows. It
        // lasts until the test clears owners or the fixture goes.
        owners.push_back(std::make_unique<FakeOwner>(&object));
        return *owners.back();
    }
    // The 3 is the number of idle effects kept per path. The owner time of 300 s is long enough
    // that an owner does not lose its effect unless a test asks for a shorter time.
    EffectCache* Effect(FakeOwner& owner, const std::string& path = kFx, float ownedTime = 300,
                        bool keep = false) {
        return EffectHelper::GetEffectItem(path, &owner, ownedTime, keep, 3, false, "", 0, 0, 0);
    }

    SceneController* controller = nullptr;
    Hero* hero = nullptr;
    // Destroyed with the fixture, after TearDown has reset the effects, so owners kept here
    // outlast the effects that point to them.
    std::vector<std::unique_ptr<FakeOwner>> owners;
};

TEST_F(EffectPoolTest, TheMoreEffectsOthersShowTheCloserANewOneMustBeToTheHero) {
    struct Case {
        int shown;
        float metres;
        bool expected;
    };
    // Pairs on both sides of each distance bound. With 8 shown even 30 m passes; at 9 the bound
    // lies between 5 and 7 m, at 15 between 9 and 11 m, at 19 between 19 and 21 m; with 21 shown,
    // 1 m is already refused.
    const Case cases[] = {
        {8, 30, true},   {9, 7, false},  {9, 5, true},    {14, 5.9f, true}, {15, 9, true},
        {15, 11, false}, {19, 19, true}, {19, 21, false}, {21, 1, false},
    };
    for (const Case& c : cases) {
        // Overwrites the shared count, so a case does not depend on what the one before it left
        // behind.
        EffectCache::CurShowedCount = c.shown;
        FakeOwner& owner = OwnerAt(c.metres);
        EffectCache* effect = Effect(owner);
        ASSERT_TRUE(effect);
        effect->Open(1, 1);
        EXPECT_EQ(effect->active, c.expected) << c.shown << " shown, " << c.metres << " m";
        // A refused effect is still handed out and opened without error; it stays inactive and
        // leaves the count alone.
        EXPECT_EQ(EffectCache::CurShowedCount, c.shown + (c.expected ? 1 : 0)) << c.shown << " shown";
        EffectHelper::Recycle(effect);
    }
}

TEST_F(EffectPoolTest, TheHerosOwnEffectsAndAnyEffectWithoutAHeroAlwaysShow) {
    // The table above refuses 1 m at 21 shown, so an effect 50 m away at 30 shown can pass only
    // through an exception.
    EffectCache::CurShowedCount = 30;
    FakeOwner& mine = OwnerAt(50);
    mine.leader = true;
    EffectCache* own = Effect(mine);
    own->Open(1, 1);
    EXPECT_TRUE(own->active);
    EXPECT_EQ(EffectCache::CurShowedCount, 30) << "the hero's effects are not counted";

    // Without a hero there is no distance to measure, so the effect shows, but it still counts: 30
    // becomes 31.
    controller->setHero(nullptr);
    EffectCache* far = Effect(OwnerAt(50));
    far->Open(1, 1);
    EXPECT_TRUE(far->active);
    EXPECT_EQ(EffectCache::CurShowedCount, 31);
}

TEST_F(EffectPoolTest, ReopeningAShownEffectCountsItOnceAndClosingGivesThePlaceBack) {
    EffectCache* effect = Effect(OwnerAt(2));
    // Set by hand because these effects are requested with skill 0. It brings the display limit's
    // counter into play beside the general one.
    effect->isLimit = true;
    effect->Open(1, 1);
    effect->Open(1, 1);
    EXPECT_EQ(EffectCache::CurShowedCount, 1);
    EXPECT_EQ(EffectHelper::EffectDisplayCur, 1);
    effect->Close();
    EXPECT_FALSE(effect->active);
    EXPECT_FALSE(effect->go->ActiveSelf());
    EXPECT_EQ(EffectCache::CurShowedCount, 0);
    EXPECT_EQ(EffectHelper::EffectDisplayCur, 0);
    // A close that subtracted again would leave the count at -1 and let one effect too many
    // through later.
    effect->Close();
    EXPECT_EQ(EffectCache::CurShowedCount, 0) << "a closed effect closes once";
}

TEST_F(EffectPoolTest, AnEffectShowsForItsLifeScaledByThePlaySpeedAndAnEndlessOneNeverCloses) {
    FakeOwner& owner = OwnerAt(1);
    owner.speed = 2;
    EffectCache* timed = Effect(owner);
    timed->Open(1, 1);
    EXPECT_FLOAT_EQ(timed->TempDuration(), 0.5f) << "twice as fast, half as long";
    // 0.3 s is inside the 0.5 s life; the second step makes 0.6 s and closes the effect.
    timed->Update(0.3f);
    EXPECT_TRUE(timed->active);
    timed->Update(0.3f);
    EXPECT_FALSE(timed->active);

    EffectCache* forever = Effect(OwnerAt(1), kFx);
    ASSERT_TRUE(forever && forever->go);
    FakeOwner& fast = OwnerAt(1);
    fast.speed = 3;
    forever = Effect(fast);
    // kUnlimited is a marker, not a length of time. Dividing it by the speed of 3 would turn it
    // into an ordinary duration, so it has to pass through unchanged.
    forever->Open(EffectCache::kUnlimited, 1);
    EXPECT_EQ(forever->TempDuration(), EffectCache::kUnlimited)
        << "the speed leaves an endless effect endless";
    for (int i = 0; i < 100; ++i) forever->Update(1000);
    EXPECT_TRUE(forever->active);
}

TEST_F(EffectPoolTest, AnOwnersEffectComesBackFromItsOwnCacheThenFromThePool) {
    FakeOwner& owner = OwnerAt(1);
    EffectCache* first = Effect(owner);
    EXPECT_EQ(owner.caches.at(kFx), first);
    // Gives the effect a leftover drift, to show that asking for it again clears it.
    first->flyVec = glm::vec3(1, 0, 0);
    // Asks for 10 s of owner time, but the 300 s of the first request stay. The end path and the
    // drift, in contrast, are renewed.
    EffectCache* again = EffectHelper::GetEffectItem(kFx, &owner, 10, false, 3, false, "a|b", 0, 0, 0);
    EXPECT_EQ(again, first) << "the owner holds one effect per path";
    EXPECT_EQ(again->endPath, "a|b");
    EXPECT_EQ(again->flyVec, glm::vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(again->ownerTime, 300) << "its owner settings stay";

    // Recycling cuts the link on both sides: the owner's cache loses its entry and the effect
    // loses its owner. Only then may another owner receive it.
    EffectHelper::Recycle(first);
    EXPECT_TRUE(owner.caches.empty());
    EXPECT_EQ(first->owner, nullptr);
    FakeOwner& other = OwnerAt(3);
    EXPECT_EQ(Effect(other), first) << "the idle effect is reused";
    EXPECT_EQ(first->owner, &other);
}

TEST_F(EffectPoolTest, RecyclingIntoAFullPoolDestroysTheEffect) {
    std::vector<EffectCache*> made;
    for (int i = 0; i < 4; ++i) made.push_back(Effect(OwnerAt(static_cast<float>(i))));
    // The first three fill the pool and the fourth is destroyed, so one pointer in the vector is
    // now dead. The checks below look at sizes and do not follow the pointers.
    for (EffectCache* effect : made) EffectHelper::Recycle(effect);
    ASSERT_EQ(EffectHelper::pool.at(kFx).size(), 3u);
    EXPECT_EQ(EffectHelper::AllEffects().size(), 3u) << "the fourth is gone";
}

TEST_F(EffectPoolTest, AnEffectThePoolTookBackAndDestroyedCanStillBeRecycledByItsOldHolder) {
    // Three idle effects fill the pool, so the one taken back after its owner time is destroyed.
    std::vector<EffectCache*> idle;
    for (int i = 0; i < 3; ++i) idle.push_back(Effect(OwnerAt(static_cast<float>(i))));
    // Taken while the other three are still owned. Once they were idle, this request would reuse
    // one of them instead of making a fourth.
    EffectCache* stale = Effect(OwnerAt(5), kFx, 0.5f);
    for (EffectCache* effect : idle) EffectHelper::Recycle(effect);
    // The time runs from 0.5 to 0 to -0.5, and the third step finds it below zero and lets go. The
    // pool is full by then, so the effect is destroyed.
    for (int i = 0; i < 3; ++i) EffectHelper::UpdateEffects(0.5f);
    ASSERT_EQ(EffectHelper::AllEffects().size(), 3u) << "the fourth went when its owner let go";
    // The holder's pointer now refers to a destroyed effect. Recycling it has to leave both the
    // pool and the list of all effects as they are.
    EffectHelper::Recycle(stale);
    EXPECT_EQ(EffectHelper::pool.at(kFx).size(), 3u);
    EXPECT_EQ(EffectHelper::AllEffects().size(), 3u);
}

TEST_F(EffectPoolTest, AnIdleOwnerLetsGoAfterItsTimeAndAnOutdatedOneAtOnce) {
    FakeOwner& owner = OwnerAt(1);
    EffectCache* effect = Effect(owner, kFx, 1);
    EffectHelper::UpdateEffects(0.6f);
    // The time goes from 1 to 0.4 to -0.2. It is tested before it is reduced, so the release comes
    // with the next update.
    EffectHelper::UpdateEffects(0.6f);
    EXPECT_EQ(effect->owner, &owner) << "its time is only now below zero";
    EffectHelper::UpdateEffects(0.1f);
    EXPECT_EQ(effect->owner, nullptr);

    FakeOwner& gone = OwnerAt(2);
    EffectCache* shown = Effect(gone);
    shown->Open(5, 1);
    // An outdated owner overrides both times: the effect had 5 s to show and 300 s of owner time,
    // yet it closes and loses its owner in one update.
    gone.outdate = true;
    EffectHelper::UpdateEffects(0.1f);
    EXPECT_EQ(shown->owner, nullptr);
    EXPECT_FALSE(shown->active);
    EXPECT_EQ(EffectCache::CurShowedCount, 0);

    FakeOwner& keeper = OwnerAt(3);
    // The owner time is 0, so ten updates of 1 s would release it at once if the keep flag did not
    // switch that countdown off.
    EffectCache* kept = Effect(keeper, kFx, 0, true);
    for (int i = 0; i < 10; ++i) EffectHelper::UpdateEffects(1);
    EXPECT_EQ(kept->owner, &keeper) << "a keeping owner holds it until it recycles it";
}

TEST_F(EffectPoolTest, AnEffectFollowsItsOwnerAndAPathEndingInRCopiesItsRotation) {
    CacheEffectTemplate("Effect/fx_spin_r");
    FakeOwner& owner = OwnerAt(1);
    owner.followPos = false;
    EffectCache* spin = Effect(owner, "Effect/fx_spin_r");
    // Comes from the "_r" at the end of the path, not from the owner, so rotation and position are
    // followed independently.
    ASSERT_TRUE(spin->followRot);
    spin->Open(5, 1);
    host::Transform& at = *owner.Transform();
    at.SetPosition(glm::vec3(4, 0, 0));
    at.SetEulerAngles(glm::vec3(0, 90, 0));
    spin->Update(0.1f);
    EXPECT_NEAR(spin->go->GetTransform().EulerAngles().y, 90, 1e-3);
    // Opened at x = 1 while the owner now stands at 4: with followPos off, the place taken at
    // opening stays.
    EXPECT_NEAR(spin->go->GetTransform().Position().x, 1, 1e-4) << "it does not follow the position";

    // Read at each update, so changing it on an open effect works from the next one.
    owner.followPos = true;
    spin->Update(0.1f);
    EXPECT_NEAR(spin->go->GetTransform().Position().x, 4, 1e-4);
    owner.riding = true;
    spin->Update(0.1f);
    EXPECT_EQ(spin->go->GetTransform().Position(), glm::vec3(1000, 1000, 1000)) << "parked while riding";

    // This owner has no object and so no transform; the effect takes its place from the owner's
    // pos instead.
    FakeOwner bullet;
    bullet.pos = glm::vec3(7, 0, 2);
    EffectCache* flying = Effect(bullet);
    flying->Open(5, 1);
    EXPECT_EQ(flying->go->GetTransform().Position(), glm::vec3(7, 0, 2));
}

TEST_F(EffectPoolTest, TheFirstCloseOfAnEffectWithAnEndEffectOnlyLoadsItsCopy) {
    FakeOwner& owner = OwnerAt(1);
    EffectCache* effect = Effect(owner);
    // The part before the bar must name the effect's own path; the part after it names the end
    // effect to leave behind.
    effect->endPath = std::string(kFx) + "|fx_end";
    effect->Open(1, 1);
    effect->Close();
    EndEffectHelper& ends = EndEffectHelper::getInstance();
    EXPECT_TRUE(ends.pool["fx_end"].empty()) << "the copy is on its way";

    // The copy is made when it arrives; the next close shows it.
    host::GameObject& copy = host::GameObject::Create("fx_end");
    copy.SetActive(false);
    auto entry = std::make_shared<EndEffectCache>();
    entry->effect = copy;
    ends.pool["fx_end"].push_back(entry);
    effect->Open(1, 1);
    owner.Transform()->SetPosition(glm::vec3(2, 0, 0));
    // Brings the effect to the owner's new place before it closes, since the end copy is expected
    // at x = 2 and not where the effect was opened.
    effect->Update(0.1f);
    effect->Close();
    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(2, 0, 0));
    EXPECT_EQ(entry->owner, &owner);
    // Runs past the 6 s the end effect is shown for; one more short frame passes before the copy
    // is checked.
    Frame(6.1);
    Frame(0.1);
    EXPECT_FALSE(copy.ActiveSelf()) << "hidden after 6 s";
}

TEST_F(EffectPoolTest, EndEffectFormsThatDoNotNameTheMainPathAreSkipped) {
    host::GameObject& copy = host::GameObject::Create("fx_end");
    copy.SetActive(false);
    auto entry = std::make_shared<EndEffectCache>();
    entry->effect = copy;
    EndEffectHelper& ends = EndEffectHelper::getInstance();
    ends.pool["fx_end"].push_back(entry);
    // In order: three parts instead of two, a main path that does not match, an empty form, and a
    // form with no end effect. Each leaves the copy hidden.
    const char* forms[] = {"Effect/fx_slash|fx_end|x", "Effect/other|fx_end", "", "Effect/fx_slash"};
    for (const char* form : forms) {
        ends.playEffect(form, glm::vec3(0, 0, 0), glm::vec3(0, 0, 0), 6, nullptr, "Template\\Effect/fx_slash",
                        glm::vec3(0, 0, 0));
        EXPECT_FALSE(copy.ActiveSelf()) << form;
    }
    // The same call with a well-formed pair, which proves the refusals above came from the form
    // and not from the copy or the pool.
    ends.playEffect("Effect/fx_slash|fx_end", glm::vec3(0, 0, 0), glm::vec3(0, 0, 0), 6, nullptr,
                    "Template\\Effect/fx_slash", glm::vec3(0, 0, 0));
    EXPECT_TRUE(copy.ActiveSelf()) << "the template folder is not part of the comparison";
}

TEST_F(EffectPoolTest, ClearingKeepsOnlyTheIdleEffectsMarkedToStayAndNeverTouchesOwnedOnes) {
    // Requested without an owner, so it counts as idle and ClearEffects may remove it unless it is
    // marked.
    EffectCache* kept = EffectHelper::GetEffectItem(kFx, nullptr, 0, false, 3, false, "", 0, 0, 0);
    ASSERT_TRUE(kept);
    kept->nodelete = true;
    EffectHelper::GetEffectItem(kFx, nullptr, 0, false, 3, false, "", 0, 0, 0);
    EffectHelper::GetEffectItem("Effect/plain", nullptr, 0, false, 3, false, "", 0, 0, 0);
    FakeOwner& owner = OwnerAt(1);
    EffectCache* owned = Effect(owner, "Effect/owned");
    EffectHelper::ClearEffects();
    EXPECT_EQ(EffectHelper::pool.at(kFx), std::vector<EffectCache*>{kept});
    // The whole entry for the path is gone, not just emptied.
    EXPECT_FALSE(EffectHelper::pool.count("Effect/plain"));
    EXPECT_EQ(owner.caches.at("Effect/owned"), owned);
    // The two left are the marked idle effect and the owned one, which was never marked.
    EXPECT_EQ(EffectHelper::AllEffects().size(), 2u);
}

TEST_F(EffectPoolTest, ScalingAnEffectScalesItsParticlesFromTheirOwnSizesEveryTime) {
    FakeOwner& owner = OwnerAt(0);
    EffectCache* effect = Effect(owner);
    host::GameObject& sparks = host::GameObject::Create("sparks", &*effect->go);
    auto& particles = sparks.AddComponent<host::ParticleSystem>();
    particles.startSize = 2;
    particles.startDelay = 0.5f;
    particles.startLifetime = 1;
    auto& renderer = sparks.AddComponent<host::ParticleSystemRenderer>();
    renderer.lengthScale = 3;
    // The particles are attached after the effect was made, so the test lists them itself and sets
    // the matching life: 0.5 s delay plus 1 s lifetime is 1.5 s.
    effect->ps = {particles};
    effect->life = 1.5f;
    // Asks for 0.2 s at scale 2. The longer particle life of 1.5 s wins, the size 2 becomes 4 and
    // the length scale 3 becomes 6.
    effect->Open(0.2f, 2);
    EXPECT_FLOAT_EQ(particles.startSize, 4);
    EXPECT_FLOAT_EQ(renderer.lengthScale, 6);
    EXPECT_FLOAT_EQ(effect->TempDuration(), 1.5f) << "the particles outlive the forced life";
    effect->Close();
    // Scale 3 on the recorded size 2 gives 6. Working from the already scaled 4 would give 12 and
    // grow with each reuse.
    effect->Open(1, 3);
    EXPECT_FLOAT_EQ(particles.startSize, 6) << "from the recorded size, not the scaled one";
    EXPECT_EQ(effect->go->GetTransform().LocalScale(), glm::vec3(3, 3, 3));
}

}  // namespace

namespace {

class OnHitEffectTest : public WorldTest {};

TEST_F(OnHitEffectTest, AHitFlashRisesForHalfItsTimeFallsForTheOtherHalfAndEndsBlack) {
    Character& actor = Make<Character>(RoleType::MONSTER, glm::vec3(0, 0, 0));
    host::GameObject& body = host::GameObject::Create("body", &actor.GetGameObject());
    auto& renderer = body.AddComponent<host::MeshRenderer>();
    host::Material glowing;
    glowing.colors["_EffectColor"] = glm::vec4(0, 0, 0, 1);
    // The second material has no such colour, and the flash must pass it over without adding one.
    renderer.materials = {glowing, host::Material{}};
    OnHitEffect flash(&actor.GetGameObject(), 0.4f, &actor);
    ASSERT_EQ(flash.materials.size(), 1u) << "only materials with the colour";
    const float grey = 150.0f / 255.0f;
    flash.Start(grey, grey, grey);
    // The level is set from the time before the step is added, so the first update shows 0. Over
    // 0.4 s, updates at 0, 0.1, 0.2 and 0.3 s give none, half, full and half.
    const float expected[] = {0, grey / 2, grey, grey / 2};
    for (float level : expected) {
        flash.Update(0.1f);
        EXPECT_NEAR(renderer.materials[0].colors["_EffectColor"].r, level, 1e-4) << flash.eslaped;
        EXPECT_FLOAT_EQ(renderer.materials[0].colors["_EffectColor"].a, 1);
    }
    // Its 0.4 s are now used up, so this update would end the flash; the violent state keeps it
    // enabled until the flag is dropped.
    actor.isViolent = true;
    flash.Update(0.1f);
    EXPECT_TRUE(flash.enable) << "violent mode holds the flash";
    actor.isViolent = false;
    flash.Update(0.1f);
    EXPECT_FALSE(flash.enable);
    EXPECT_EQ(renderer.materials[0].colors["_EffectColor"], glm::vec4(0, 0, 0, 1));
    // Uses count, because reading the key with brackets would add it to the map.
    EXPECT_FALSE(renderer.materials[1].colors.count("_EffectColor"));
}

}  // namespace

namespace {

TEST_F(EffectPoolTest, AnEndEffectDriftsByItsVelocityAndFollowsAnOwnerThatMoves) {
    FakeOwner& owner = OwnerAt(1);
    EffectCache* effect = Effect(owner);
    host::GameObject& copy = host::GameObject::Create("fx_end");
    copy.SetActive(false);
    auto entry = std::make_shared<EndEffectCache>();
    entry->effect = copy;
    EndEffectHelper::getInstance().pool["fx_end"].push_back(entry);
    effect->endPath = std::string(kFx) + "|fx_end";
    effect->Open(1, 1);
    // Set after the effect was requested, since a request clears the drift. Close hands it on to
    // the end effect.
    effect->flyVec = glm::vec3(0, 0, 2);
    effect->Close();
    ASSERT_TRUE(copy.ActiveSelf());
    owner.Transform()->SetPosition(glm::vec3(5, 0, 0));
    // One call covers both movements: x jumps to the owner's 5, while z gains 2 × 0.5 = 1.
    EffectHelper::UpdateEffects(0.5f);
    EXPECT_NEAR(copy.GetTransform().Position().x, 5, 1e-4) << "it follows the owner";
    EXPECT_NEAR(copy.GetTransform().Position().z, 1, 1e-4) << "and drifts 2 m/s for 0.5 s";
    owners.clear();  // the owner goes: its end effect stops following it
    EffectHelper::UpdateEffects(0.5f);
    EXPECT_NEAR(copy.GetTransform().Position().x, 5, 1e-4);
    // The drift goes on without the owner, from 1 to 2, while x stays at the last followed place.
    EXPECT_NEAR(copy.GetTransform().Position().z, 2, 1e-4);
}

}  // namespace

namespace {

TEST_F(EffectPoolTest, AnIdleEffectWhoseInstanceWentWithItsSceneIsNotHandedOutAgain) {
    FakeOwner& owner = OwnerAt(1);
    EffectCache* old = Effect(owner);
    EffectHelper::Recycle(old);
    ASSERT_EQ(EffectHelper::pool.at(kFx).size(), 1u);
    // Takes away the instance but leaves its idle entry in the pool, as happens when a scene is
    // unloaded.
    host::Engine::DestroyImmediate(*old->go);
    EffectCache* fresh = Effect(OwnerAt(2));
    ASSERT_TRUE(fresh);
    ASSERT_TRUE(fresh->go) << "a new instance, not the dead one";
    fresh->Open(1, 1);
    EXPECT_TRUE(fresh->active);
    // The dead entry was dropped while the request was served, so the pool is empty and the new
    // effect is the only one left.
    EXPECT_TRUE(EffectHelper::pool.at(kFx).empty());
    EXPECT_EQ(EffectHelper::AllEffects().size(), 1u);
}

}  // namespace

namespace {

TEST_F(EffectPoolTest, AnEffectsAnimatedPartsPlayAtItsOwnersSpeedAndStartOverOnEachOpen) {
    host::GameObject& made = host::GameObject::Create("fx_parts");
    host::GameObject& rig = host::GameObject::Create("rig", &made);
    rig.AddComponent<host::Animator>();
    host::GameObject& flare = host::GameObject::Create("flare", &rig);
    flare.SetActive(false);
    auto& legacy = made.AddComponent<host::LegacyAnimation>();
    auto& trail = made.AddComponent<host::TrailRenderer>();
    auto& sparks = made.AddComponent<host::ParticleSystem>();
    EffectCache effect("Effect/fx_parts", 3);
    // Comes after all parts are attached and flare is switched off, because adopting records these
    // states as the ones to return to.
    effect.AdoptInstance(made);
    FakeOwner& owner = OwnerAt(0);
    owner.speed = 2;
    // This effect is built directly and not by GetEffectItem, so the test links the owner itself.
    effect.owner = &owner;
    effect.Open(1, 1);
    EXPECT_FLOAT_EQ(rig.GetComponent<host::Animator>()->speed, 2);
    EXPECT_FLOAT_EQ(legacy.speed, 2);
    EXPECT_FLOAT_EQ(sparks.simulationSpeed, 2);
    // Changes a part while the effect is open. Close does not have to undo it; the next Open does,
    // from the recorded states.
    flare.SetActive(true);  // the clip switched a part on while it played
    effect.Close();
    EXPECT_EQ(trail.Clears(), 1) << "a reuse starts without the old trail";
    EXPECT_FLOAT_EQ(rig.GetComponent<host::Animator>()->speed, 1);
    EXPECT_FLOAT_EQ(legacy.speed, 1);
    EXPECT_FLOAT_EQ(sparks.simulationSpeed, 1);
    effect.Open(1, 1);
    EXPECT_FALSE(flare.ActiveSelf()) << "each open starts from the template's own states";
    effect.Close();
    // The effect never went through Recycle, which would normally cut this link.
    effect.owner = nullptr;
}

}  // namespace
