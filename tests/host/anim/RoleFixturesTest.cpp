// The built-in art the role screens stand on: the model several resource ids name, the creation
// controllers, the shadow template and the clans' override.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/anim/Animator.h"
#include "host/anim/LodGroup.h"
#include "host/anim/ModelTemplate.h"
#include "host/anim/SpringBone.h"
#include "host/bundle/Bundle.h"
#include "host/scene/Renderer.h"
#include "host/scene/SceneQueries.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "support/FileText.h"
#include "tests/host/scene/SceneFixture.h"

namespace role_fixtures_test {
namespace {

// Paths are relative to the fixture root and are joined with a slash here, so callers pass them
// without a leading one.
std::string ReadFixture(const std::string& path) {
    return test::ReadFile(std::string(CLIENT_FIXTURE_DIR) + "/" + path);
}

// Collects the numbers of the effects an animator asks for, in the order they arrive. Events that
// call another function are ignored, so the list can be compared whole with the effects a clip
// should fire.
class Effects : public host::Component, public host::AnimationEventReceiver {
public:
    std::vector<int> played;
    void OnAnimationEvent(const host::AnimationEvent& event) override {
        if (event.functionName == "PlayEffect") played.push_back(event.intParameter);
    }
};

// Points the process-wide template and resource registries at the fixtures for one test, then
// clears them. Both keep static state, so anything left behind would be seen by the next test.
class RoleFixturesTest : public SceneTest {
protected:
    RoleFixturesTest() {
        host::ModelTemplate::RegisterTemplateComponents();
        host::Resources::ResetForTests();
        // The root is set after the reset, which would otherwise work on the instance just
        // configured. Resource paths in the tests, such as "Template/ShadowProjector", are given
        // without this "ui" folder.
        host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
    }
    // Dropping the registered components matters beyond tidiness: the shadow test registers a
    // callback that refers to its own local variables, and those are gone once its body returns.
    ~RoleFixturesTest() override {
        host::Template::ResetComponentsForTests();
        host::Resources::ResetForTests();
    }
};

TEST_F(RoleFixturesTest, TheRoleModelHasAnAnimatorDetailLevelsSpringBonesAndFaceMaterials) {
    std::shared_ptr<const host::Template> model =
        host::Template::Parse(ReadFixture("demo/rolemodel/RoleModel.json"));
    host::GameObject& role = model->Instantiate(nullptr);
    host::Template::StripClone(role);
    EXPECT_EQ(role.Name(), "RoleModel");
    auto* animator = role.GetComponent<host::Animator>();
    // Pointers are asserted rather than expected, because the lines after them dereference the
    // result and a null has to end the test there.
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // The screens switch these on: they come off.
    EXPECT_EQ(animator->cullingMode, host::Animator::CullingMode::CullUpdateTransforms);
    auto* lod = role.GetComponentInChildren<host::LodGroup>(true);
    ASSERT_NE(lod, nullptr);
    const std::vector<host::SpringBone*> springs = role.GetComponentsInChildren<host::SpringBone>(true);
    ASSERT_EQ(springs.size(), 2u);
    // Both springs must exist but start disabled, so a model that is merely instantiated runs no
    // spring simulation until something enables them.
    for (const host::SpringBone* spring : springs) EXPECT_FALSE(spring->IsEnabled());
    ASSERT_NE(host::FindDeep(role, "Bip001 R Hand"), nullptr);

    auto* skin = role.GetComponentInChildren<host::SkinnedMeshRenderer>(true);
    ASSERT_NE(skin, nullptr);
    // The detail levels sit on the very object that carries the skinned mesh, not just somewhere
    // in the same hierarchy; comparing the two pointers proves it.
    EXPECT_EQ(skin->GetGameObject().GetComponent<host::LodGroup>(), lod);
    std::vector<std::string> names;
    for (const host::Material& material : skin->materials) names.push_back(material.name);
    ASSERT_EQ(names, (std::vector<std::string>{"body", "face1", "face2", "face3", "face4"}));
    // The first material is the body, so the order check starts at the second. The assertion above
    // has already ended the test if the list is empty, which keeps begin() + 1 valid.
    EXPECT_TRUE(std::is_sorted(names.begin() + 1, names.end()));
    EXPECT_EQ(skin->FindMaterial("body")->MainTexture(), "role_body");
}

TEST_F(RoleFixturesTest, EachCreationControllerIdlesAndShowsOnTheTriggerWithTwoEffects) {
    // Career numbers run from 1 to 6 and form the last part of the path, so career 3 loads
    // "CreateRole_3". The trace names the career when a check inside fails.
    for (int career = 1; career <= 6; ++career) {
        SCOPED_TRACE(career);
        const std::string path = "Animator/CreateRole/CreateRole_" + std::to_string(career);
        std::shared_ptr<const host::AnimatorController> controller =
            host::ModelTemplate::LoadController(path);
        ASSERT_NE(controller, nullptr);
        const host::AnimatorController::State* idle = controller->FindState("Idle");
        ASSERT_NE(idle, nullptr);
        EXPECT_TRUE(idle->loop);

        host::GameObject& model = host::GameObject::Create("Model" + std::to_string(career));
        auto& animator = model.AddComponent<host::Animator>();
        // The receiver is added before anything plays, so no early event can be missed. Each
        // career gets a new object, and with it an empty list.
        auto& effects = model.AddComponent<Effects>();
        animator.SetRuntimeController(controller);
        ASSERT_TRUE(animator.Play("Idle"));
        // A full second without a trigger must leave the model in Idle.
        Frame(1.0);
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        // Setting the trigger is followed by a frame before the state is checked, since the
        // transition is taken while the animator updates.
        animator.SetTrigger("IsShow");
        Frame(0.1);
        EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        // Sixty frames of 0.1 make 6 seconds, time for the show clip to finish and fall back to
        // Idle. Comparing the whole list also catches an effect that fires twice or in the wrong
        // order.
        for (int i = 0; i < 60; ++i) Frame(0.1);
        EXPECT_EQ(effects.played, (std::vector<int>{0, 1}));
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    }
    // A career past the last one yields null rather than a default controller.
    EXPECT_EQ(host::ModelTemplate::LoadController("Animator/CreateRole/CreateRole_7"), nullptr);
}

TEST_F(RoleFixturesTest, TheShadowTemplateIsABuiltInResource) {
    // The component is the game's: here a stand-in notes what it was made with.
    double factor = 0;
    host::GameObject* madeOn = nullptr;
    host::Template::RegisterComponent("ShadowProjector",
                                      [&](host::GameObject& object, const nlohmann::json& values) {
                                          madeOn = &object;
                                          // The fallback of 0.0 makes a missing "shadowfactor"
                                          // visible, because the test expects 0.45.
                                          factor = values.value("shadowfactor", 0.0);
                                      });
    // The templates folder the world and the role screens read.
    for (const char* path : {"Template/ShadowProjector"}) {
        SCOPED_TRACE(path);
        std::shared_ptr<const host::Template> shadow = host::Resources::Instance().LoadTemplate(path);
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->Name(), "ShadowProjector");
        // Cleared after loading, so the value checked below can only come from this Instantiate
        // call.
        factor = 0;
        host::GameObject& made = shadow->Instantiate(nullptr);
        // The component has to be made on the root object of the copy, not on one of its children.
        EXPECT_EQ(madeOn, &made);
        EXPECT_DOUBLE_EQ(factor, 0.45);
    }
}

TEST_F(RoleFixturesTest, TheClanOverrideIsAnOverrideControllerOfJsonClips) {
    std::string error;
    std::optional<host::Asset> asset =
        host::Asset::FromBytes("ClanRole", host::Asset::KindOfEntry("ClanRole.overrideController"),
                               ReadFixture("demo/clananimator/ClanRole.overrideController"), error);
    ASSERT_TRUE(asset) << error;
    EXPECT_EQ(asset->kind, host::AssetKind::AnimatorOverrideController);
    // The override is parsed from the asset's text, so this checks both steps in a row: the bytes
    // become a typed asset, and its text becomes clips looked up by state name.
    auto clips = host::ModelTemplate::ParseOverride(asset->text, error);
    ASSERT_TRUE(clips) << error;
    EXPECT_EQ(clips->clips.count("Idle"), 1u);
}

}  // namespace
}  // namespace role_fixtures_test
