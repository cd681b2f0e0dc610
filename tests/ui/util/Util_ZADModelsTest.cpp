/*
 * Checks how Util_ZAD hangs weapons on a model's bones and puts an animation controller on its
 * animator. The fixture answers resource lookups from a map and queues weapon arrivals in pending,
 * so a test fills the map, binds, and then chooses when and in which order the weapons arrive. A
 * missing bone shows as an empty queue and a callback that does not run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/seam/SeamOverride.h"
#include "host/anim/Animator.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "ui/previewbuilders/PreviewSeams.h"
#include "ui/util/Util_ZAD.h"

namespace {

using host::GameObject;

class Util_ZADModelsTest : public ::testing::Test {
protected:
    SeamOverride seams;
    host::ManualClock clock;
    host::Engine engine{clock};
    std::map<int, PreviewSeams::Resource> resources;
    std::vector<std::function<void()>> pending;
    GameObject& model = GameObject::Create("Model");

    void SetUp() override {
        PreviewSeams::ResetForTests();
        // Bones are found by name under the model, so the weapon records in the tests have to use
        // exactly these names.
        GameObject::Create("Bip001 R Hand", &model);
        GameObject::Create("Bip001 L Hand", &model);
        PreviewSeams& sources = PreviewSeams::Instance();
        seams.Set(sources.getResourcePo, [this](int id) -> std::optional<PreviewSeams::Resource> {
            auto it = resources.find(id);
            // An id without an entry counts as having no record, which is how 404 is played below.
            if (it == resources.end()) return std::nullopt;
            return it->second;
        });
        seams.Set(
            sources.createWeapon, [this](int id, int slot, std::function<void(GameObject&, int)> arrived) {
                // Nothing arrives here. The request is stored with its id and slot, and the weapon
                // object is made only when the test runs it.
                pending.push_back(
                    [id, slot, arrived] { arrived(GameObject::Create("W" + std::to_string(id)), slot); });
            });
    }
    void TearDown() override { PreviewSeams::ResetForTests(); }
};

TEST_F(Util_ZADModelsTest, OneWeaponHangsOnItsBone) {
    resources[500] = {500, "sword", "Bip001 R Hand", ""};
    int called = 0;
    Util_ZAD::bindWeapon(model, 500, [&] { ++called; });
    ASSERT_EQ(pending.size(), 1u);
    pending[0]();
    GameObject* weapon = model.FindChild("Bip001 R Hand/W500");
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->GetTransform().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(called, 1);
}

TEST_F(Util_ZADModelsTest, AMissingBoneNeverCallsBack) {
    // The model has no such bone, so the weapon is not even requested.
    resources[500] = {500, "sword", "Bip001 Tail", ""};
    int called = 0;
    Util_ZAD::bindWeapon(model, 500, [&] { ++called; });
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(called, 0);
    Util_ZAD::bindWeapon(model, 404, [&] { ++called; });  // no record
    EXPECT_EQ(called, 0);
}

TEST_F(Util_ZADModelsTest, APairCallsBackOnceBothHaveCome) {
    // Record 600 names two further records, each with its own bone, so one bind makes two
    // requests.
    resources[600] = {600, "601|602", "", ""};
    resources[601] = {601, "left", "Bip001 L Hand", ""};
    resources[602] = {602, "right", "Bip001 R Hand", ""};
    int called = 0;
    Util_ZAD::bindWeapon(model, 600, [&] { ++called; });
    ASSERT_EQ(pending.size(), 2u);
    // The second request arrives first, so the callback has to wait for both and cannot count on
    // their order.
    pending[1]();
    EXPECT_EQ(called, 0);
    pending[0]();
    EXPECT_EQ(called, 1);
    EXPECT_NE(model.FindChild("Bip001 L Hand/W601"), nullptr);
    EXPECT_NE(model.FindChild("Bip001 R Hand/W602"), nullptr);
}

TEST_F(Util_ZADModelsTest, AnimationControllerIsLoadedOntoTheAnimator) {
    int called = 0;
    Util_ZAD::bindAnimationController(model, "clan1", [&] { ++called; });
    EXPECT_EQ(called, 0) << "no animator: left alone";

    auto controller = std::make_shared<host::AnimatorController>();
    controller->states = {{"idle", 1.0f, true, "", {}}};
    seams.Set(PreviewSeams::Instance().loadAnimatorAsync,
              [&](const std::string& name,
                  std::function<void(std::shared_ptr<const host::AnimatorController>)> done) {
                  EXPECT_EQ(name, "clan1");
                  // The controller is delivered inside the call, so the callback has already run
                  // when bindAnimationController returns.
                  done(controller);
              });
    auto& animator = model.AddComponent<host::Animator>();
    Util_ZAD::bindAnimationController(model, "clan1", [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(animator.RuntimeController(), controller.get());
    // The test does not touch the culling mode, so this value is set by the bind.
    EXPECT_EQ(animator.cullingMode, host::Animator::CullingMode::AlwaysAnimate);
}

}  // namespace
