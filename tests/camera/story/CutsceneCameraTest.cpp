// What a cutscene asks of the world camera: the lock holds the camera controller and the group's
// end lets it go, the radial and full-screen blurs, the depth of field, fades, the orbit's start
// view, and the cutscene's lines of the camera dump.

#include <gtest/gtest.h>

#include <sstream>

#include "camera/CameraController.h"
#include "camera/CameraDump.h"
#include "camera/DepthOfFiled.h"
#include "camera/FadeInOut.h"
#include "camera/RadialBlurEffect.h"
#include "camera/RotateCamera.h"
#include "camera/ScreenEffects.h"
#include "core/bus/MessagerMgr.h"
#include "tests/camera/story/StoryFixture.h"

namespace {

// The hero's scene with its world camera: the rig "camers/rotateCamera" with a radial blur and a
// depth of field, and the controller following the hero.
class CutsceneCameraTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // The holder and the rig carry the names of the path under which the world camera is
        // known, and the rig's camera is the one that Eye finds as the main camera.
        host::GameObject& holder = host::GameObject::Create("camers");
        host::GameObject& rig = host::GameObject::Create("rotateCamera", &holder);
        rig.AddComponent<host::Camera>();
        blur = &rig.AddComponent<RadialBlurEffect>();
        focus = &rig.AddComponent<DepthOfFiled>();
        // Both effects start switched off, so finding them on later proves that the cutscene
        // switched them on.
        blur->SetEnabled(false);
        focus->SetEnabled(false);
        // The controller component goes onto the object that the base fixture already has. The
        // member camera is this controller and not the rendering camera, which Eye reaches.
        camera = &controller->GetGameObject().AddComponent<CameraController>();
        camera->setTarget(hero->GetTransform());
        Frame();
    }
    host::GameObject& Eye() { return host::Camera::main()->GetGameObject(); }
    void Seconds(double seconds) {
        // Ten additions of 0.1 come to slightly less than 1 in a double, so without the margin one
        // second would take eleven frames.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) Frame(0.1);
    }

    RadialBlurEffect* blur = nullptr;
    DepthOfFiled* focus = nullptr;
    CameraController* camera = nullptr;
};

TEST_F(CutsceneCameraTest, TheLockHoldsTheCameraWhileItsBlursFocusAndFadeRunAndTheEndUndoesThem) {
    // Step 1 lasts the radial blur's 1000 ms and step 2 the 500 ms shared by the screen blur and
    // the fade, so the group ends at about 1.5 s. The checks after 1.1 s therefore fall inside
    // step 2, and those 0.6 s later come after the end.
    Group(900, {{1, "cg_Defaut", "cg_Lock", 1, 0, "1"},
                {2, "cg_Cam", "cam_Vague", 1, 1000, "0.07", "", "", "radial"},
                {3, "cg_Defaut", "cg_ShowEvent", 1, 0, "Show_DepthOfFiled", "", "", "1"},
                {4, "cg_Cam", "cam_Vague", 2, 500, "2"},
                {5, "cg_Cam", "cam_Fadeout", 2, 500},
                {6, "cg_Defaut", "cg_Delay", 3, 0}});
    ASSERT_TRUE(camera->IsEnabled());
    StoryController& story = Story();
    // The first step takes effect inside this call, so the lock, the radial blur and the focus are
    // checked before any frame has run.
    story.loadTriggerStoryAction(900, true);
    EXPECT_FALSE(camera->IsEnabled()) << "the lock holds the camera's own work";
    EXPECT_TRUE(blur->IsEnabled());
    EXPECT_FLOAT_EQ(blur->blurFactor, 0.07f);
    EXPECT_TRUE(focus->IsEnabled());
    EXPECT_FLOAT_EQ(focus->focalDistance, 7);

    Seconds(1.1);
    FastBlurEffect* screenBlur = Eye().GetComponent<FastBlurEffect>();
    ASSERT_NE(screenBlur, nullptr) << "an empty second value blurs the whole screen";
    EXPECT_FLOAT_EQ(screenBlur->blurSize, 2);
    EXPECT_EQ(screenBlur->blurIterations, 1);
    EXPECT_EQ(screenBlur->shader, "Hidden/FastBlur");
    FadeInOut* fade = Eye().GetComponent<FadeInOut>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->fadeDir, 1);
    EXPECT_FLOAT_EQ(fade->color.r, 0) << "a fade to black";
    // The radial blur's second ran out under the lock: its fade waits for the camera's frames.
    EXPECT_TRUE(blur->IsEnabled());
    // The factor is still the full 0.07 because the controller, which lowers it, is disabled by
    // the lock.
    EXPECT_FLOAT_EQ(blur->blurFactor, 0.07f);

    Seconds(0.6);
    EXPECT_FALSE(story.Playing());
    EXPECT_EQ(Eye().GetComponent<FastBlurEffect>(), nullptr) << "the screen blur went after its time";
    EXPECT_TRUE(camera->IsEnabled()) << "the group's end lifts the lock";
    EXPECT_FALSE(focus->IsEnabled()) << "and switches the depth of field off";
    ASSERT_NE(Eye().GetComponent<FadeInOut>(), nullptr);
    EXPECT_EQ(Eye().GetComponent<FadeInOut>()->fadeDir, -1) << "a covered screen clears again";

    // Free again, the camera fades its blur out by 0.002 a frame: 36 steps, then off.
    for (int i = 0; i < 40; ++i) Frame(0.02);
    EXPECT_FALSE(blur->IsEnabled());
    // The resting value of -1 shows that the controller has finished its fade, not merely that the
    // effect was switched off.
    EXPECT_EQ(camera->radialBlurFactor, -1);
}

