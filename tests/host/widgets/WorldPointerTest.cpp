// 3D objects with colliders taking pointer events through a camera's physics raycaster, beside the
// canvas graphics that stay on top.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/physics/Colliders.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PhysicsRaycaster.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/UiDriver.h"

namespace {

using host::GameObject;

// Counts presses and clicks apart, since a press may arrive without the click that would complete
// it, and remembers the camera of the latest press.
class Taps : public host::Component, public host::IPointerClickHandler, public host::IPointerDownHandler {
public:
    int clicks = 0;
    int downs = 0;
    // Null both before any press and after a press on a canvas widget, so the press count is
    // needed to tell the two apart.
    const host::Camera* pressCamera = nullptr;
    void OnPointerClick(host::PointerEventData&) override { ++clicks; }
    void OnPointerDown(host::PointerEventData& data) override {
        ++downs;
        pressCamera = data.pressEventCamera;
    }
};

// Sets up a screen of 800 by 400, a canvas of twice that size and a camera with a physics
// raycaster outside the canvas. Boxes are found through the camera, widgets through the canvas,
// and both listen with Taps, so a test can tell which side took a press.
class WorldPointerTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
    GameObject* canvas = nullptr;
    host::Camera* camera = nullptr;
    host::PhysicsRaycaster* raycaster = nullptr;

    void SetUp() override {
        host::Screen::ResetForTests();
        host::Screen::SetResolution(800, 400);
        // A held press is kept by the event system and not by the fixture, so one left over from
        // another test is dropped here and again in TearDown.
        host::EventSystem::ForgetPresses();
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<host::RectTransform>();
        // Twice the screen's size, so one pixel is two canvas units and a mix-up of the two kinds
        // of point shows in the results.
        canvas->AddComponent<host::Canvas>().SetReferenceSize({1600, 800});
        canvas->AddComponent<host::GraphicRaycaster>();
        // A camera at the origin looking along +z; the screen's centre is straight ahead.
        GameObject& eye = GameObject::Create("Eye");
        camera = &eye.AddComponent<host::Camera>();
        raycaster = &eye.AddComponent<host::PhysicsRaycaster>();
    }
    void TearDown() override { host::EventSystem::ForgetPresses(); }

    // A cube of side 2 at a world point, listening for taps.
    Taps& MakeBox(const std::string& name, glm::vec3 at) {
        GameObject& box = GameObject::Create(name);
        box.GetTransform().SetLocalPosition(at);
        box.AddComponent<host::BoxCollider>().size = glm::vec3(2, 2, 2);
        return box.AddComponent<Taps>();
    }
    // The counterpart of MakeBox on the canvas: 100 by 100 units, which is 50 by 50 pixels,
    // centred on the given point.
    Taps& MakeWidget(const std::string& name, glm::vec2 at) {
        GameObject& object = GameObject::Create(name, canvas);
        auto& rect = object.AddComponent<host::RectTransform>();
        rect.SetSizeDelta({100, 100});
        rect.SetAnchoredPosition(at);
        object.AddComponent<host::Image>();
        return object.AddComponent<Taps>();
    }
};

TEST_F(WorldPointerTest, AColliderUnderThePointTakesTheClickThroughTheCameraItIsSeenThrough) {
    Taps& box = MakeBox("Box", {3, 0, 10});
    // The box is off the camera's axis, so its screen point has to come from the projection and
    // cannot be mistaken for the centre.
    const glm::vec3 shown = camera->WorldToScreenPoint({3, 0, 10});

    // The box has no place on the canvas; the driver finds it by name and clicks where the camera
    // shows it.
    const host::UiDriver::Outcome outcome = host::UiDriver::Click("Box");
    EXPECT_TRUE(outcome.reached) << outcome.hitPath;
    EXPECT_EQ(box.downs, 1);
    EXPECT_EQ(box.clicks, 1);
    EXPECT_TRUE(host::EventSystem::IsOverWidget(glm::vec2(shown))) << "the world does not take that press";

    // A tap at its screen point is a click on it, not a mouse click for the world.
    const host::UiDriver::TapOutcome tap = host::UiDriver::Tap(glm::vec2(shown));
    EXPECT_FALSE(tap.toWorld);
    EXPECT_EQ(tap.hitPath, "Box");
    EXPECT_EQ(box.clicks, 2);

    // A finger held on it and lifted there clicks it too.
    ASSERT_TRUE(host::UiDriver::Press("Box").reached);
    // The press alone is no click. The release over the same object completes it and brings the
    // count to 3.
    ASSERT_TRUE(host::UiDriver::Release("Box").reached);
    EXPECT_EQ(box.clicks, 3);

    // Beside it is nothing.
    const glm::vec2 beside = host::EventSystem::ScreenToCanvas({glm::vec2(shown).x - 200, shown.y});
    // 200 pixels to the left of the box's centre there is neither a collider nor a widget, so no
    // object is hit.
    EXPECT_EQ(host::EventSystem::Click(beside).hit, nullptr);
    EXPECT_FALSE(host::EventSystem::IsOverWidget(host::EventSystem::CanvasToScreen(beside)));
}

