/*
 * Checks the scene camera's projection both ways: world points onto the screen, screen points back
 * into rays, and boxes against the frustum, in perspective and orthographic form. The fixture
 * fixes the screen at 800 by 400, so the expected numbers rest on a centre of (400, 200) and an
 * aspect of 2. Later tests change the camera, its parent or the screen between two calls and
 * expect the next answer to follow. The layer tests cover the shared table of layer names and the
 * culling mask built from it; that table outlives a test, so they reset it at both ends.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/Layers.h"
#include "host/scene/Screen.h"
#include "host/widgets/RenderTexture.h"

namespace {

class CameraProjectionTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the clock exists before the engine that
    // is given it and is destroyed after it.
    host::ManualClock clock;
    host::Engine engine{clock};
    // The screen is static state shared between tests, so each test starts from a reset and then
    // takes its own size.
    void SetUp() override {
        host::Screen::ResetForTests();
        host::Screen::SetResolution(800, 400);
    }
    static host::Camera& MakeCamera(const char* tag) {
        host::GameObject& object = host::GameObject::Create("Camera");
        object.SetTag(tag);
        return object.AddComponent<host::Camera>();
    }
};

// Walks the choice of the main camera: none gives null, an untagged one is passed over, and of two
// tagged ones the first made wins until it is disabled.
TEST_F(CameraProjectionTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    EXPECT_EQ(host::Camera::main(), nullptr);
    MakeCamera("Untagged");
    host::Camera& first = MakeCamera("MainCamera");
    host::Camera& second = MakeCamera("MainCamera");
    EXPECT_EQ(host::Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(host::Camera::main(), &second);
}

TEST_F(CameraProjectionTest, APerspectiveCameraPutsPointsOnTheScreenFromTheBottomLeft) {
    host::Camera& camera = MakeCamera("MainCamera");
    camera.fieldOfView = 90;  // half height = distance
    // At depth z the picture is z high and 2z wide to each side of the centre. For (-5, -5, 5)
    // that is 5 and 10, so x = 400 - 5/10 * 400 = 200 and y = 200 - 5/5 * 200 = 0. The screen's z
    // is the depth in world units, not a value scaled to 0..1.
    const struct {
        glm::vec3 world;
        glm::vec3 screen;
    } cases[] = {
        {{0, 0, 10}, {400, 200, 10}},   // straight ahead: the centre
        {{0, 10, 10}, {400, 400, 10}},  // the top edge
        {{20, 0, 10}, {800, 200, 10}},  // the right edge (aspect 2)
        {{-5, -5, 5}, {200, 0, 5}},
    };
    for (const auto& c : cases) {
        const glm::vec3 screen = camera.WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3);
        EXPECT_NEAR(screen.z, c.screen.z, 1e-3);
    }
    camera.GetTransform().SetLocalPosition({0, 0, -10});
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 0}).z, 10, 1e-3) << "the camera's own place counts";
}

TEST_F(CameraProjectionTest, AnOrthographicCameraScalesBySize) {
    host::Camera& camera = MakeCamera("MainCamera");
    camera.orthographic = true;
    // The size is half the picture's height in world units, so half the width is 10. The point (5,
    // 5) lands at x = 400 + 5/10 * 400 = 600 and on the top edge, y = 400; its depth of 3 plays no
    // part.
    camera.orthographicSize = 5;
    const glm::vec3 screen = camera.WorldToScreenPoint({5, 5, 3});
    EXPECT_NEAR(screen.x, 600, 1e-3);
    EXPECT_NEAR(screen.y, 400, 1e-3);
}

// A round trip: a ray is taken through a screen point, and points along it must project back onto
// that same point, whatever the pose and kind of projection.
TEST_F(CameraProjectionTest, ARayThroughAScreenPointMeetsWhatProjectsThere) {
    host::Camera& camera = MakeCamera("MainCamera");
    const struct {
        glm::vec3 position;
        glm::vec3 lookAt;
        bool orthographic;
    } poses[] = {
        {{0, 0, 0}, {0, 0, 1}, false},     // at the origin, facing +z
        {{3, 10, -10}, {3, 0, 0}, false},  // looking down at 45 degrees
        {{-2, 1, 5}, {8, 1, 5}, false},    // facing +x
        {{0, 20, 0}, {0, 0, 1}, true},     // orthographic, steeply down
        {{1, 2, 3}, {4, 0, 9}, true},      // orthographic, askew
    };
    // The centre, two opposite corners and two uneven points, so that a swapped axis or a flipped
    // y cannot pass by symmetry.
    const glm::vec2 points[] = {{400, 200}, {0, 0}, {800, 400}, {123, 321}, {799, 1}};
    for (const auto& pose : poses) {
        camera.orthographic = pose.orthographic;
        // The position goes in before LookAt, because the direction to the target depends on where
        // the camera stands.
        camera.GetTransform().SetPosition(pose.position);
        camera.GetTransform().LookAt(pose.lookAt);
        for (const glm::vec2 point : points) {
            const host::Ray ray = camera.ScreenPointToRay(point);
            EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5);
            // The tolerance below is looser than elsewhere, as float errors in the ray's direction
            // grow with distance, up to 200 units here.
            for (const float distance : {1.0f, 7.5f, 200.0f}) {
                const glm::vec3 screen = camera.WorldToScreenPoint(ray.GetPoint(distance));
                EXPECT_NEAR(screen.x, point.x, 2e-2) << pose.position.x << " " << distance;
                EXPECT_NEAR(screen.y, point.y, 2e-2) << pose.position.x << " " << distance;
                EXPECT_GT(screen.z, 0) << "the ray runs away from the camera";
            }
        }
        const host::Ray centre = camera.ScreenPointToRay({400, 200});
        EXPECT_NEAR(glm::distance(centre.direction, camera.GetTransform().Forward()), 0, 1e-5);
        // The dot product measures how far the origin lies ahead of the camera along its forward
        // axis, which must equal the near plane's distance and not 0.
        EXPECT_NEAR(glm::dot(centre.origin - pose.position, camera.GetTransform().Forward()),
                    camera.nearClipPlane, 1e-4)
            << "it starts on the near plane";
    }
}

TEST_F(CameraProjectionTest, TheRightOfThePictureIsTheCamerasRight) {
    host::Camera& camera = MakeCamera("MainCamera");
    const struct {
        float heading;
        // The world direction that should appear on the right of the picture. At heading 90 the
        // camera faces +x, so its right is -z.
        glm::vec3 right;
    } cases[] = {{0, {1, 0, 0}}, {90, {0, 0, -1}}, {180, {-1, 0, 0}}, {270, {0, 0, 1}}};
    for (const auto& c : cases) {
        camera.GetTransform().SetRotation(host::HeadingToRotation(c.heading));
        const host::Ray left = camera.ScreenPointToRay({0, 200});
        const host::Ray right = camera.ScreenPointToRay({800, 200});
        // Both directions have length 1, so their difference along the camera's right is twice the
        // sine of half the horizontal angle. Above 1 means the picture spans more than 60 degrees,
        // and a mirrored picture would give a negative number.
        EXPECT_GT(glm::dot(right.direction - left.direction, c.right), 1) << c.heading;
        EXPECT_NEAR(
            glm::distance(host::HeadingToDirection(c.heading), camera.ScreenPointToRay({400, 200}).direction),
            0, 1e-5)
            << c.heading;
    }
    // A tap low on the screen of a camera looking down ahead lands nearer than the centre's.
    camera.GetTransform().SetPosition({0, 10, -10});
    camera.GetTransform().LookAt({0, 0, 0});
    // Follows the ray to the ground plane y = 0 by solving origin.y + t * direction.y = 0 for t.
    // It needs a ray that is not level, or the division is by zero.
    const auto groundZ = [&](glm::vec2 point) {
        const host::Ray ray = camera.ScreenPointToRay(point);
        return ray.GetPoint(-ray.origin.y / ray.direction.y).z;
    };
    EXPECT_NEAR(groundZ({400, 200}), 0, 1e-3);
    EXPECT_LT(groundZ({400, 50}), groundZ({400, 200}));
}

TEST_F(CameraProjectionTest, ABoxIsVisibleUnlessItLiesWhollyOutsideTheFrustum) {
    host::Camera& camera = MakeCamera("MainCamera");
    camera.fieldOfView = 90;  // half height = distance, half width twice that
    camera.farClipPlane = 100;
    // Boxes are given as centre and full size. At depth 10 the picture reaches 20 to the right, so
    // a box centred at x = 20.4 starts at 19.9 and still counts, while one at 25 starts at 24.5
    // and does not.
    const struct {
        glm::vec3 center;
        glm::vec3 size;
        bool visible;
        const char* why;
    } cases[] = {
        {{0, 0, 10}, {1, 1, 1}, true, "straight ahead"},
        {{0, 0, -10}, {1, 1, 1}, false, "behind"},
        {{0, 0, 150}, {1, 1, 1}, false, "past the far plane"},
        {{0, 0, 99}, {4, 4, 4}, true, "across the far plane"},
        {{0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}, false, "between the camera and the near plane"},
        {{0, 0, 0}, {2, 2, 2}, true, "around the camera"},
        {{25, 0, 10}, {1, 1, 1}, false, "right of the picture"},
        {{20.4f, 0, 10}, {1, 1, 1}, true, "across the right edge"},
        {{0, 12, 10}, {1, 1, 1}, false, "above the picture"},
        {{0, 10.4f, 10}, {1, 1, 1}, true, "across the top edge"},
    };
    for (const auto& c : cases) EXPECT_EQ(camera.IsVisible({c.center, c.size}), c.visible) << c.why;
    // The frustum turns with the camera.
    camera.GetTransform().SetRotation(host::HeadingToRotation(90));
    EXPECT_TRUE(camera.IsVisible({{10, 0, 0}, {1, 1, 1}}));
    EXPECT_FALSE(camera.IsVisible({{0, 0, 10}, {1, 1, 1}}));
    // Still turned to face +x, the camera now sees 5 up and 10 sideways along z. The box at z = 9,
    // y = 4 lies inside; the one at y = 6 starts at 5.5, above the top.
    camera.orthographic = true;
    camera.orthographicSize = 5;
    EXPECT_TRUE(camera.IsVisible({{10, 4, 9}, {1, 1, 1}}));
    EXPECT_FALSE(camera.IsVisible({{10, 6, 0}, {1, 1, 1}}));
}

// A projection is worked out once for many points; whatever it comes from changing between two
// uses shows in the second, however it changed.
TEST_F(CameraProjectionTest, TheProjectionFollowsEveryChangeBetweenTwoUses) {
    host::Camera& camera = MakeCamera("MainCamera");
    camera.fieldOfView = 90;
    const glm::vec3 ahead(0, 0, 10);
    // These first uses come before any change, so a projection kept from here and not renewed
    // would fail the checks below.
    ASSERT_NEAR(camera.WorldToScreenPoint(ahead).x, 400, 1e-3);
    ASSERT_TRUE(camera.IsVisible({ahead, {1, 1, 1}}));
    host::GameObject& rig = host::GameObject::Create("Rig");
    // With false the camera keeps its local position and takes on the parent's, so moving the rig
    // moves the camera.
    camera.GetGameObject().SetParent(&rig, false);
    rig.GetTransform().SetLocalPosition({5, 0, 0});
    // At depth 10 half the width is 20 units or 400 pixels, so one unit is 20 pixels. The camera 5
    // to the right moves the point to 400 - 100 = 300; at 5 - 2.5 it is 350, and with the rig's
    // scale at 5 - 2 * 2.5 = 0 it is 400 again.
    EXPECT_NEAR(camera.WorldToScreenPoint(ahead).x, 300, 1e-3) << "a parent taken and moved";
    camera.GetTransform().SetLocalPosition({-2.5f, 0, 0});
    EXPECT_NEAR(camera.WorldToScreenPoint(ahead).x, 350, 1e-3) << "the camera moved on the parent";
    rig.GetTransform().SetLocalScale({2, 2, 2});
    EXPECT_NEAR(camera.WorldToScreenPoint(ahead).x, 400, 1e-3) << "the parent scaled";
    rig.GetTransform().SetLocalRotation(host::HeadingToRotation(180));
    EXPECT_FALSE(camera.IsVisible({ahead, {1, 1, 1}})) << "the parent turned away";
    camera.GetGameObject().SetParent(nullptr, false);
    camera.GetTransform().SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(camera.IsVisible({ahead, {1, 1, 1}})) << "the parent left";
    camera.GetTransform().SetLocalPosition({0, 0, 20});
    EXPECT_FALSE(camera.IsVisible({ahead, {1, 1, 1}})) << "the camera moved past it";
    camera.GetTransform().SetLocalPosition({0, 0, 0});
    camera.fieldOfView = 60;
    // Half the height at depth 10 is now 10 * tan(30), about 5.77, so the point at y = 10 lands
    // near 546, above the 400 pixel screen: points outside the picture are not clamped.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 10, 10}).y, 200 + 200 / std::tan(glm::radians(30.0f)), 1e-2)
        << "the field of view";
    camera.farClipPlane = 5;
    EXPECT_FALSE(camera.IsVisible({ahead, {1, 1, 1}})) << "the far plane";
    host::Screen::SetResolution(400, 400);
    EXPECT_NEAR(camera.WorldToScreenPoint(ahead).x, 200, 1e-3) << "the screen";
}

// Layers run from 0 to 31. An unknown name gives -1, and for a number past the end LayerToName
// does not throw while Define does.
TEST(LayersTest, TheEngineNamesItsOwnLayersAndTheGameTheOthers) {
    host::Layers::ResetForTests();
    EXPECT_EQ(host::Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(host::Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(host::Layers::NameToLayer("Nav"), -1);
    EXPECT_EQ(host::Layers::NameToLayer(""), -1);
    host::Layers::Define(9, "Nav");
    EXPECT_EQ(host::Layers::NameToLayer("Nav"), 9);
    EXPECT_EQ(host::Layers::LayerToName(9), "Nav");
    EXPECT_EQ(host::Layers::LayerToName(32), "");
    EXPECT_THROW(host::Layers::Define(32, "x"), std::out_of_range);
    host::Layers::ResetForTests();
}

}  // namespace

namespace {

// This unnamed namespace is the same one as above within the translation unit, so the fixture can
// be used here.
TEST_F(CameraProjectionTest, ACullingMaskByLayerNamesDrawsOnlyThoseLayers) {
    host::Layers::ResetForTests();
    host::Layers::Define(11, "UI_Charactor");
    host::Camera& camera = MakeCamera("Untagged");
    EXPECT_TRUE(camera.Renders(0) && camera.Renders(31)) << "every layer by default";
    // Each known name sets the bit of its layer: 11 gives 2048 and 5 gives 32, so the mask is
    // 2080.
    camera.cullingMask = host::Layers::GetMask({"UI_Charactor", "UI", "NoSuchLayer"});
    EXPECT_EQ(camera.cullingMask, (1u << 11) | (1u << 5)) << "a name without a layer adds nothing";
    EXPECT_TRUE(camera.Renders(11));
    EXPECT_FALSE(camera.Renders(0));
    // Numbers outside 0..31 must be refused before the mask is tested, since shifting a 32-bit
    // value by them is undefined.
    EXPECT_FALSE(camera.Renders(-1));
    EXPECT_FALSE(camera.Renders(32));
    host::Layers::ResetForTests();
}

}  // namespace