TEST_F(CutsceneCameraTest, TheOrbitTakesTheStartViewOfARowAndKeepsItsViewForAMalformedOne) {
    // The order of the cases matters: a malformed text expects the view left by the row before it,
    // so "bad" still has 10 and 30, and "7" still has 350 and 35.
    struct Case {
        const char* text;
        float yaw, pitch;
    } cases[] = {{"10|30", 10, 30}, {"bad", 10, 30}, {"350|35", 350, 35}, {"7", 350, 35}};
    StoryController& story = Story();
    int group = 910;
    for (const Case& c : cases) {
        Group(++group, {{1, "cg_Cam", "cam_InitView", 1, 0, c.text}});
        story.loadTriggerStoryAction(group, true);
        // The orbit has the new angles as soon as the group is loaded; no frame is needed in
        // between.
        EXPECT_FLOAT_EQ(camera->rotateCamera->x, c.yaw) << c.text;
        EXPECT_FLOAT_EQ(camera->rotateCamera->y, c.pitch) << c.text;
        Frame();
    }
}

TEST_F(CutsceneCameraTest, TheCameraDumpTellsTheCutscenesGroupStepAndWait) {
    // The three steps differ in what they wait for: 1000 ms, nothing because the path does not
    // exist, and an event. After 1.1 s the story has passed the first two and stands at the third.
    Group(920, {{1, "cg_Defaut", "cg_Delay", 1, 1000},
                {2, "cg_Cam", "cam_Path", 2, 0, "NoSuchPath"},
                {3, "cg_Defaut", "cg_StoryPause", 3, 0}});
    StoryController& story = Story();
    const auto dump = [&] {
        std::ostringstream out;
        story.WriteState(out);
        return out.str();
    };
    EXPECT_EQ(dump(), "  cutscene idle, story 1, last group 0\n");
    story.loadTriggerStoryAction(920, true);
    EXPECT_EQ(dump(), "  cutscene group 920 step 1 of 3 waiting time\n");
    Seconds(1.1);
    EXPECT_EQ(dump(), "  cutscene group 920 step 3 of 3 waiting event\n") << "a missing path is passed";
    // The message is handled during the call, so the dump reads idle with no frame run, and 920
    // stays as the last group.
    MessagerMgr::getInstance().sendMessage(std::any(), "STORY_NEXT");
    EXPECT_EQ(dump(), "  cutscene idle, story 1, last group 920\n");

    // The writer looks the live story up at each dump and does not hold on to this test's
    // reference, so a dump made when no story exists writes nothing here.
    CameraDump::AddWriter("cutscene", [](std::ostream& out) {
        if (const StoryController* live = StoryController::instance()) live->WriteState(out);
    });
    std::ostringstream whole;
    CameraDump::Write(whole);
    // The two lines are searched as one text, which also fixes their order: the dump's own lock
    // line comes directly before the lines of the added writer.
    EXPECT_NE(whole.str().find("  cutscene lock off\n  cutscene idle, story 1, last group 920\n"),
              std::string::npos)
        << whole.str();
}

}  // namespace
