// The orbit camera: the start view, drags, the three zoom states and their glides, smooth turns
// and the joystick that blocks input.

#include <stdexcept>
#include <string>
#include <vector>

#include "camera/CameraSeams.h"
#include "core/seam/SeamOverride.h"
#include "host/log/UserLines.h"
#include "tests/camera/CameraFixture.h"

namespace {

// Every test drives the orbit through host input and whole frames of 0.02 s, so it checks what a
// player's gesture does and not what a single method returns.
class RotateCameraTest : public CameraTest {
protected:
    // One finger down near the hero's screen point, then moved by dx, dy.
    void Drag(float dx, float dy) {
        // Press, move and release each get a frame of their own: the move is then measured from a
        // known press point, and the empty touch list leaves no finger down for the next gesture.
        const glm::vec2 at{100, 100};
        host::Input::SetTouches({host::Touch{0, at, host::TouchPhase::Began}});
        Frame(0.02);
        host::Input::SetTouches({host::Touch{0, at + glm::vec2(dx, dy), host::TouchPhase::Moved}});
        Frame(0.02);
        host::Input::SetTouches({});
        Frame(0.02);
    }
    // Frames until no glide or turn runs (at most 5 s).
    void Settle(RotateCamera& orbit) {
        // The frame limit keeps a glide that never ends from hanging the run. Settle reports
        // nothing in that case, so the distance or angle check after it has to show the failure.
        for (int i = 0; i < 250 && (orbit.isChangeDistance || orbit.isChangeCameraX || orbit.isChangeCameraY);
             ++i)
            Frame(0.02);
    }
};

TEST_F(RotateCameraTest, TheStartViewIsYawThenPitch) {
    CameraController& controller = Controller();
    RotateCamera& orbit = *controller.rotateCamera;
    orbit.init("350|35");
    EXPECT_EQ(orbit.initX, 350);
    EXPECT_EQ(orbit.initY, 35);
    // The text names yaw first, but the Euler vector holds pitch in x and yaw in y, so 350 is
    // looked for in euler.y and 35 in euler.x.
    const glm::vec3 euler = camera->GetTransform().EulerAngles();
    EXPECT_NEAR(euler.y, 350, 1e-3);
    EXPECT_NEAR(euler.x, 35, 1e-3);
    // The texts break the form in different ways: a lone number, a missing second part, a letter,
    // a third part, a fraction and a doubled sign. Yaw is checked again afterwards because a
    // parser that stored the first part before refusing the second would pass the throw check
    // alone.
    for (const char* bad : {"350", "350|", "a|35", "350|35|1", "350|3.5", "++350|35", ""})
        EXPECT_THROW(orbit.init(bad), std::invalid_argument) << "'" << bad << "'";
    EXPECT_EQ(orbit.initX, 350) << "a refused text changes nothing";
    // Its integers read as every table's do: blanks around and a sign are taken.
    orbit.init(" 340 | +30");
    EXPECT_EQ(orbit.initX, 340);
    EXPECT_EQ(orbit.initY, 30);
}

TEST_F(RotateCameraTest, PinchesMoveThroughTheThreeStates) {
    struct Case {
        const char* what;
        bool mounted;
        float nearDistance;
    };
    std::vector<std::string> lines;
    host::UserLines::SetSink([&](const std::string& line) { lines.push_back(line); });
    // Only the near distance depends on the mount, 2 on foot and 2.5 in the saddle. The medium
    // distance of 4 and the controller's far distance are expected alike in both cases.
    for (const Case& c : {Case{"on foot", false, 2.0f}, Case{"mounted", true, 2.5f}}) {
        Hero& hero = TheHero();
        hero.isRidingHorse = c.mounted;
        CameraController& controller = Controller(&hero.GetGameObject());
        RotateCamera& orbit = *controller.rotateCamera;
        ASSERT_EQ(orbit.getDistanceState(), CameraDistanceType::far) << c.what;
        // Drops whatever was announced while the hero and the controller were built, so the exact
        // list compared below holds only what the pinch caused.
        capture->ClearHeard();

        // The states are not walked the same way in both directions: one pinch in goes from far
        // straight to near, while the way back out stops at medium before it reaches far.
        Pinch(40);
        EXPECT_EQ(orbit.getDistanceState(), CameraDistanceType::near) << c.what;
        EXPECT_TRUE(orbit.isChangeDistance) << c.what;
        EXPECT_FLOAT_EQ(orbit.targetAngle.y, 180) << c.what << ": swung to the hero's front";
        // This pinch arrives while isChangeDistance is still true. Had it counted, the state would
        // already read medium, as it does after the same pinch further down once the glide has
        // settled.
        Pinch(-40);
        EXPECT_EQ(orbit.getDistanceState(), CameraDistanceType::near)
            << c.what << ": a gesture mid-glide is ignored";
        Settle(orbit);
        EXPECT_FLOAT_EQ(orbit.distance, c.nearDistance) << c.what;
        EXPECT_FLOAT_EQ(controller.getDistance(), c.nearDistance) << c.what;
        // The list is compared whole and in order. Entering the near view sends a zoom-in notice
        // besides the distance change; the step out to medium sends the distance change alone.
        EXPECT_EQ(Heard(), (std::vector<std::string>{"ON_ZOOMIN_CAMERA", "CAMREA_DISTANCE_CHANGE"}))
            << c.what;
        // Standard error tells the view the player now has, not the notifications.
        ASSERT_FALSE(lines.empty()) << c.what;
        // Only the newest line is compared, since the vector is shared by both cases and keeps
        // growing. The distance is printed without trailing zeros: "2", not "2.0".
        EXPECT_EQ(lines.back(),
                  std::string("camera: the near view, ") + (c.mounted ? "2.5" : "2") + " m from the hero");

        capture->ClearHeard();
        Pinch(-40);
        EXPECT_EQ(orbit.getDistanceState(), CameraDistanceType::medium) << c.what;
        Settle(orbit);
        EXPECT_FLOAT_EQ(orbit.distance, 4) << c.what;
        EXPECT_EQ(Heard(), (std::vector<std::string>{"CAMREA_DISTANCE_CHANGE"})) << c.what;

        Pinch(-40);
        EXPECT_EQ(orbit.getDistanceState(), CameraDistanceType::far) << c.what;
        Settle(orbit);
        EXPECT_FLOAT_EQ(orbit.distance, controller.farDistance) << c.what;
        // The near view had swung the yaw to 180, so this shows that reaching far also takes the
        // angles back to those of the start view, not only the distance.
        EXPECT_NEAR(orbit.x, orbit.initX, 1e-3) << c.what << ": back to the start angles";
        EXPECT_NEAR(orbit.y, orbit.initY, 1e-3) << c.what;

        // The next case builds its own hero, controller and orbit. The old ones are destroyed at
        // once, and a frame passes, so that no leftover of this case answers the next pinch.
        host::Engine::DestroyImmediate(controller);
        host::Engine::DestroyImmediate(orbit);
        host::Engine::DestroyImmediate(hero.GetGameObject());
        Frame(0.02);
    }
    // The sink writes into this test's local vector, so it is taken out before that vector goes
    // out of scope.
    host::UserLines::ResetForTests();
}

TEST_F(RotateCameraTest, TheFashionMountTabAndTheWeddingAreaHoldTheZoom) {
    struct Case {
        const char* what;
        bool mounted, dressAllows, inWedding, zooms;
    };
    // Two things hold the zoom: being mounted while the dress view does not allow it, or the
    // wedding area by itself. The second and third rows each lift one half of the first condition
    // and zoom again; the fourth is on foot with the dress view allowing, so only the wedding can
    // be what blocks it.
    for (const Case& c : {Case{"the mount tab, mounted", true, false, false, false},
                          Case{"the mount tab, on foot", false, false, false, true},
                          Case{"another tab, mounted", true, true, false, true},
                          Case{"the couple in the demonstration area", false, true, true, false}}) {
        // A local of the loop body, so each case installs its own pair of answers. The lambdas
        // refer to the current case and must not be called after the loop.
        SeamOverride held;
        held.Set(CameraSeams::Instance().dressCanChangeZoom, [&c] { return c.dressAllows; });
        held.Set(CameraSeams::Instance().marryMajorInDemonstrationArea, [&c] { return c.inWedding; });
        Hero& hero = TheHero();
        hero.isRidingHorse = c.mounted;
        CameraController& controller = Controller(&hero.GetGameObject());
        RotateCamera& orbit = *controller.rotateCamera;
        Pinch(40);
        EXPECT_EQ(orbit.getDistanceState() == CameraDistanceType::near, c.zooms) << c.what;
        host::Engine::DestroyImmediate(controller);
        host::Engine::DestroyImmediate(orbit);
        host::Engine::DestroyImmediate(hero.GetGameObject());
    }
}

TEST_F(RotateCameraTest, AYawTurnTakesTheShorterWayThroughZero) {
    CameraController& controller = Controller();
    RotateCamera& orbit = *controller.rotateCamera;
    orbit.init("350|35");
    Frame(0.02);
    // The target is pitch 35 and yaw 10. From 350 that is 20 degrees upwards through zero, or 340
    // degrees the other way round.
    orbit.setCameraAngleX({35, 10, 0}, 380);
    bool crossedZero = false;
    for (int i = 0; i < 50 && orbit.isChangeCameraX; ++i) {
        Frame(0.02);
        const float yaw = camera->GetTransform().EulerAngles().y;
        // The yaw may only be seen between 350 and 360 or between 0 and 10, with a little slack
        // for rounding. A turn the long way would show values such as 180 and fail in that very
        // frame.
        EXPECT_TRUE(yaw >= 349.9f || yaw <= 10.01f) << "frame " << i << " at " << yaw;
        if (yaw < 10.01f) crossedZero = true;
    }
    EXPECT_FALSE(orbit.isChangeCameraX);
    EXPECT_TRUE(crossedZero);
    EXPECT_NEAR(camera->GetTransform().EulerAngles().y, 10, 1e-3);
}

TEST_F(RotateCameraTest, AHeldJoystickBlocksDragsAndPinches) {
    CameraController& controller = Controller();
    RotateCamera& orbit = *controller.rotateCamera;
    // The free pass comes first and proves that the same drag and pinch do work, so the held pass
    // cannot succeed merely because the gestures are too weak.
    for (const bool held : {false, true}) {
        RoleControlProxy::Current()->isJoyStick = held;
        const float yaw = orbit.x;
        Drag(10, 0);
        EXPECT_EQ(orbit.x != yaw, !held) << (held ? "held" : "free");
        Pinch(40);
        EXPECT_EQ(orbit.getDistanceState() == CameraDistanceType::near, !held) << (held ? "held" : "free");
        Settle(orbit);
        // Puts the orbit back to far for the next pass. If it stayed near after the free pass, the
        // held pass would find the near state and look as if its pinch had zoomed.
        orbit.setCameraDistanceState(CameraDistanceType::far);
        Settle(orbit);
    }
}

TEST_F(RotateCameraTest, AFarDragTurnsOnlyTheYawAndShowsTheAdjustButton) {
    CameraController& controller = Controller();
    RotateCamera& orbit = *controller.rotateCamera;
    const float pitch = orbit.y;
    const float yaw = orbit.x;
    capture->ClearHeard();
    Drag(10, 10);
    // The 10 pixels are 1 on the axis at 0.1 each; times 250 and the frame's 0.02 s that makes 5
    // degrees. The press and release frames add nothing.
    EXPECT_FLOAT_EQ(orbit.x, yaw + 10 * 0.1f * 250 * 0.02f);
    EXPECT_FLOAT_EQ(orbit.y, pitch) << "far keeps the pitch";
    EXPECT_EQ(Heard(), (std::vector<std::string>{"MAIN_UI_ADDITIONAL_VIEW_OPEN"}));
}

}  // namespace
