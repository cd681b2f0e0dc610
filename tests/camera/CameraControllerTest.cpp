// The camera controller: the radial blur's hold and fade, the danger edge's threshold, the
// screenshot's name, distance changes, the cutscene and shake holds.

#include <filesystem>

#include <sstream>

#include <nlohmann/json.hpp>

#include "camera/BloomEffect.h"
#include "camera/CameraDump.h"
#include "camera/DepthOfFiled.h"
#include "camera/HpDangerEffect.h"
#include "camera/RegisterCameraClasses.h"
#include "camera/ScreenEffects.h"
#include "core/facts/SharedFactsSeams.h"
#include "host/scene/Application.h"
#include "host/system/LocalTime.h"
#include "host/widgets/Template.h"
#include "support/TestFolder.h"
#include "tests/camera/CameraFixture.h"
#include "world/characters/CharacterVo.h"

namespace {

class CameraControllerTest : public CameraTest {};

TEST_F(CameraControllerTest, ARadialBlurHoldsThenFadesInStepsAndSwitchesOff) {
    RadialBlurEffect& blur = rig->AddComponent<RadialBlurEffect>();
    // Starts switched off, so that being enabled later proves startRadialBlur did it.
    blur.SetEnabled(false);
    CameraController& controller = Controller();
    // The controller has picked up the passes on its rig after one frame; the effect pointers are
    // checked only then.
    Frame(0.02);
    ASSERT_EQ(controller.radialBlurEffect.Get(), &blur);
    controller.startRadialBlur(0.07f, 1);
    EXPECT_TRUE(blur.IsEnabled());
    // The timer runs on the fixed-step clock: 1 s is 50 frames of 0.02 s.
    double held = 0;
    // A factor of -1 means no fade is running, so the loop measures the hold. The limit of 2 s
    // ends it if the timer never fires.
    while (controller.radialBlurFactor == -1 && held < 2) {
        EXPECT_FLOAT_EQ(blur.blurFactor, 0.07f);
        Frame(0.02);
        held += 0.02;
    }
    EXPECT_NEAR(held, 1.0, 0.03);
    int steps = 1;  // the frame the timer fired in took the first step
    float last = blur.blurFactor;
    EXPECT_FLOAT_EQ(last, 0.07f - 0.002f);
    while (blur.IsEnabled() && steps < 100) {
        Frame(0.02);
        // The frame that switches the pass off takes no step, so it is not counted.
        if (!blur.IsEnabled()) break;
        EXPECT_NEAR(last - blur.blurFactor, 0.002f, 1e-6);
        last = blur.blurFactor;
        ++steps;
    }
    // 35 steps of 0.002 bring 0.07 down to about 0. The 36th goes to about -0.002, and the frame
    // after it switches the pass off.
    EXPECT_EQ(steps, 36);
    EXPECT_LT(last, 0) << "the last step lies just below 0";
    EXPECT_FALSE(blur.IsEnabled());
    EXPECT_EQ(controller.radialBlurFactor, -1);

    // A time of 0 means no timer at all, so the blur must outlast 100 frames, twice the hold
    // measured above.
    controller.startRadialBlur(0.3f, 0);
    Frames(100);
    EXPECT_TRUE(blur.IsEnabled()) << "without a time the blur stays";
    EXPECT_FLOAT_EQ(blur.blurFactor, 0.3f);
}

TEST_F(CameraControllerTest, TheRigsPassesPlacedByTheSceneAreSwitchedAndTheDumpTellsIt) {
    // The component types named in the description must be registered before AddComponents looks
    // them up.
    RegisterCameraTemplateComponents();
    // As a scene's description places them on its rig.
    host::Template::AddComponents(*rig, nlohmann::json::parse(R"([
        {"type": "RadialBlurEffect", "enabled": false, "lerpFactor": 0.25},
        {"type": "MotionBlurEffect", "enabled": false},
        {"type": "DepthOfFiled", "shader": "Custom/DepthOfField", "enabled": false, "farBlurScale": 40},
        {"type": "WaterWaveEffect", "enabled": false},
        {"type": "BloomEffect"},
        {"type": "BeautifyEffect", "enabled": false}])"));
    ASSERT_NE(rig->GetComponent<RadialBlurEffect>(), nullptr);
    EXPECT_FLOAT_EQ(rig->GetComponent<RadialBlurEffect>()->lerpFactor, 0.25f);
    EXPECT_EQ(rig->GetComponent<DepthOfFiled>()->shader, "Custom/DepthOfField");
    EXPECT_FLOAT_EQ(rig->GetComponent<DepthOfFiled>()->farBlurScale, 40);
    EXPECT_TRUE(rig->GetComponent<BloomEffect>()->IsEnabled()) << "enabled unless the content says not";
    CameraController& controller = Controller();
    Frame(0.02);
    ASSERT_NE(controller.depthOfFiled.Get(), nullptr);
    ASSERT_NE(controller.motionBlur.Get(), nullptr);
    const auto dump = [] {
        std::ostringstream out;
        CameraDump::Write(out);
        return out.str();
    };
    // The line reads none although the bloom pass came up enabled: bloom is not among the effects
    // it reports.
    EXPECT_NE(dump().find("effects on: none"), std::string::npos);

    controller.startDepthOfFiled(7);
    EXPECT_TRUE(controller.depthOfFiled->IsEnabled());
    EXPECT_FLOAT_EQ(controller.depthOfFiled->focalDistance, 7);
    EXPECT_NE(dump().find("effects on: depth-of-field\n"), std::string::npos);
    // A second start while the pass is on changes nothing; the list of switches below has a single
    // "depth-of-field on".
    controller.startDepthOfFiled(7);
    controller.stopDepthOfFiled();
    // Slow motion's blur, on for its time.
    controller.startMotionBlur(0.5f, 0.1f);
    Frames(10);
    const std::string text = dump();
    EXPECT_NE(text.find("effects on: none"), std::string::npos) << text;
    // The history keeps the order of the switches and still shows passes that are off by now.
    EXPECT_NE(
        text.find("effects switched: depth-of-field on, depth-of-field off, motion-blur on, motion-blur off"),
        std::string::npos)
        << text;
}

TEST_F(CameraControllerTest, TheDangerEdgeShowsAtThirtyPercentAndAboveNothing) {
    // Must exist before the controller is made, because the danger effect is put on this very
    // object, as the instance IDs confirm.
    host::GameObject& layer = host::GameObject::Create("UIEffect");
    Hero& hero = TheHero();
    hero.characterVo->batHpMax = 1000;
    CameraController& controller = Controller(&hero.GetGameObject());
    Frame(0.02);
    ASSERT_NE(controller.m_hpDangerEffect.Get(), nullptr);
    EXPECT_EQ(controller.m_hpDangerEffect->GetGameObject().GetInstanceID(), layer.GetInstanceID());
    struct Case {
        int hp;
        bool shows;
    };
    // With a maximum of 1000 the limit is 300, and it is inclusive: 301 hides the edge and 300
    // shows it. At 0 the hero has no health left and the edge is hidden too.
    for (const Case& c :
         {Case{301, false}, Case{300, true}, Case{120, true}, Case{0, false}, Case{1000, false}}) {
        hero.characterVo->batHp = c.hp;
        controller.CheckIfShowDangerEffect();
        EXPECT_EQ(controller.m_hpDangerEffect->m_isDoingDanger, c.shows) << c.hp;
    }
    // Both 300 and 120 show the edge, yet the event is sent only for the first of them.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"START_DO_NOVICE"})) << "once, without medicine";
}

TEST_F(CameraControllerTest, AScreenshotIsNamedFromTheLocalClock) {
    // The numbers are joined as they are, without leading zeros: month 3 gives "3" and not "03".
    EXPECT_EQ(CameraController::ScreenshotName(2026, 3, 2, 9, 5, 3, 7), "2026_3_2_9_5_3_7.png");
    const std::filesystem::path folder = test::OwnTempPath();
    // Cleared first, so that a file left by an earlier run cannot satisfy the check that the
    // screenshot exists.
    test::RemoveTree(folder);
    const std::filesystem::path before = host::Application::PersistentDataPath();
    host::Application::SetPersistentDataPath(folder);
    // A fixed local time makes the file name predictable. The clock and the data path are shared
    // by the whole process, so both are put back before the checks.
    host::LocalTime::SetForTests(host::LocalTimeReading{2027, 3, 2, 9, 5, 3, 7});
    CameraController& controller = Controller();
    const std::string path = controller.captureCamera();
    host::LocalTime::SetForTests(std::nullopt);
    host::Application::SetPersistentDataPath(before);
    EXPECT_EQ(path, (folder / "2027_3_2_9_5_3_7.png").string());
    EXPECT_TRUE(std::filesystem::exists(path));
    test::RemoveTree(folder);
}

TEST_F(CameraControllerTest, AGlideToANewDistanceKeepsTheZoomState) {
    CameraController& controller = Controller();
    RotateCamera& orbit = *controller.rotateCamera;
    // Starts from near, so that a glide which reset the zoom state would be noticed.
    orbit.setCameraDistanceState(CameraDistanceType::near);
    Frames(50);
    ASSERT_EQ(orbit.getDistanceState(), CameraDistanceType::near);
    controller.setCameraDistance(15);
    Frames(60);
    EXPECT_FLOAT_EQ(orbit.distance, 15);
    // The new distance also becomes the controller's far distance, although the state still says
    // near.
    EXPECT_FLOAT_EQ(controller.farDistance, 15);
    EXPECT_EQ(orbit.getDistanceState(), CameraDistanceType::near);
}

TEST_F(CameraControllerTest, TheSceneRowSetsBothDistances) {
    ScenePo row;
    row.lookDownDistance = 9;
    row.cameraInitView = "120|20";
    // Set before the controller is made: the distances and angles are checked right after its
    // creation, with no frame in between.
    SceneController::curScenePo = row;
    CameraController& controller = Controller();
    EXPECT_FLOAT_EQ(CameraInfoType::DISTANCE_NEAR, 9);
    EXPECT_FLOAT_EQ(CameraInfoType::DISTANCE_FAR, 12);
    // "120|20" is split at the bar: the first number is the starting x angle, the second the y
    // angle.
    EXPECT_EQ(controller.rotateCamera->initX, 120);
    EXPECT_EQ(controller.rotateCamera->initY, 20);
}

TEST_F(CameraControllerTest, ACutsceneAndAShakeHoldTheCamera) {
    CameraController& controller = Controller();
    RotateCamera& orbit = *controller.rotateCamera;
    Frame(0.02);
    // Taken after a frame, so this is where the controller itself puts the camera; the later
    // checks compare with it.
    const glm::vec3 placed = camera->GetTransform().Position();
    controller.setCameraLockStat(true);
    // Moved by hand: a controller that was still at work would pull the camera back within the
    // next frames.
    camera->GetTransform().SetPosition(placed + glm::vec3(0, 3, 0));
    Frames(5);
    EXPECT_EQ(camera->GetTransform().Position(), placed + glm::vec3(0, 3, 0)) << "locked: left alone";
    controller.setCameraLockStat(false);
    Frame(0.02);
    // One frame after the lock is lifted the camera is exactly in place again, with no glide back.
    EXPECT_EQ(camera->GetTransform().Position(), placed);

    controller.holdForShake(0.3f);
    camera->GetTransform().SetPosition(placed + glm::vec3(1, 0, 0));
    // These ten frames lie within the 0.3 s hold, and the next ten run past its end.
    Frames(10);
    EXPECT_EQ(camera->GetTransform().Position(), placed + glm::vec3(1, 0, 0)) << "the shake has the camera";
    Frames(10);
    // The hold ends by itself, with no call to release it, and the camera returns to its place.
    EXPECT_TRUE(controller.IsEnabled());
    EXPECT_EQ(camera->GetTransform().Position(), placed);
    // Coming back from the shake must not leave a distance change running in the orbit.
    EXPECT_FALSE(orbit.isChangeDistance);
}

}  // namespace
