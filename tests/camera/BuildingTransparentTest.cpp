// Occlusion fading: buildings between the camera and the hero fade to see-through and back with
// their own shaders, and nothing changes under the cutscene lock.

#include <gtest/gtest.h>

#include "base/singleton/TestReset.h"
#include "camera/BuildingTransparent.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/seam/SeamOverride.h"
#include "host/physics/Colliders.h"
#include "host/scene/Layers.h"
#include "host/scene/Renderer.h"
#include "host/scene/ShaderLibrary.h"
#include "host/scene/Transform.h"
#include "host/tween/TweenManager.h"
#include "tests/host/scene/SceneFixture.h"

namespace {

// Sets up a camera rig at z = -10 looking past any house at z = -5 towards the hero. Tests move
// the hero sideways to clear the line of sight and step frames to watch the fade.
class BuildingTransparentTest : public SceneTest {
protected:
    BuildingTransparentTest() {
        host::Layers::Define(BuildingTransparent::kLayerNumber, BuildingTransparent::kLayer);
        // Each see-through shader is the plain shader's name with "_a" added. A material whose
        // shader has no such partner here, such as "Other/Glass", is not faded.
        for (const char* shader : {"0/normal_diffuse_mat_a", "0/Tree_DiffuseCut_L_Anim_a"})
            host::ShaderLibrary::Add({shader, true, {}});
        host::GameObject& rig = host::GameObject::Create("rotateCamera");
        rig.GetTransform().SetPosition({0, 1, -10});
        fader = &rig.AddComponent<BuildingTransparent>();
        hero = &host::GameObject::Create("hero");
        fader->targetObject = hero;
    }
    // Shaders, tweens, layers and singletons are static state, so anything left behind would reach
    // the next test.
    ~BuildingTransparentTest() override {
        host::ShaderLibrary::ResetForTests();
        host::TweenManager::ResetForTests();
        host::Layers::ResetForTests();
        TestReset::All();
    }
    // A house on "Building" halfway between the camera and the hero, with its materials.
    host::Renderer& House(std::vector<std::string> shaders) {
        host::GameObject& house = host::GameObject::Create("house");
        house.SetLayer(BuildingTransparent::kLayerNumber);
        house.GetTransform().SetPosition({0, 1, -5});
        // The box is 4 wide, so it reaches 2 units to either side of the line from the camera to
        // the hero.
        house.AddComponent<host::BoxCollider>().size = glm::vec3(4, 4, 1);
        auto& renderer = house.AddComponent<host::MeshRenderer>();
        for (std::string& shader : shaders)
            renderer.materials.push_back(host::Material{"m", shader, {}, {}, {}});
        return renderer;
    }
    float Alpha(const host::Renderer& renderer, std::size_t i = 0) {
        // A material that has never been faded has no "_AlphaValue" and counts as fully opaque.
        return renderer.materials[i].floats.count("_AlphaValue")
                   ? renderer.materials[i].floats.at("_AlphaValue")
                   : 1;
    }
    void Seconds(double seconds) {
        // The small tolerance keeps rounding from adding a frame: ten steps of 0.05 add up to
        // slightly less than 0.5, which would otherwise start an eleventh.
        for (double gone = 0; gone < seconds - 1e-9; gone += 0.05) Frame(0.05);
    }
    SeamOverride seams;
    BuildingTransparent* fader = nullptr;
    host::GameObject* hero = nullptr;
};

TEST_F(BuildingTransparentTest, AHouseInTheWayFadesOutAndBackWithItsShader) {
    host::Renderer& house = House({"0/normal_diffuse_mat"});
    Frame(0.05);
    // The shader is swapped in the first frame, before the alpha has come down; the plain shader
    // returns only when the fade back is over.
    EXPECT_EQ(house.materials[0].shader, "0/normal_diffuse_mat_a");
    Seconds(0.5);
    EXPECT_NEAR(Alpha(house), 0.15f, 1e-4);
    Seconds(1);
    EXPECT_NEAR(Alpha(house), 0.15f, 1e-4) << "held while in the way";
    // With the hero at x = 20 the line passes the house at about x = 10, well outside the box.
    hero->GetTransform().SetPosition({20, 0, 0});
    Frame(0.05);
    // One frame after leaving, the alpha must still be low, which tells a gradual return from a
    // jump to 1.
    EXPECT_LT(Alpha(house), 0.6f) << "on its way back from 0.15";
    Seconds(0.3);
    EXPECT_NEAR(Alpha(house), 1, 1e-4);
    EXPECT_EQ(house.materials[0].shader, "0/normal_diffuse_mat");
    // A house is dropped from tracking once it is restored, so nothing keeps working on it.
    EXPECT_TRUE(fader->Tracked().empty());
}

TEST_F(BuildingTransparentTest, MixedMaterialsAllComeBack) {
    host::Renderer& house =
        House({"Other/Glass", "0/Tree_DiffuseCut_L_Anim", "Other/Metal", "0/normal_diffuse_mat"});
    Seconds(0.6);
    EXPECT_EQ(house.materials[0].shader, "Other/Glass") << "not fadeable: left alone";
    EXPECT_NEAR(Alpha(house, 1), 0.15f, 1e-4);
    EXPECT_NEAR(Alpha(house, 3), 0.15f, 1e-4);
    hero->GetTransform().SetPosition({20, 0, 0});
    Seconds(0.5);
    const std::vector<std::string> back{"Other/Glass", "0/Tree_DiffuseCut_L_Anim", "Other/Metal",
                                        "0/normal_diffuse_mat"};
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(house.materials[i].shader, back[i]) << i;
        EXPECT_NEAR(Alpha(house, i), 1, 1e-4) << i;
    }
    EXPECT_TRUE(fader->Tracked().empty());
}

TEST_F(BuildingTransparentTest, ALeaveMidFadeJumpsToTheFloorAndFadesBack) {
    host::Renderer& house = House({"0/normal_diffuse_mat"});
    Seconds(0.2);
    EXPECT_GT(Alpha(house), 0.3f);
    hero->GetTransform().SetPosition({20, 0, 0});
    // The frame is almost zero long, so an alpha of 0.15 can only come from the jump and not from
    // fading time. Before it the alpha was still above 0.3.
    Frame(0.0001);
    EXPECT_NEAR(Alpha(house), 0.15f, 1e-3);
    // The way back starts at the floor and takes its full course, however far the fade out had
    // come.
    Seconds(0.35);
    EXPECT_NEAR(Alpha(house), 1, 1e-4);
    EXPECT_EQ(house.materials[0].shader, "0/normal_diffuse_mat");
}

TEST_F(BuildingTransparentTest, NothingFadesUnderTheCutsceneLock) {
    bool locked = true;
    // The lambda reads the local flag by reference, so clearing the flag later lifts the lock
    // without setting the seam again.
    seams.Set(SharedFactsSeams::Instance().isPlayingCG, [&locked] { return locked; });
    host::Renderer& house = House({"0/normal_diffuse_mat"});
    Seconds(1);
    EXPECT_EQ(house.materials[0].shader, "0/normal_diffuse_mat");
    // Nothing is even tracked under the lock, so no postponed fade is waiting when it lifts.
    EXPECT_TRUE(fader->Tracked().empty());
    locked = false;
    Frame(0.05);
    EXPECT_EQ(house.materials[0].shader, "0/normal_diffuse_mat_a") << "tracking resumes with the next frame";
}

}  // namespace