TEST_F(WorldPointerTest, ACanvasGraphicAboveTheObjectTakesThePressFirst) {
    // Straight ahead of the camera, so it shows at the middle of the screen, exactly where the
    // widget lies.
    Taps& box = MakeBox("Box", {0, 0, 10});
    Taps& widget = MakeWidget("Cover", {0, 0});
    const host::UiDriver::Outcome outcome = host::UiDriver::Click("Box");
    EXPECT_FALSE(outcome.reached);
    EXPECT_EQ(outcome.hitPath, "Canvas/Cover");
    EXPECT_EQ(widget.clicks, 1);
    // The widget takes the whole press: the box behind it does not even hear the button go down.
    EXPECT_EQ(box.downs, 0);

    EXPECT_EQ(widget.pressCamera, nullptr) << "the canvases lie over the screen, seen through no camera";

    // Hiding the widget changes nothing about the box, so reaching it now shows that the cover was
    // the only obstacle.
    widget.GetGameObject().SetActive(false);
    EXPECT_TRUE(host::UiDriver::Click("Box").reached) << "uncovered, the box is reached";
    EXPECT_EQ(box.pressCamera, camera);

    // A held press tells the same camera.
    box.pressCamera = nullptr;
    // Leads from the world to the screen and on to canvas units, which are what Press takes.
    const glm::vec2 at = host::EventSystem::ScreenToCanvas(glm::vec2(camera->WorldToScreenPoint({0, 0, 10})));
    host::EventSystem::Press(at);
    EXPECT_EQ(box.pressCamera, camera);
    // Ends the press, so that none is held when the test is over.
    host::EventSystem::ReleasePressed();
}

TEST_F(WorldPointerTest, ACameraInsideACanvasShowsItsPictureOverWhatIsDrawnBeforeIt) {
    // With the fixture's own raycaster off, the box can only be hit through the camera inside the
    // canvas.
    raycaster->SetEnabled(false);
    // The order of creation matters: Below, then Stage with the camera, then Above, and a later
    // sibling lies over an earlier one.
    Taps& below = MakeWidget("Below", {0, 0});
    GameObject& stage = GameObject::Create("Stage", canvas);
    GameObject& eye = GameObject::Create("ModelCamera", &stage);
    eye.AddComponent<host::Camera>();
    eye.AddComponent<host::PhysicsRaycaster>();
    Taps& above = MakeWidget("Above", {0, 0});
    above.GetGameObject().SetActive(false);
    Taps& box = MakeBox("Box", {0, 0, 10});

    host::UiDriver::Outcome outcome = host::UiDriver::Click("Box");
    EXPECT_TRUE(outcome.reached) << outcome.hitPath;
    // Below fills the middle of the screen too, yet hears nothing, because the camera's hit counts
    // at the place of Stage among the siblings.
    EXPECT_EQ(below.downs, 0);
    EXPECT_EQ(box.clicks, 1);

    above.GetGameObject().SetActive(true);
    outcome = host::UiDriver::Click("Box");
    EXPECT_EQ(outcome.hitPath, "Canvas/Above");
    EXPECT_EQ(above.clicks, 1);

    // Beside the box the widget below is reached through the camera's empty picture.
    above.GetGameObject().SetActive(false);
    // Moves Stage in front of Below in the sibling order, so the camera's picture is now drawn
    // first and the widget wins at the same point.
    stage.SetSiblingIndex(0);
    outcome = host::UiDriver::Click("Box");
    EXPECT_EQ(outcome.hitPath, "Canvas/Below") << "a camera drawn first lies under the widgets";
    EXPECT_EQ(below.clicks, 1);
    EXPECT_EQ(box.clicks, 1);
}

