/*
 * Drives one EffectController through frames of 0.1 s and checks when the effects it plays start,
 * restart and disappear. Effects are either built by hand from particle systems or come from a
 * small template cached under a numeric id. Handles watch the effect objects, since a plain
 * reference says nothing about whether its object still lives. The flag passed to the play calls
 * decides whether a directly played effect is destroyed when it is over, but effects hung on a
 * role or replayed under a holder stay regardless. Two tests destroy the player itself, after
 * which its reference must not be used.
 */
#include "camera/EffectController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/ResourcesMgr.h"
#include "host/anim/Animator.h"
#include "host/anim/LegacyAnimation.h"
#include "host/fx/ParticleSystem.h"
#include "host/scene/Transform.h"
#include "tests/host/scene/SceneFixture.h"

namespace {

class EffectControllerTest : public SceneTest {
protected:
    EffectControllerTest() : player(EffectController::CreateKept()) {}
    // Cached templates outlive a test, so without this reset an id cached here would still be
    // found by the next one.
    ~EffectControllerTest() override { ResourcesMgr::ResetForTests(); }

    // An effect object with one particle system per (start delay, start lifetime) pair.
    host::GameObject& Effect(std::initializer_list<std::pair<float, float>> systems) {
        host::GameObject& effect = host::GameObject::Create("Fx");
        for (const auto& [delay, lifetime] : systems) {
            auto& system =
                host::GameObject::Create("Particles", &effect).AddComponent<host::ParticleSystem>();
            system.startDelay = delay;
            system.startLifetime = lifetime;
        }
        return effect;
    }
    // Runs frames of 0.1 s until `seconds` have passed.
    void RunFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not
        // lose one: 0.9 s gives 9 frames even if it multiplies out to 8.999.
        for (int frames = static_cast<int>(seconds * 10 + 0.5); frames > 0; --frames) Frame(0.1);
    }
    // Caching the template lets a role effect with this id appear within the play call itself. Its
    // root is called Glow, the name the tests look for, and it holds no particle system.
    static void CacheEffect(std::int32_t resId) {
        ResourcesMgr::getInstance().addTemplate(
            resId, std::make_shared<host::TextAsset>(
                       host::TextAsset{"fx", R"({"name": "Glow", "children": [{"name": "Sparks"}]})"}));
    }

    EffectController& player;
};

TEST_F(EffectControllerTest, TheInstanceIsTheLivePlayer) {
    EXPECT_EQ(EffectController::instance(), &player);
    EXPECT_EQ(&EffectController::CreateKept(), &player);
    // Destruction takes effect with the frame, so the instance is checked only after one has run.
    host::Engine::Destroy(player.GetGameObject());
    Frame();
    EXPECT_EQ(EffectController::instance(), nullptr);
}

// An effect lasts as long as the largest sum of start delay and lifetime, divided by the speed. In
// the first case (0.5 + 1.5) / 2 gives 1 s; in the last the sums are 1, 3 and 0.5, so 3 s counts.
TEST_F(EffectControllerTest, AClearedEffectEndsAfterItsLongestParticleSystemAtItsSpeed) {
    struct Case {
        const char* why;
        std::initializer_list<std::pair<float, float>> systems;
        float speed;
        double lasts;
    };
    for (const Case& c : {Case{"speed 2", {{0.5f, 1.5f}}, 2, 1.0}, Case{"speed 1", {{0.5f, 1.5f}}, 1, 2.0},
                          Case{"the longest wins", {{0, 1}, {1, 2}, {0.2f, 0.3f}}, 1, 3.0}}) {
        SCOPED_TRACE(c.why);
        host::Handle<host::GameObject> effect(Effect(c.systems));
        player.playEffect(effect.Get(), true, c.speed);
        // Stops one frame short of the expected end; the next run goes one frame beyond it.
        RunFor(c.lasts - 0.1);
        EXPECT_TRUE(effect) << "still playing";
        RunFor(0.2);
        EXPECT_FALSE(effect) << "destroyed once its particles are over";
    }
}

