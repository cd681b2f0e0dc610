// The model effects on the manual clock: the fade towards transparent and back, the dissolve, the
// after-images with their baked meshes, and the wing's restarts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "host/scene/GameObject.h"
#include "host/scene/MaterialProperties.h"
#include "host/scene/Mesh.h"
#include "host/scene/MeshFilter.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "tests/host/scene/SceneFixture.h"
#include "util/timer/TimerController.h"
#include "world/WorldSeams.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/RoleType.h"
#include "world/effects/DissolveEffect.h"
#include "world/effects/ModelAlphaEffect.h"
#include "world/effects/MotionGhostEffect.h"
#include "world/effects/WingEffect.h"

namespace {

// The fixed-step timers advance as the scene controller advances them in a scene.
class FixedTimers : public host::Component {
protected:
    // The ghost trail is timed by these fixed-step timers, so without this component in the scene
    // its timer would not advance and no ghost would be drawn.
    void FixedUpdate() override { TimerController::getInstance().fixedUpdate(); }
};

// Counts the times its object is switched back on.
class Replays : public host::Component {
public:
    // Engine-clock seconds, not seconds since the wing's start; the wing test subtracts its own
    // start time.
    std::vector<double> at;

protected:
    void OnEnable() override { at.push_back(host::Engine::Require().Time().time); }
};

// Gives each test a scene with running fixed timers and builds characters by hand, with just the
// parts the effects touch: a value object, a model child and one skinned renderer with a single
// material.
class ModelEffectsTest : public SceneTest {
protected:
    ModelEffectsTest() {
        host::GameObject::Create("timers").AddComponent<FixedTimers>();
        Frame(0);
    }
    // The timer controller and the seams are shared by the whole process, so a timer or seam left
    // behind would reach into the next test.
    ~ModelEffectsTest() override {
        TimerController::getInstance().clear();
        WorldSeams::ResetForTests();
    }