TEST_F(WorldPointerTest, TheNearestColliderHidesTheOnesBehindIt) {
    // Both boxes lie on the camera's axis and share one screen point, so a click aimed at Far
    // meets Near first.
    Taps& near = MakeBox("Near", {0, 0, 10});
    Taps& far = MakeBox("Far", {0, 0, 20});
    const host::UiDriver::Outcome outcome = host::UiDriver::Click("Far");
    EXPECT_FALSE(outcome.reached);
    EXPECT_EQ(outcome.hitPath, "Near");
    EXPECT_EQ(near.clicks, 1);
    EXPECT_EQ(far.clicks, 0);

    // Moved aside, the near one no longer stands in the way.
    near.GetGameObject().GetTransform().SetLocalPosition({5, 0, 10});
    // Near now spans 4 to 6 across, well clear of the straight line from the camera to Far at 0.
    EXPECT_TRUE(host::UiDriver::Click("Far").reached);
    EXPECT_EQ(far.clicks, 1);
}

TEST_F(WorldPointerTest, WhatTheRaycasterCannotSeeIsNotHit) {
    Taps& box = MakeBox("Box", {0, 0, 10});
    const glm::vec2 centre(0, 0);  // the canvas point of the screen's centre, straight ahead
    host::BoxCollider& collider = *box.GetGameObject().GetComponent<host::BoxCollider>();
    GameObject& object = box.GetGameObject();
    host::Camera& eye = *camera;
    host::PhysicsRaycaster& ray = *raycaster;
    // Declared before the cases because one of them hands its address to the camera; the same case
    // clears that pointer when it is undone.
    host::RenderTexture target(64, 64, 0);
    const int layer = host::Layers::NameToLayer("UI");
    // The layer is left out of the camera's mask from the start. The box begins on layer 0 and is
    // still seen, and one case hides it just by moving it to the left-out layer.
    eye.cullingMask = ~host::Physics::LayerMask(layer);
    // Each case breaks one condition for being hit and can undo it, so the same box and camera
    // serve for all of them.
    struct Case {
        const char* name;
        std::function<void(bool)> hide;  // true hides the box from the ray, false shows it again
    } cases[] = {
        {"an inactive object", [&](bool off) { object.SetActive(!off); }},
        {"a disabled collider", [&](bool off) { collider.SetEnabled(!off); }},
        {"a camera whose raycaster is off", [&](bool off) { ray.SetEnabled(!off); }},
        {"a camera that draws into a texture",
         [&](bool off) { eye.targetTexture = off ? &target : nullptr; }},
        {"a layer the camera does not draw", [&](bool off) { object.SetLayer(off ? layer : 0); }},
        {"a layer outside the event mask",
         [&](bool off) {
             // The box is on layer 0, so leaving just that layer out of the event mask is enough
             // to hide it.
             ray.eventMask = off ? ~host::Physics::LayerMask(0) : host::Physics::kDefaultRaycastLayers;
         }},
        {"beyond the far plane", [&](bool off) { eye.farClipPlane = off ? 5.0f : 1000.0f; }},
    };
    for (const Case& c : cases) {
        // Proves that the previous case was undone. Without it, a box that stayed hidden would let
        // the following cases pass for the wrong reason.
        ASSERT_EQ(host::EventSystem::ObjectAt(centre), &object) << "before " << c.name;
        c.hide(true);
        EXPECT_EQ(host::EventSystem::Click(centre).hit, nullptr) << c.name;
        EXPECT_FALSE(host::EventSystem::IsOverWidget(host::EventSystem::CanvasToScreen(centre))) << c.name;
        c.hide(false);
    }
    // Checked before the last click, so it covers the clicks made while the box was hidden.
    EXPECT_EQ(box.downs, 0);
    // The check at the head of the loop never sees the last case undone, so that is confirmed
    // here.
    EXPECT_EQ(host::EventSystem::Click(centre).hit, &box.GetGameObject());
}

TEST_F(WorldPointerTest, ScreenAndCanvasPointsConvertBothWays) {
    // Canvas points count from the middle at two units a pixel: (500 - 400) * 2 is 200 and (150 -
    // 200) * 2 is -100. These values are exact in floating point, so plain equality works in both
    // directions.
    const struct {
        glm::vec2 screen, canvas;
    } cases[] = {
        {{400, 200}, {0, 0}}, {{0, 0}, {-800, -400}}, {{800, 400}, {800, 400}}, {{500, 150}, {200, -100}}};
    for (const auto& c : cases) {
        EXPECT_EQ(host::EventSystem::ScreenToCanvas(c.screen), c.canvas);
        EXPECT_EQ(host::EventSystem::CanvasToScreen(c.canvas), c.screen);
    }
}

}  // namespace