TEST_F(EffectControllerTest, WithoutParticleSystemsAClearedEffectGoesAtTheEndOfTheFrame) {
    host::Handle<host::GameObject> effect(Effect({}));
    player.playEffect(effect.Get(), true, 1);
    EXPECT_TRUE(effect);
    Frame();
    EXPECT_FALSE(effect);
    player.playEffect(nullptr, true, 1);  // nothing to play
}

TEST_F(EffectControllerTest, AnUnclearedEffectStaysIdleToBeReplayed) {
    host::GameObject& effect = Effect({{0, 1}});
    auto* system = effect.GetComponentInChildren<host::ParticleSystem>();
    // Without looping the system ends by itself after its duration, so the check after 3 s sees an
    // idle effect and not one that was stopped or destroyed.
    system->loop = false;
    system->duration = 1;
    auto& animator = host::GameObject::Create("Body", &effect).AddComponent<host::Animator>();
    host::Handle<host::GameObject> handle(effect);
    player.playEffect(&effect, false, 2);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FLOAT_EQ(animator.speed, 2);
    RunFor(3);
    ASSERT_TRUE(handle);
    EXPECT_FALSE(system->isPlaying());
    player.playEffect(&effect, false, 1);
    EXPECT_TRUE(system->isPlaying()) << "replayed from the start";
    // No frame has run since the replay, so the time is exactly zero.
    EXPECT_FLOAT_EQ(system->time(), 0);
}

TEST_F(EffectControllerTest, InactiveParticleSystemsNeitherStartNorCount) {
    host::GameObject& effect = Effect({{0, 0.5f}});
    host::GameObject& hidden = host::GameObject::Create("Hidden", &effect);
    hidden.SetActive(false);
    auto& late = hidden.AddComponent<host::ParticleSystem>();
    // If the hidden system counted, the effect would last 9 s. It is gone within 1 s because only
    // the visible one, at 0.5 s, sets the end.
    late.startLifetime = 9;
    host::Handle<host::GameObject> handle(effect);
    player.playEffect(&effect, true, 1);
    EXPECT_FALSE(late.isPlaying());
    RunFor(1);
    EXPECT_FALSE(handle);
}

// The height is a local offset: with the role at (3, 0, 5) and a height of 1.5, the effect stands
// at (3, 1.5, 5) in the world. The template has no particle systems, so played directly with the
// flag set it would go at the end of the frame; here it outlives ten seconds.
TEST_F(EffectControllerTest, TheRoleEffectHangsAtItsHeightAndIsLeftToItsTemplate) {
    CacheEffect(4001);
    host::GameObject& role = host::GameObject::Create("Role");
    role.GetTransform().SetPosition({3, 0, 5});
    player.playRoleEffect1(4001, &role, true, 2, 1.5f);
    ASSERT_EQ(role.ChildCount(), 1u);
    host::Handle<host::GameObject> effect(role.GetChild(0));
    EXPECT_EQ(effect->Name(), "Glow");
    EXPECT_EQ(effect->GetTransform().LocalPosition(), glm::vec3(0, 1.5f, 0));
    EXPECT_EQ(effect->GetTransform().Position(), glm::vec3(3, 1.5f, 5));
    RunFor(10);
    EXPECT_TRUE(effect) << "never destroyed by the player";
}

TEST_F(EffectControllerTest, NoRoleEffectForIdZeroOrWithoutAParent) {
    // Id 0 gets a template too, so a lookup would succeed and only the check for zero keeps the
    // effect away.
    CacheEffect(0);
    CacheEffect(4001);
    host::GameObject& role = host::GameObject::Create("Role");
    player.playRoleEffect1(0, &role, false, 1, 0);
    player.playRoleEffect(0, &role, false, 1, 0);
    player.playRoleEffect1(4001, nullptr, false, 1, 0);
    // Leaves a few frames for an answer that comes late. The search by name then also covers an
    // effect created without a parent.
    RunFor(0.3);
    EXPECT_EQ(role.ChildCount(), 0u);
    EXPECT_EQ(host::GameObject::Find("Glow"), nullptr);
}

