/*
 * Checks how JSON descriptions become game objects with components. ModelTemplate::Parse returns a
 * template or fills in a reason for refusing the text, and Instantiate builds a new tree of
 * objects from the template on each call. The same component types can also be registered with the
 * general Template class, which logs and skips a malformed component where ModelTemplate refuses
 * the whole text. Controllers read from data are then tried on animators through cross-fades,
 * swapped clips and state tags.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/anim/Animator.h"
#include "host/anim/LodGroup.h"
#include "host/anim/ModelTemplate.h"
#include "host/anim/SpringBone.h"
#include "host/physics/Colliders.h"
#include "host/scene/Renderer.h"
#include "host/scene/SceneQueries.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "support/FileText.h"
#include "tests/host/scene/SceneFixture.h"

namespace model_template_test {
namespace {

// The fixture folder comes from the build as a macro, so the tests do not depend on the directory
// they are run from.
std::string ReadFixture(const std::string& name) {
    return test::ReadFile(std::string(CLIENT_FIXTURE_DIR) + "/world/" + name);
}

using ModelTemplateTest = SceneTest;

TEST_F(ModelTemplateTest, AModelHasNamedBonesAnAnimatorAndASkinnedRenderer) {
    std::string error;
    auto model = host::ModelTemplate::Parse(ReadFixture("TestModel.json"), error);
    ASSERT_TRUE(model) << error;
    EXPECT_EQ(model->Name(), "TestModel");
    host::GameObject& first = model->Instantiate();
    host::GameObject& second = model->Instantiate();
    EXPECT_NE(&first, &second);
    host::GameObject* hand = host::FindDeep(first, "Bip001 R Hand");
    ASSERT_NE(hand, nullptr);
    // The path joins the names from the root down. The copy keeps the template's name unchanged,
    // with nothing added to tell it from the second one.
    EXPECT_EQ(hand->Path(), "TestModel/Bip001/Bip001 R Hand");
    EXPECT_NEAR(hand->GetTransform().Position().y, 1.3f, 1e-5);
    auto* animator = first.GetComponent<host::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->IsInState("Idle"));
    auto* renderer = first.GetComponentInChildren<host::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->rootBone, "Bip001");
    EXPECT_EQ(renderer->materials.at(0).shader, "MyMobile/Role");
    first.GetTransform().SetPosition({10, 0, 0});
    // The model is moved after it was built, so the bounds must follow the transform; values fixed
    // at creation would still be centred on the old place.
    EXPECT_NEAR(renderer->GetBounds().center.x, 10, 1e-5);
    EXPECT_NEAR(renderer->GetBounds().Max().y, 2, 1e-5);
    // Copies do not share their state.
    renderer->SetEnabled(false);
    EXPECT_TRUE(second.GetComponentInChildren<host::SkinnedMeshRenderer>()->IsEnabled());

    // The hand lies two levels below the root, so it shows that the layer reaches more than direct
    // children. The second copy must stay on layer 0.
    host::SetLayerRecursively(first, 10);
    EXPECT_EQ(hand->Layer(), 10);
    EXPECT_EQ(second.Layer(), 0);
    EXPECT_EQ(host::FindDeep(first, "nothing"), nullptr);
}

TEST_F(ModelTemplateTest, MalformedTemplatesAreRefusedWithAReason) {
    // The reason is a fragment that the error has to contain, so the rest of the message can be
    // reworded without touching the table.
    struct Case {
        const char* json;
        const char* reason;
    };
    // Some of these are well-formed JSON with the wrong meaning. Index 1 with a single vertex
    // points past the list, where only 0 exists; two indices do not make a triangle; 1e30 is a
    // number but too large for a size; and enabled must be a real boolean, so 1 is refused.
    const Case cases[] = {
        {"{", "not JSON"},
        {"[]", "not a JSON object"},
        {R"({"layer": 40})", "layer"},
        {R"({"position": [1, 2]})", "three numbers"},
        {R"({"components": [{"type": "Teapot"}]})", "unknown component type \"Teapot\""},
        {R"({"components": [{"type": "MeshCollider", "vertices": [[0,0,0]], "triangles": [0, 0, 1]}]})",
         "past the vertices"},
        {R"({"components": [{"type": "MeshCollider", "vertices": [[0,0,0]], "triangles": [0, 0]}]})",
         "threes"},
        {R"({"components": [{"type": "BoxCollider", "size": [1, 1e30, 1]}]})", "out of range"},
        {R"({"name": 5})", "not a text"},
        {R"({"components": [{"type": "Animator", "controller": {"states": [{"length": -1}]}}]})", "negative"},
        {R"({"components": [{"type": "Animator", "cullingMode": "Sometimes"}]})", "cullingMode"},
        {R"({"components": [{"type": "Animator", "controller": {"states": [{"behaviours": [{}]}]}}]})",
         "names no type"},
        {R"({"components": [{"type": "SpringBone", "enabled": 1}]})", "true or false"},
        {R"({"components": [{"type": "Camera", "fieldOfView": "wide"}]})", "not a number"},
        {R"({"components": [{"type": "MeshRenderer", "materials": [{"mainTexture": 3}]}]})", "not a text"},
        {R"({"components": [{"type": "SkinnedMeshRenderer", "materials": [{"specTexture": 3}]}]})",
         "not a text"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps an earlier reason from passing for this one.
        std::string error;
        EXPECT_FALSE(host::ModelTemplate::Parse(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " gave " << error;
    }
    // Builds 70 objects nested through their children lists, then closes them in step. The result
    // is valid JSON, so depth is the one thing left to refuse. The limit keeps a hostile or broken
    // text from nesting without end.
    std::string deep;
    for (int i = 0; i < 70; ++i) deep += R"({"children": [)";
    deep += "{}";
    for (int i = 0; i < 70; ++i) deep += "]}";
    std::string error;
    EXPECT_FALSE(host::ModelTemplate::Parse(deep, error));
    EXPECT_NE(error.find("too deep"), std::string::npos);
}

TEST_F(ModelTemplateTest, InactiveObjectsComeInactiveAndCollidersFollowThem) {
    std::string error;
    auto map = host::ModelTemplate::Parse(
        R"({"name": "Map", "children": [{"name": "Wall", "active": false, "layer": 8,
            "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]}]})",
        error);
    ASSERT_TRUE(map) << error;
    host::GameObject& root = map->Instantiate();
    host::GameObject* wall = root.FindChild("Wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_FALSE(wall->ActiveSelf());
    EXPECT_EQ(wall->Layer(), 8);
    // The data says nothing about disabling the collider. It is off because its object is
    // inactive, so a wall that is switched off does not take part in collisions.
    EXPECT_FALSE(wall->GetComponent<host::BoxCollider>()->IsActiveAndEnabled());
}

TEST_F(ModelTemplateTest, CrossFadeStartsAtAnOffsetAndOverridesSwapClips) {
    std::string error;
    auto model = host::ModelTemplate::Parse(ReadFixture("TestModel.json"), error);
    ASSERT_TRUE(model) << error;
    host::GameObject& object = model->Instantiate();
    auto& animator = *object.GetComponent<host::Animator>();
    // The blend takes 0.25 s on layer 0 and enters Die halfway through its clip. The target counts
    // as the current state at once, while LastCrossFade keeps both names and the duration.
    ASSERT_TRUE(animator.CrossFade("Die", 0.25f, 0, 0.5f));
    EXPECT_TRUE(animator.IsInState("Die"));
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5);
    EXPECT_EQ(animator.LastCrossFade().from, "Idle");
    EXPECT_EQ(animator.LastCrossFade().to, "Die");
    EXPECT_EQ(animator.LastCrossFade().duration, 0.25f);
    // An unknown state is refused and leaves the animator where it was.
    EXPECT_FALSE(animator.CrossFade("Fly", 0.1f));
    EXPECT_TRUE(animator.IsInState("Die"));

    const host::AnimatorController& base = *animator.RuntimeController();
    // Makes a new controller from the base and replaces the clip of one state: Run goes from 0.8 s
    // to 0.6 s. Idle and the transitions carry over, and the base keeps its own length, so other
    // models using it do not change.
    auto clan =
        host::MakeOverrideController(base, "Clan", {{"Run", host::AnimationClip{"run_sword", 0.6f, {}}}});
    EXPECT_EQ(clan->FindState("Run")->length, 0.6f);
    EXPECT_EQ(clan->FindState("Idle")->length, 1.0f);
    EXPECT_EQ(base.FindState("Run")->length, 0.8f);
    EXPECT_EQ(clan->transitions.size(), base.transitions.size());
    animator.SetRuntimeController(clan);
    // Setting a controller starts again from the default state; the animator was in Die before.
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(animator.RuntimeController()->name, "Clan");
}

TEST_F(ModelTemplateTest, GlobalShaderKeywordsAndDetailCeiling) {
    // Keywords and the detail ceiling are global, so they are reset before the test and again
    // after it. Otherwise the outcome would depend on which tests ran earlier.
    host::Shader::ResetForTests();
    host::Shader::EnableKeyword("SHADOW_ON");
    EXPECT_TRUE(host::Shader::IsKeywordEnabled("SHADOW_ON"));
    host::Shader::DisableKeyword("SHADOW_ON");
    EXPECT_FALSE(host::Shader::IsKeywordEnabled("SHADOW_ON"));
    // After a reset no ceiling has been set, and that reads as -1.
    EXPECT_EQ(host::Shader::GlobalMaximumLOD(), -1);
    host::Shader::SetGlobalMaximumLOD(200);
    EXPECT_EQ(host::Shader::GlobalMaximumLOD(), 200);
    host::Shader::ResetForTests();
}

}  // namespace
}  // namespace model_template_test

namespace model_template_test {
namespace {

TEST_F(ModelTemplateTest, CamerasSpringBonesDetailLevelsAndMainTexturesComeFromData) {
    std::string error;
    auto model = host::ModelTemplate::Parse(R"({"name": "Role", "tag": "Player", "components": [
        {"type": "Animator", "cullingMode": "AlwaysAnimate", "controller": {"states": [
         {"name": "Idle", "behaviours": [{"type": "StateEvent", "index": 1}]}]}},
        {"type": "LODGroup", "forcedLevel": 2, "enabled": false}],
      "children": [
        {"name": "Cam", "components": [{"type": "Camera", "fieldOfView": 40, "orthographic": true, "nearClipPlane": 0.1,
                                        "farClipPlane": 80, "enabled": false}]},
        {"name": "Hair", "components": [{"type": "SpringBone", "bone": "Hair", "enabled": false}]},
        {"name": "Body", "components": [{"type": "SkinnedMeshRenderer", "materials": [
         {"name": "body", "mainTexture": "1001_1", "specTexture": ""}, {"name": "face1"}]}]}]})",
                                            error);
    ASSERT_TRUE(model) << error;
    host::GameObject& role = model->Instantiate();
    EXPECT_TRUE(role.CompareTag("Player"));
    auto* animator = role.GetComponent<host::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->cullingMode, host::Animator::CullingMode::AlwaysAnimate);
    ASSERT_EQ(animator->RuntimeController()->states[0].behaviours.size(), 1u);
    EXPECT_EQ(animator->RuntimeController()->states[0].behaviours[0].type, "StateEvent");
    // The behaviour keeps its own JSON fields for whoever builds it. The fallback is 0, so reading
    // 1 shows that the value came from the data.
    EXPECT_EQ(animator->RuntimeController()->states[0].behaviours[0].properties->value("index", 0), 1);
    auto* lod = role.GetComponent<host::LodGroup>();
    ASSERT_NE(lod, nullptr);
    EXPECT_EQ(lod->ForcedLevel(), 2);
    // The forced level is applied even though the component itself is disabled.
    EXPECT_FALSE(lod->IsEnabled());
    auto* camera = role.FindChild("Cam")->GetComponent<host::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.1f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 80);
    auto* spring = role.FindChild("Hair")->GetComponent<host::SpringBone>();
    ASSERT_NE(spring, nullptr);
    EXPECT_FALSE(spring->IsEnabled());
    EXPECT_EQ(spring->bone, "Hair");
    auto* skin = role.FindChild("Body")->GetComponent<host::SkinnedMeshRenderer>();
    EXPECT_EQ(skin->FindMaterial("body")->MainTexture(), "1001_1");
    // A material without a main texture gives an empty name, not an error.
    EXPECT_EQ(skin->FindMaterial("face1")->MainTexture(), "");
    // An empty texture name still declares the slot, and leaving the key out does not. The name
    // alone cannot tell the two apart, so code that assigns a texture later has to ask for the
    // slot.
    EXPECT_TRUE(skin->FindMaterial("body")->HasTextureSlot(host::Material::kSpecTexture))
        << "empty, but there";
    EXPECT_FALSE(skin->FindMaterial("face1")->HasTextureSlot(host::Material::kSpecTexture));
    // A state behaviour type nobody registered is logged, not fatal.
    bool warned = false;
    // The fixture gathers log lines in logged. The loop looks through all of them, since other
    // messages may come before or after the warning.
    for (const auto& line : logged)
        warned = warned || line.find("\"StateEvent\" is not known") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(ModelTemplateTest, AssetTemplatesBuildTheSameModelComponents) {
    // Component types are registered globally. The test clears them, registers the model
    // components before it builds the asset, and clears them again at the end so that later tests
    // do not find them.
    host::Template::ResetComponentsForTests();
    host::ModelTemplate::RegisterTemplateComponents();
    // Here layer and position belong to a Transform component, while ModelTemplate reads them as
    // fields of the object itself. The last collider has a text in place of a number, to show that
    // one bad component does not stop the rest.
    auto asset = host::Template::Parse(R"({"name": "Horse", "components": [
        {"type": "Transform", "layer": 10},
        {"type": "CapsuleCollider", "center": [0, 1, 0], "radius": 1},
        {"type": "Animator", "controller": {"states": [{"name": "Idle"}, {"name": "Run"}]}},
        {"type": "BoxCollider", "size": [1, "tall", 1]}],
      "children": [{"name": "Bip001", "components": [{"type": "Transform", "position": [0, 1.2, 0.3]}]},
                   {"name": "Body", "components": [{"type": "SkinnedMeshRenderer", "rootBone": "Bip001"}]}]})");
    host::GameObject& horse = asset->Instantiate(nullptr);
    EXPECT_EQ(horse.Layer(), 10);
    ASSERT_NE(horse.GetComponent<host::CapsuleCollider>(), nullptr);
    EXPECT_EQ(horse.GetComponent<host::CapsuleCollider>()->radius, 1);
    EXPECT_EQ(horse.GetComponent<host::BoxCollider>(), nullptr);  // malformed: logged and skipped
    ASSERT_NE(horse.GetComponent<host::Animator>(), nullptr);
    // The controller names no default, so the first state in the list is the one that plays.
    EXPECT_TRUE(horse.GetComponent<host::Animator>()->IsInState("Idle"));
    EXPECT_NEAR(horse.FindChild("Bip001")->GetTransform().LocalPosition().y, 1.2f, 1e-6);
    EXPECT_EQ(horse.FindChild("Body")->GetComponent<host::SkinnedMeshRenderer>()->rootBone, "Bip001");
    bool warned = false;
    for (const auto& line : logged) warned = warned || line.find("size is not a number") != std::string::npos;
    EXPECT_TRUE(warned);
    host::Template::ResetComponentsForTests();
}

}  // namespace
}  // namespace model_template_test

namespace model_template_test {
namespace {

TEST_F(ModelTemplateTest, AStateCarriesItsTagIntoThePlayingStateInfo) {
    std::string error;
    // A controller can be read by itself, without a model around it, and then be given to any
    // animator.
    auto controller = host::ModelTemplate::ParseController(
        R"({"name": "Photo", "states": [{"name": "Idle"}, {"name": "Pose3", "tag": "photoaction"}]})", error);
    ASSERT_TRUE(controller) << error;
    host::GameObject& object = host::GameObject::Create("Poser");
    auto& animator = object.AddComponent<host::Animator>();
    animator.SetRuntimeController(controller);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().tag.empty());
    // An untagged state matches no tag, not even an empty one. A plain string comparison would
    // answer true here.
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo().IsTag(""));
    ASSERT_TRUE(animator.Play("Pose3"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsTag("photoaction"));
    // The whole tag has to match; its beginning is not enough.
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo().IsTag("photo"));
}

}  // namespace
}  // namespace model_template_test
