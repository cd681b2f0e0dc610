/*
 * Sends taps at screen points through the UI driver and checks what they reach: the ground, a
 * character box, the hole in the map, or a widget. The fixture loads the map, builds a mesh from
 * its ground layer and sets up a main camera. TapWorld then sends a tap, waits for the press
 * inside a frame callback and casts a ray from the pointer. Screen, input, layers and physics are
 * reached through static calls, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "host/input/Input.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/scene/Layers.h"
#include "host/scene/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/UiDriver.h"
#include "tests/host/nav/TestMapFixture.h"
#include "tests/host/scene/SceneFixture.h"

namespace {

// The whole road of a tap on the world, from a screen point to the walkable ground: the driver's
// tap, the pointer a frame later, the camera's ray and the layer order, then the path test.
class TapToGroundTest : public SceneTest {
protected:
    TapToGroundTest() {
        host::Screen::ResetForTests();
        host::Input::ResetForTests();
        host::Layers::ResetForTests();
        host::Layers::Define(8, "Nav");
        host::Layers::Define(10, "Character");
        host::Layers::Define(13, "Monster");
        LoadTestMap(CLIENT_FIXTURE_DIR);
        // The map has to be loaded first, because the triangles are collected from the physics
        // scene as it stands. The mask takes layer 8 alone, so the roof on layer 9 adds nothing to
        // the mesh.
        mesh = host::NavMesh::Build(host::Physics::CollectTriangles(host::Physics::LayerMask(8)));
        host::GameObject& eye = host::GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<host::Camera>();
        eye.GetTransform().SetPosition({-6, 12, -18});
        // The eye stands 12 m up and 12 m back from its target, so it looks down at 45 degrees.
        eye.GetTransform().LookAt({-6, 0, -6});
    }
    ~TapToGroundTest() override {
        host::Physics::Clear();
        host::Input::ResetForTests();
        host::Layers::ResetForTests();
    }

    // Taps the screen point and, in the frame step that sees the press, casts the world's ray.
    std::optional<host::Physics::LayerHit> TapWorld(glm::vec2 screen) {
        EXPECT_TRUE(host::UiDriver::Tap(screen).toWorld);
        std::optional<host::Physics::LayerHit> hit;
        bool pressed = false;
        const int id = engine.AddFrameCallback([&] {
            if (!host::Input::GetMouseButtonDown(0)) return;
            pressed = true;
            // The ray starts from the pointer position the input reports, not from the screen
            // argument, so a tap that moved the pointer wrongly shows up as a wrong hit.
            const host::Ray ray = host::Camera::main()->ScreenPointToRay(host::Input::mousePosition());
            hit = host::Physics::RaycastLayersInOrder(ray.origin, ray.direction, 1000,
                                                      {"Character", "Monster", "Nav"});
        });
        Frame();
        // The callback holds references to this function's locals, so it must be gone before the
        // function returns.
        engine.RemoveCallback(id);
        // An empty hit can mean a ray that met nothing or a press that never came; this check
        // tells the two apart.
        EXPECT_TRUE(pressed);
        return hit;
    }

    std::shared_ptr<host::NavMesh> mesh;
    host::Camera* camera = nullptr;
};

TEST_F(TapToGroundTest, TheTappedGroundPointIsWhereTheCameraShowsIt) {
    ASSERT_NE(mesh, nullptr);
    const glm::vec3 targets[] = {{-6, 0, -6}, {-3, 0, -8}, {-9, 0, -4}};
    for (const glm::vec3& target : targets) {
        const glm::vec3 screen = camera->WorldToScreenPoint(target);
        const auto hit = TapWorld({screen.x, screen.y});
        ASSERT_TRUE(hit) << target.x << " " << target.z;
        EXPECT_EQ(hit->layer, 8);
        EXPECT_LT(glm::distance(hit->hit.point, target), 1e-2) << target.x << " " << target.z;
        // The straight line from (6, 6) to each of the three targets crosses the 4 m hole at the
        // origin, so a path has to lead round it.
        EXPECT_TRUE(mesh->IsPathComputable({6, 0, 6}, hit->hit.point));
    }
}

TEST_F(TapToGroundTest, ACharacterInTheWayWinsAndTheHoleGivesNothing) {
    // A character standing on the tapped point.
    host::Physics::AddBox({-6, 1, -6}, {0.6f, 2, 0.6f}, 10);
    // The aim point at height 0.5 lies inside the box, so the ray meets the box before the ground
    // behind it.
    const glm::vec3 feet = camera->WorldToScreenPoint({-6, 0.5f, -6});
    const auto onCharacter = TapWorld({feet.x, feet.y});
    ASSERT_TRUE(onCharacter);
    EXPECT_EQ(onCharacter->layer, 10);
    EXPECT_EQ(onCharacter->index, 0u);

    // Through the hole at the origin the ray meets no ground at all.
    camera->GetTransform().SetPosition({0, 30, -0.5f});
    // The half metre of offset in z keeps the view from being exactly vertical, where its
    // direction would be parallel to the up axis. The box of the first half is still there, but at
    // x -6 it is out of this ray's way.
    camera->GetTransform().LookAt({0, 0, 0});
    const auto intoHole = TapWorld({640, 360});
    EXPECT_FALSE(intoHole);
}

TEST_F(TapToGroundTest, AWidgetOverThePointKeepsTheTapFromTheWorld) {
    host::GameObject& canvas = host::GameObject::Create("Canvas");
    canvas.AddComponent<host::RectTransform>();
    canvas.AddComponent<host::Canvas>();
    host::GameObject& panel = host::GameObject::Create("Panel", &canvas);
    panel.AddComponent<host::RectTransform>().SetSizeDelta({200, 200});
    panel.AddComponent<host::Image>();
    const host::UiDriver::TapOutcome tap = host::UiDriver::Tap({640, 360});
    EXPECT_FALSE(tap.toWorld);
    EXPECT_EQ(tap.hitPath, "Canvas/Panel");
    bool pressed = false;
    // The result is gathered over both frames, so a press in the first is not forgotten in the
    // second.
    const int id = engine.AddFrameCallback([&] { pressed = pressed || host::Input::GetMouseButtonDown(0); });
    Frame();
    Frame();
    engine.RemoveCallback(id);
    EXPECT_FALSE(pressed);
}

}  // namespace