TEST_F(EffectControllerTest, AnEffectArrivingForAParentThatWentIsDropped) {
    host::GameObject& role = host::GameObject::Create("Role");
    player.playRoleEffect(4002, &role, true, 1, 0);  // not cached: answers on a later frame
    // The role is destroyed before any frame runs, so the request is still open when its parent
    // goes.
    host::Engine::Destroy(role);
    RunFor(0.5);
    EXPECT_EQ(host::GameObject::Find("Glow"), nullptr);
}

// A holder that already has a child replays it, loading nothing; without a holder nothing plays.
TEST_F(EffectControllerTest, AnEffectByNameReplaysTheChildItsHolderHolds) {
    host::GameObject& holder = host::GameObject::Create("GO_Effect");
    host::GameObject& held = Effect({{0, 0.5f}});
    held.SetParent(&holder, false);
    host::Handle<host::GameObject> kept(&held);
    player.playEffect("Assets/Kelvast/Effect/other", "other_name", &holder, glm::vec3(0), true, 1);
    EXPECT_TRUE(held.FindChild("Particles")->GetComponent<host::ParticleSystem>()->isPlaying());
    EXPECT_EQ(holder.ChildCount(), 1u);
    // Runs past the 0.5 s of the held system, when an effect played directly with this flag would
    // be destroyed.
    RunFor(0.6);
    EXPECT_TRUE(kept) << "a replayed effect stays under its holder for the next call, whatever the flag";
    // The name differs from the first call, yet the held child is replayed: what the holder
    // contains decides, not the name asked for.
    player.playEffect("Assets/Kelvast/Effect/other", "hc_hecheng", &holder, glm::vec3(0), true, 1);
    EXPECT_TRUE(held.FindChild("Particles")->GetComponent<host::ParticleSystem>()->isPlaying())
        << "and restarts";
    player.playEffect("Assets/Kelvast/Effect/other", "hc_hecheng", nullptr, glm::vec3(0), true, 1);
    RunFor(0.3);
    EXPECT_EQ(host::GameObject::Find("hc_hecheng"), nullptr);
}

TEST_F(EffectControllerTest, ABlankNamePlaysNothingEvenOnAHolderWithAChild) {
    host::GameObject& holder = host::GameObject::Create("GO_Effect");
    host::GameObject& held = Effect({{0, 0.5f}});
    held.SetParent(&holder, false);
    auto& system = *held.FindChild("Particles")->GetComponent<host::ParticleSystem>();
    // Stopped first, because a replay of the held child would start it again. Its staying idle
    // shows that neither call reached it.
    system.Stop();
    for (const char* blank : {"", "  "}) {
        player.playEffect("Assets/Kelvast/Effect/ui", blank, &holder, glm::vec3(0), false, 1);
        player.playUIEffect("Assets/Kelvast/Effect/ui", blank, &holder, glm::vec3(0), false, 1);
    }
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(EffectControllerTest, LegacyAnimationsPlayTheirDefaultClip) {
    host::GameObject& effect = Effect({});
    auto& animation = host::GameObject::Create("Anim", &effect).AddComponent<host::LegacyAnimation>();
    animation.clip = "open";
    player.playEffect(&effect, false, 1);
    player.playEffect(&effect, false, 1);
    EXPECT_EQ(animation.plays, 2) << "a replay starts the clip again";
}

// The action captures the counter by reference, so the counter must outlive every frame that might
// run it. The extra second after the first run shows that it does not repeat.
TEST_F(EffectControllerTest, ADelayedActionRunsOnceAfterItsGameTimeUnlessThePlayerWent) {
    int runs = 0;
    player.delayToInvokeDo([&] { ++runs; }, 0.5f);
    RunFor(0.4);
    EXPECT_EQ(runs, 0);
    RunFor(0.2);
    EXPECT_EQ(runs, 1);
    RunFor(1);
    EXPECT_EQ(runs, 1);
    // This action is still waiting when the player is destroyed, and must be dropped with it.
    player.delayToInvokeDo([&] { ++runs; }, 0.5f);
    host::Engine::Destroy(player.GetGameObject());
    RunFor(1);
    EXPECT_EQ(runs, 1) << "stopped with the player";
}

}  // namespace
