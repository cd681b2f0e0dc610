#include <gtest/gtest.h>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/Screen.h"
#include "host/widgets/RenderTexture.h"

namespace {

class CameraProjectionTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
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
    camera.orthographicSize = 5;
    const glm::vec3 screen = camera.WorldToScreenPoint({5, 5, 3});
    EXPECT_NEAR(screen.x, 600, 1e-3);
    EXPECT_NEAR(screen.y, 400, 1e-3);
}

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
