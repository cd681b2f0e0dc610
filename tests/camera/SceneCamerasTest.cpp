// The cameras and camera scripts that scene content carries: the third-person rail, the free
// look, the plain occlusion dissolve, the fake model shadow and the mirrored screen image.

#include <gtest/gtest.h>

#include <cmath>

#include "camera/BuildingTransparent.h"
#include "camera/CameraDissolution.h"
#include "camera/DynamicShadows.h"
#include "camera/FirstPersonCamera.h"
#include "camera/SceneDecorations.h"
#include "host/physics/Colliders.h"
#include "host/scene/Layers.h"
#include "host/scene/Renderer.h"
#include "host/timeline/CameraPathFollower.h"
#include "host/widgets/Graphic.h"
#include "tests/camera/CameraFixture.h"

namespace {

class SceneCamerasTest : public CameraTest {
protected:
    // Layer names are kept outside the scene, so the layer that the dissolve test defines would
    // otherwise still be there for later tests.
    ~SceneCamerasTest() override { host::Layers::ResetForTests(); }
};

TEST_F(SceneCamerasTest, TheThirdPersonViewRidesTheScenesRailAndWithoutOneTheOrbitStays) {
    Hero& hero = TheHero({4, 0, 4});
    CameraController& controller = Controller(&hero.GetGameObject());
    // Called before the rig object exists: the switch finds nothing by that name and leaves the
    // view type alone. The same call succeeds further down once the object is in place.
    controller.switchThirdPersonCamera();
    EXPECT_EQ(controller.cameraType, CameraCtrlType::rotate) << "no \"Camera Controller\" in the scene";

    host::GameObject& rigObject = host::GameObject::Create(CameraController::kThirdPersonObject);
    auto& rail = rigObject.AddComponent<host::CameraPathFollower>();
    // The follower is what the rail moves, here the camera's transform. The player, whose position
    // picks the point on the rail, is filled in by the switch itself.
    rail.SetFollower(&camera->GetTransform());
    // A straight rail along x at height 5. For the hero at x 4 the nearest point is (4, 5, -6);
    // for the hero at x 20 it would lie beyond the rail, so the end (10, 5, -6) is taken.
    rail.points = {{-10, 5, -6}, {10, 5, -6}};
    controller.switchThirdPersonCamera();
    EXPECT_EQ(controller.cameraType, CameraCtrlType::thirdPerson);
    EXPECT_EQ(rail.Player(), &hero.GetTransform());
    // At once behind the hero, pitched 35 and turned to 350, at the controller's distance.
    const glm::vec3 behind = camera->GetTransform().Position() - hero.GetTransform().Position();
    // Checked before any frame runs: the switch itself places the camera at the controller's
    // distance, and only the next frame puts it on the rail.
    EXPECT_NEAR(glm::length(behind), controller.getDistance(), 1e-3);

    Frame(0.02);
    EXPECT_NEAR(camera->GetTransform().Position().x, 4, 1e-4) << "the rail's point nearest the hero";
    EXPECT_NEAR(camera->GetTransform().Position().z, -6, 1e-4);
    hero.GetTransform().SetPosition({20, 0, 0});
    Frame(0.02);
    EXPECT_NEAR(camera->GetTransform().Position().x, 10, 1e-4) << "the rail ends at its last point";
    // The controller reads the angle from the hero to the camera: the camera lies towards -z and -x.
    EXPECT_GT(CameraController::cameraDegree, 180);
    EXPECT_LT(CameraController::cameraDegree, 270);
}

TEST_F(SceneCamerasTest, TheRailsNearestPointLiesOnItsSegments) {
    struct Case {
        glm::vec3 at, nearest;
    } cases[] = {
        {{5, 3, 0}, {5, 0, 0}},    // above the first segment
        {{-4, 0, 1}, {0, 0, 0}},   // before the start
        {{12, 0, 7}, {10, 0, 5}},  // past the corner, nearer the second segment's end
        {{11, 0, 2}, {10, 0, 2}},  // beside the second segment
    };
    const std::vector<glm::vec3> path = {{0, 0, 0}, {10, 0, 0}, {10, 0, 5}};
    for (const Case& c : cases) {
        // The last case needs all segments compared: from (11, 0, 2) the first segment's best
        // point is the corner, about 2.24 away, while the second offers (10, 0, 2) at a distance
        // of 1. In the third case the projection falls beyond z 5 and is held at the segment's
        // end.
        const glm::vec3 got = host::CameraPathFollower::NearestPoint(path, c.at);
        EXPECT_NEAR(glm::distance(got, c.nearest), 0, 1e-4) << c.at.x << "," << c.at.z;
    }
    // An empty path has no point to offer, so the asked position comes back unchanged.
    EXPECT_EQ(host::CameraPathFollower::NearestPoint({}, {1, 2, 3}), glm::vec3(1, 2, 3));
}

TEST_F(SceneCamerasTest, TheFreeLookTurnsByThePointerAndKeepsThePitchWithinItsLimits) {
    host::GameObject& eye = host::GameObject::Create("eye");
    FirstPersonCamera& look = eye.AddComponent<FirstPersonCamera>();
    host::Input::SetMouseButton(0, true);
    host::Input::SetMousePosition({100, 100});
    // This frame gives the pointer a starting position. Without it the first turn would be
    // measured from wherever the pointer was before the test.
    Frame(0.02);
    // 30 pixels right is 3 on the axis: 30 degrees of yaw at sensitivity 10; 20 up is 20 of pitch.
    host::Input::SetMousePosition({130, 120});
    Frame(0.02);
    EXPECT_NEAR(eye.GetTransform().LocalEulerAngles().y, 30, 1e-3);
    EXPECT_FLOAT_EQ(look.rotationY, 20);
    // The transform reports angles from 0 to 360, so a pitch of -20 reads as 340, while rotationY
    // keeps the signed sum with up as positive.
    EXPECT_NEAR(eye.GetTransform().LocalEulerAngles().x, 340, 1e-3) << "looking up is a negative pitch";
    // From 120 to 300 is 180 pixels, or 180 degrees on top of the 20 already there. The sum of 200
    // is cut to 60. The way down, 600 pixels from there, is cut to -60 in the same manner.
    host::Input::SetMousePosition({130, 300});
    Frame(0.02);
    EXPECT_FLOAT_EQ(look.rotationY, 60) << "at most the maximum";
    host::Input::SetMousePosition({130, -300});
    Frame(0.02);
    EXPECT_FLOAT_EQ(look.rotationY, -60) << "at least the minimum";
    host::Input::SetMouseButton(0, false);
    Frame(0.02);
    EXPECT_FLOAT_EQ(look.rotationY, -60) << "a released pointer turns nothing";
}

TEST_F(SceneCamerasTest, ADissolvedOccluderGetsItsOwnLookBackTheFrameItIsOutOfTheWay) {
    host::Layers::Define(BuildingTransparent::kLayerNumber, BuildingTransparent::kLayer);
    host::GameObject& eye = host::GameObject::Create("eye");
    // The eye looks along z to the target at the origin, and the house's box, 4 wide and centred
    // at z -5, stands across that line. With the target at x 30 the line passes z -5 at x 15, well
    // clear of the box.
    eye.GetTransform().SetPosition({0, 1, -10});
    CameraDissolution& dissolve = eye.AddComponent<CameraDissolution>();
    host::GameObject& target = host::GameObject::Create("hero");
    dissolve.targetObject = &target;
    host::GameObject& house = host::GameObject::Create("house");
    house.SetLayer(BuildingTransparent::kLayerNumber);
    house.GetTransform().SetPosition({0, 1, -5});
    house.AddComponent<host::BoxCollider>().size = glm::vec3(4, 4, 1);
    auto& renderer = house.AddComponent<host::MeshRenderer>();
    // Two materials with different contents, one with a texture and one with none, show that every
    // slot is replaced and that each gets its own look back.
    renderer.materials.push_back(host::Material{"wall", "Scene/Wall", {{"_MainTex", "wall"}}, {}, {}});
    renderer.materials.push_back(host::Material{"roof", "Scene/Roof", {}, {}, {}});

    Frame(0.02);
    ASSERT_EQ(dissolve.Tracked().size(), 1u);
    for (const host::Material& material : renderer.materials) {
        EXPECT_EQ(material.shader, CameraDissolution::kShader);
        EXPECT_EQ(material.textures.at("_DissolveMap"), "Image/DissolveTex");
        EXPECT_FLOAT_EQ(material.floats.at("_DissolveThreshold"), 1.91f);
        EXPECT_FLOAT_EQ(material.floats.at("_DissolveDistanceFactor"), 2.53f);
    }
    // The house already wears the dissolve look here. If that look were saved as the original in
    // this frame, the shader checks after the target moves away would find the dissolve shader.
    Frame(0.02);
    EXPECT_EQ(dissolve.Tracked().size(), 1u) << "still in the way, still dissolved";

    target.GetTransform().SetPosition({30, 0, 0});
    Frame(0.02);
    EXPECT_TRUE(dissolve.Tracked().empty());
    EXPECT_EQ(renderer.materials[0].shader, "Scene/Wall");
    // The whole map is compared, so a dissolve texture left behind next to the wall's own would
    // fail.
    EXPECT_EQ(renderer.materials[0].textures, (std::map<std::string, std::string>{{"_MainTex", "wall"}}));
    EXPECT_TRUE(renderer.materials[0].floats.empty());
    EXPECT_EQ(renderer.materials[1].shader, "Scene/Roof");
}

TEST_F(SceneCamerasTest, TheFakeShadowsCameraDrawsTheModelsLayerIntoTheQuadUnderIt) {
    host::GameObject& holder = host::GameObject::Create("shadow");
    // Eye and quad are siblings under one holder. The component sits on the quad, yet it sets up
    // the eye's camera, turns the holder and later removes the holder with everything in it.
    host::GameObject& eye = host::GameObject::Create(DynamicShadows::kCameraName, &holder);
    host::Camera& shadowCamera = eye.AddComponent<host::Camera>();
    host::GameObject& quad = host::GameObject::Create("quad", &holder);
    auto& quadRenderer = quad.AddComponent<host::MeshRenderer>();
    quadRenderer.materials.push_back(host::Material{"shadow", "Shadow/Quad", {}, {}, {}});
    DynamicShadows& shadows = quad.AddComponent<DynamicShadows>();
    EXPECT_FLOAT_EQ(shadows.angle, 30);
    host::GameObject& model = host::GameObject::Create("model");
    model.SetLayer(9);
    // The target is known before the first frame, because that frame is expected to read the
    // model's layer into the camera's mask.
    shadows.target = &model;

    Frame(0.02);
    EXPECT_FLOAT_EQ(shadows.angle, 135);
    ASSERT_NE(shadows.texShadow, nullptr);
    // The component owns the texture and the camera only points to it; the quad shows the same
    // texture through its first material, so what the camera draws appears there.
    EXPECT_EQ(shadowCamera.targetTexture, shadows.texShadow.get());
    EXPECT_EQ(shadows.texShadow->Width(), 512);
    EXPECT_FLOAT_EQ(shadowCamera.orthographicSize, 2.15f);
    EXPECT_NEAR(glm::distance(eye.GetTransform().LocalPosition(), glm::vec3(2.41f, 4.06f, 3.9f)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(quad.GetTransform().LocalScale(), glm::vec3(1.8f, 1.9f, 0.27f)), 0, 1e-5);
    // A culling mask has one bit for each layer, so layer 9 alone gives 1 << 9, which is 512.
    EXPECT_EQ(shadowCamera.cullingMask, 1u << 9) << "only the model's layer";
    EXPECT_EQ(quadRenderer.materials[0].MainTexture(), shadows.texShadow->Describe());
    EXPECT_NEAR(holder.GetTransform().EulerAngles().y, 135, 1e-3);

    shadows.dispose();
    Frame(0.02);
    // The lookup is by the holder's name: its absence means that the quad, the eye and the
    // component went with it, so none of the references above may be used after this point.
    EXPECT_EQ(host::GameObject::Find("shadow"), nullptr);
}

TEST_F(SceneCamerasTest, AMirrorShowsThePictureOfItsParentsImage) {
    host::GameObject& frame = host::GameObject::Create("mirror");
    frame.AddComponent<host::RawImage>().texture = "mirror_picture";
    host::GameObject& glass = host::GameObject::Create("glass", &frame);
    auto& own = glass.AddComponent<host::RawImage>();
    LiteMirrorKit& kit = glass.AddComponent<LiteMirrorKit>();
    Frame(0.02);
    // The glass has a RawImage of its own, so the source must be compared with the parent's: a
    // search that began at the glass itself would find the wrong image and copy nothing new.
    EXPECT_EQ(kit.m_TextureSource.Get(), frame.GetComponent<host::RawImage>());
    EXPECT_EQ(own.texture, "mirror_picture");
}

}  // namespace