    Character& MakeCharacter(glm::vec3 at = {0, 0, 0}) {
        auto& object = host::GameObject::Create("character");
        object.GetTransform().SetPosition(at);
        Character& character = object.AddComponent<Character>();
        character.characterVo = std::make_shared<CharacterVo>();
        character.characterVo->id = 9;
        // The type decides which transparent shader the fade picks; the fade test expects the one
        // for monsters.
        character.characterVo->type = RoleType::MONSTER;
        character.characterVo->batHp = 100;
        auto& model = host::GameObject::Create("model", &object);
        auto& body = model.AddComponent<host::SkinnedMeshRenderer>();
        body.materials.push_back({"body", "Custom/Avatar", {}, {}, {}});
        // The ghost test looks for these names again on the baked mesh.
        body.bones = {"Bip001", "Bip001 Spine"};
        // No loader runs here, so the character is pointed at its model and renderer by hand; the
        // effects find the body through these two fields.
        character.modelObj = &model;
        character.meshRendere = &body;
        return character;
    }
    static host::Material& BodyMaterial(Character& character) {
        return character.meshRendere->materials.front();
    }
    // A property that was never written reads as -1, outside the 0 to 1 range of the fade and the
    // dissolve, so a missing write cannot pass for a value of 0.
    static float Written(const host::Material& material, const char* property) {
        const auto it = material.floats.find(property);
        return it == material.floats.end() ? -1.0f : it->second;
    }
    void Seconds(double seconds, double step = 0.1) {
        // The small slack absorbs rounding: ten additions of 0.1 give slightly less than 1.0, and
        // without it Seconds(1.0) would run an eleventh frame.
        for (double t = 0; t + 1e-9 < seconds; t += step) Frame(step);
    }
    static std::vector<host::GameObject*> Ghosts(const MotionGhostEffect& effect) {
        std::vector<host::GameObject*> objects;
        for (const MotionGhost& ghost : effect._motionGhosts) objects.push_back(ghost.m_SceneObject.Get());
        return objects;
    }
};

TEST_F(ModelEffectsTest, AFadeOutHoldsTheLowestAlphaAndTheFadeBackStartsThereAndRestoresTheAvatar) {
    Character& character = MakeCharacter();
    character.setAlphaEffect(true);
    EXPECT_EQ(BodyMaterial(character).shader, "MyMobile/Monster/Transparent_VertLit");
    // A handle turns false once its component is destroyed, which lets the test see the fade
    // remove itself; a plain pointer would dangle.
    host::Handle<ModelAlphaEffect> fade(
        character.meshRendere->GetGameObject().GetComponent<ModelAlphaEffect>());
    ASSERT_TRUE(fade);
    Seconds(0.5);
    EXPECT_NEAR(Written(BodyMaterial(character), ModelAlphaEffect::kAlphaProperty), 0.5f, 0.01f);
    // 1 to 0.2 takes 0.8 s; the alpha then falls on to 0 while the material keeps its last value.
    Seconds(1.5);
    ASSERT_TRUE(fade) << "a fade out never removes itself";
    EXPECT_EQ(fade->alpha, 0.0f);
    const float held = Written(BodyMaterial(character), ModelAlphaEffect::kAlphaProperty);
    // The range is one frame wide. In steps of 0.1 the last alpha not below the limit is about 0.2
    // or about 0.3, depending on how the subtractions round.
    EXPECT_GE(held, 0.2f);
    EXPECT_LT(held, 0.31f);

    character.setAlphaEffect(false);
    EXPECT_EQ(fade.Get(), character.meshRendere->GetGameObject().GetComponent<ModelAlphaEffect>())
        << "reused";
    EXPECT_GE(fade->alpha, 0.2f) << "restarted from the lowest alpha, not from 0";
    EXPECT_LE(fade->alpha, 0.31f);
    // From 0.2 or 0.3, 0.6 s at one per second leads to 0.8 or 0.9, so the body is still
    // transparent. Another 0.3 s passes 1 and brings the avatar shader back; a fade restarted from
    // 0 would only have reached 0.9.
    Seconds(0.6);
    ASSERT_TRUE(fade);
    EXPECT_EQ(BodyMaterial(character).shader, "MyMobile/Monster/Transparent_VertLit");
    Seconds(0.3);
    EXPECT_EQ(BodyMaterial(character).shader, "Custom/Avatar");
    EXPECT_FALSE(fade) << "a complete fade back removes itself";
}

TEST_F(ModelEffectsTest, AFadeWhoseCharacterLostItsRendererRemovesItselfAndNoRendererMeansNoFade) {
    Character& character = MakeCharacter();
    character.setAlphaEffect(true);
    host::Handle<ModelAlphaEffect> fade(
        character.meshRendere->GetGameObject().GetComponent<ModelAlphaEffect>());
    ASSERT_TRUE(fade);
    // Only the renderer goes; the fade sits on the same object and stays alive until it notices
    // the loss. Two frames leave time for the removal of the renderer and then for that of the
    // fade.
    host::Engine::Destroy(*character.meshRendere);
    Frame();
    Frame();
    EXPECT_FALSE(fade);

    Character& bare = MakeCharacter({3, 0, 0});
    // Takes the model away at once, without a frame in between, so both calls below already meet a
    // character with nothing to draw and must add no component.
    host::Engine::DestroyImmediate(*bare.modelObj);
    bare.setAlphaEffect(true);
    bare.playDissolveEffect();
    Frame();
    EXPECT_TRUE(bare.GetGameObject().GetComponentsInChildren<ModelAlphaEffect>(true).empty());
    EXPECT_TRUE(bare.GetGameObject().GetComponentsInChildren<DissolveEffect>(true).empty());
}

TEST_F(ModelEffectsTest, TheDissolveRisesAtPointSevenASecondAndStopsWritingAtOne) {
    Character& character = MakeCharacter();
    character.playDissolveEffect();
    const host::Material& body = BodyMaterial(character);
    EXPECT_EQ(body.shader, "Unlit/DissolveVF");
    EXPECT_EQ(host::MaterialProperties::DissolveTexture(body), "Image/DissolveTex");
    Seconds(1.0);
    EXPECT_NEAR(Written(body, DissolveEffect::kAmountProperty), 0.7f, 0.01f);
    Seconds(1.0);
    // At 0.07 a frame the fourteenth frame writes 0.98. The fifteenth would be 1.05, above 1, so
    // nothing is written from there on and the material keeps 0.98 although 2 s have passed.
    EXPECT_NEAR(Written(body, DissolveEffect::kAmountProperty), 0.98f, 0.01f) << "the last amount at most 1";
    EXPECT_NE(character.meshRendere->GetGameObject().GetComponent<DissolveEffect>(), nullptr) << "it stays";

    // A dissolve whose character has no renderer writes nothing.
    Character& bare = MakeCharacter({3, 0, 0});
    // playDissolveEffect adds nothing to a character without a renderer, so the component is put
    // on an object of its own and linked to the bare character by hand.
    auto& orphan = host::GameObject::Create("orphan").AddComponent<DissolveEffect>();
    bare.meshRendere.Reset();
    host::Engine::DestroyImmediate(*bare.modelObj);
    orphan.character = &bare;
    Seconds(0.5);
    EXPECT_EQ(orphan.amount, 0.0f);
}

TEST_F(ModelEffectsTest, AGhostKeepsItsTintForItsShowTimeThenFadesByFrameAndTakesItsBakedMeshAlong) {
    Character& character = MakeCharacter({1, 0, 2});
    character.addGhost();
    character.addGhost();
    ASSERT_EQ(character.GetGameObject().GetComponents<MotionGhostEffect>().size(), 1u) << "attached once";
    Frame();
    // Turned after its start, which takes the record's heading.
    character.Trans().SetEulerAngles(glm::vec3(0, 90, 0));
    MotionGhostEffect& effect = *character.motionGhostEffect;
    // Baked meshes are counted process-wide, so the test compares with the count from before the
    // draw and not with a fixed number.
    const std::size_t meshesBefore = host::Mesh::LiveCount();
    const glm::vec4 red(1, 0, 0, 1);
    // The ghost lives 1.6 s. Of these, 1.5 s are fading, which leaves the first 0.1 s at full
    // tint.
    effect.draw(1.6f, 1.5f, red);
    ASSERT_EQ(effect._motionGhosts.size(), 1u);
    host::Handle<host::GameObject> ghost(effect._motionGhosts[0].m_SceneObject);
    EXPECT_EQ(ghost->Name(), "ghost");
    EXPECT_EQ(ghost->GetTransform().Parent(), nullptr) << "left where it was drawn";
    EXPECT_NEAR(glm::distance(ghost->GetTransform().Position(), glm::vec3(1, 0, 2)), 0, 1e-4f);
    // Lying as the baked mesh needs it: the character's turn with -90 about x added.
    host::GameObject& expected = host::GameObject::Create("expected");
    expected.GetTransform().SetEulerAngles(glm::vec3(-90, 90, 0));
    // A quaternion and its negative describe the same turn, so the dot product is taken without
    // its sign; 1 means equal rotations.
    EXPECT_NEAR(std::abs(glm::dot(ghost->GetTransform().Rotation(), expected.GetTransform().Rotation())), 1,
                1e-4f);
    ASSERT_NE(ghost->GetComponent<host::MeshFilter>()->sharedMesh, nullptr);
    EXPECT_EQ(ghost->GetComponent<host::MeshFilter>()->sharedMesh->bones,
              (std::vector<std::string>{"Bip001", "Bip001 Spine"}));
    EXPECT_EQ(host::Mesh::LiveCount(), meshesBefore + 1);
    // A material without a tint gives -1 in each channel, so a missing tint cannot be taken for
    // red or for a fully faded one.
    const auto tint = [&ghost] {
        return host::MaterialProperties::TintColor(
                   ghost->GetComponent<host::MeshRenderer>()->materials.front())
            .value_or(glm::vec4(-1));
    };
    EXPECT_EQ(tint(), red);
    Seconds(0.09, 0.03);
    EXPECT_EQ(tint(), red) << "full strength through its show time";
    // The frames at 0.12 s and 0.15 s lie past the show time. Each keeps nine tenths of the
    // colour: 1 to 0.9 to 0.81.
    Seconds(0.06, 0.03);
    EXPECT_NEAR(tint().r, 0.81f, 1e-4f) << "two frames of fading";
    EXPECT_EQ(tint().a, 1.0f) << "the fade leaves alpha alone";
    // Brings the ghost to 1.5 s, after 47 fading frames: 0.9 to the power of 47 is about 0.007,
    // yet the object must still exist.
    Seconds(1.35, 0.03);
    ASSERT_TRUE(ghost);
    EXPECT_LT(tint().r, 0.01f);
    // Four more frames reach 1.62 s, just past the ghost's life.
    Seconds(0.12, 0.03);
    EXPECT_FALSE(ghost) << "gone at the end of its 1.6 s";
    EXPECT_TRUE(effect._motionGhosts.empty());
    EXPECT_EQ(host::Mesh::LiveCount(), meshesBefore) << "the baked mesh went with its object";
}

TEST_F(ModelEffectsTest, AGhostTrailDrawsAtItsDelayUntilStoppedAndLeavesNoBakedMeshBehind) {
    Character& character = MakeCharacter();
    const std::size_t meshesBefore = host::Mesh::LiveCount();
    // Straight after adding, only the settings are stored: the timer starts with the component.
    character.playGhost(0.2f, 0.1f, glm::vec4(1, 0, 0, 1));
    MotionGhostEffect& effect = *character.motionGhostEffect;
    EXPECT_EQ(effect._timer, nullptr);
    Frame();
    ASSERT_TRUE(effect.drawing());
    Seconds(1.0);
    // One every 0.2 s of the fixed clock, each alive 1.6 s.
    EXPECT_GE(effect._motionGhosts.size(), 4u);
    // Five draws are due in a second; one more or less is allowed for where the fixed steps fall
    // against the frames. No ghost has reached its 1.6 s yet, so none is missing from the count.
    EXPECT_LE(effect._motionGhosts.size(), 6u);
    // A delay of 0 keeps the stored one; a stop and a play resume with it.
    effect.play(0);
    EXPECT_EQ(effect.delay, 0.2f);
    character.stopGhost();
    const std::size_t drawn = effect._motionGhosts.size();
    Seconds(0.5);
    EXPECT_LT(effect._motionGhosts.size(), drawn + 1) << "no new ghost after the stop";
    // Together with the 0.5 s before, 1.8 s have passed since the stop, longer than the life of
    // even the youngest ghost.
    Seconds(1.3);
    EXPECT_TRUE(effect._motionGhosts.empty());
    EXPECT_EQ(host::Mesh::LiveCount(), meshesBefore);

    effect.play(0);
    EXPECT_TRUE(effect.drawing());
    Seconds(0.5);
    EXPECT_GE(effect._motionGhosts.size(), 2u);
    // The character goes: its live ghosts and their meshes with it, and the timer draws nothing more.
    const std::vector<host::GameObject*> live = Ghosts(effect);
    // Handles are taken while the ghosts still live. They stand in the scene without a parent, so
    // destroying the character does not remove them by hierarchy; the effect has to take them
    // along.
    std::vector<host::Handle<host::GameObject>> handles(live.begin(), live.end());
    host::Engine::Destroy(character.GetGameObject());
    Frame();
    for (const auto& handle : handles) EXPECT_FALSE(handle);
    // Time for two more draws at a delay of 0.2 s: a timer that outlived the character would raise
    // the mesh count.
    Seconds(0.5);
    EXPECT_EQ(host::Mesh::LiveCount(), meshesBefore);
}

TEST_F(ModelEffectsTest, AWingRestartsAtOnceAndThenEveryPeriod) {
    struct Case {
        const char* what;
        float interval;                // through Begin, or startAnimation when negative
        std::vector<double> restarts;  // game-clock seconds after the start
    };
    const Case cases[] = {
        {"startAnimation(2)", -2, {0, 2, 4}},
        {"a dress row of 3 s", 3, {0, 3}},
        {"a dress row under a second", 0.5f, {}},
        {"a dress row without an interval", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& holder = host::GameObject::Create("wing");
        auto& model = host::GameObject::Create("wingModel", &holder);
        Replays& replays = model.AddComponent<Replays>();
        Frame(0);
        // Adding the component and running the empty frame can already record a switch-on, which
        // is not a restart by the wing.
        replays.at.clear();
        const double start = engine.Time().time;
        auto& wing = holder.AddComponent<WingEffect>();
        if (c.interval < 0) {
            // startAnimation works on the effect it has been given, so the test sets it first;
            // Begin is called without that and still has to restart the child model.
            wing.effect = &model;
            wing.startAnimation(-c.interval);
        } else {
            wing.Begin(c.interval);
        }
        // Steps of 0.5 s add up without rounding in binary, so the recorded times can be compared
        // for equality. Five seconds cover restarts at 0, 2 and 4, or at 0 and 3.
        Seconds(5, 0.5);
        std::vector<double> seen;
        for (double at : replays.at) seen.push_back(at - start);
        EXPECT_EQ(seen, c.restarts);
        // An interval that is refused must leave no timer running, not merely one that has not
        // fired yet.
        EXPECT_EQ(wing.repeating(), !c.restarts.empty());
        host::Engine::Destroy(holder);
        Frame(0);
    }
}

}  // namespace
