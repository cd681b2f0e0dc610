// The combat layer's shared helpers: the camera shake and when it may run, the steering input, the
// joystick reset and the action-sound switch.

#include <glm/geometric.hpp>

#include "combat/control/RoleControlProxy.h"
#include "core/facts/SharedFactsSeams.h"
#include "host/widgets/RenderTexture.h"
#include "tests/combat/entity/EntityFixture.h"

namespace {

// Calls the static helpers of ActBatSysUtils and checks what they leave behind: a camera position
// sampled over frames, a returned direction, the fields of a registered proxy and a switch. The
// helpers take their surroundings from the scene, the hero, the proxies in capture and two seams,
// so a test sets these up before the call.
class ActBatSysUtilsTest : public EntityTest {
protected:
    host::Camera& MainCamera(const glm::vec3& at) {
        auto& object = host::GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition(at);
        return object.AddComponent<host::Camera>();
    }
    // The farthest the camera gets from where it stood over the frames.
    float Farthest(host::Camera& camera, const glm::vec3& rest, int frames) {
        // Starting at 0 makes a camera that never moves answer exactly 0. Positions are sampled
        // after a frame, so a peak between two frames goes unseen.
        float farthest = 0;
        for (int i = 0; i < frames; ++i) {
            Frame(0.02);
            farthest = std::max(farthest, glm::length(camera.GetTransform().Position() - rest));
        }
        return farthest;
    }
};

TEST_F(ActBatSysUtilsTest, TheCameraShakesOnlyOutsideCutscenesAndCameraResets) {
    const glm::vec3 rest(0, 5, -10);
    host::Camera& camera = MainCamera(rest);
    EXPECT_EQ(ActBatSysUtils::GetCurCamera(), &camera);
    struct Case {
        const char* what;
        bool cutscene;
        bool resetting;
        bool shakes;
    };
    const Case cases[] = {
        {"in play", false, false, true},
        {"during a cutscene", true, false, false},
        {"while the camera turns back", false, true, false},
    };
    for (const Case& c : cases) {
        seams.Set(SharedFactsSeams::Instance().isPlayingCG, [c] { return c.cutscene; });
        seams.Set(CombatSeams::Instance().cameraResettingAngle, [c] { return c.resetting; });
        EXPECT_EQ(ActBatSysUtils::CanShowCamEffect(), c.shakes) << c.what;
        // The 0.5 is the largest offset the shake may reach, with 1e-4 for rounding. Twenty frames
        // of 0.02 s run 0.4 s, after which the camera must stand exactly at rest; the next case
        // starts from that same camera.
        ActBatSysUtils::ShakeCam(0.3f, 0.5f, 10, 90, true);
        const float farthest = Farthest(camera, rest, 20);
        EXPECT_EQ(farthest > 0.05f, c.shakes) << c.what;
        EXPECT_LE(farthest, 0.5f + 1e-4f) << c.what;
        EXPECT_EQ(camera.GetTransform().Position(), rest) << c.what;
    }
}

TEST_F(ActBatSysUtilsTest, SteeringInputIsTheHerosMoveDirectionWhileACameraLooks) {
    Hero& hero = TheHero();
    hero.moveDirect = glm::vec3(0, 0, 1);
    // The hero already has a direction here, so the zero comes from there being no camera yet.
    EXPECT_EQ(ActBatSysUtils::GetExternalInputDir(), glm::vec3(0, 0, 0));
    MainCamera(glm::vec3(0, 5, -10));
    EXPECT_EQ(ActBatSysUtils::GetExternalInputDir(), glm::vec3(0, 0, 1));
}

TEST_F(ActBatSysUtilsTest, TheJoystickResetForgetsItsAngleAndTime) {
    capture->RegisterProxy(std::make_unique<RoleControlProxy>());
    auto* joystick = capture->RetrieveProxy<RoleControlProxy>();
    ASSERT_NE(joystick, nullptr);
    // Non-zero values first, so that the zeros below can come only from the reset.
    joystick->touchDegree = 45;
    joystick->_lastPositionTime = 3;
    ActBatSysUtils::ResetJoystickState();
    EXPECT_EQ(joystick->touchDegree, 0);
    EXPECT_EQ(joystick->_lastPositionTime, 0);
}

TEST_F(ActBatSysUtilsTest, ActionSoundsPauseAndResume) {
    EXPECT_TRUE(ActBatSysUtils::getActEffectSoundState());
    ActBatSysUtils::stopActEffectSound();
    EXPECT_FALSE(ActBatSysUtils::getActEffectSoundState());
    ActBatSysUtils::resumeActEffectSound();
    EXPECT_TRUE(ActBatSysUtils::getActEffectSoundState());
    EXPECT_FALSE(ActBatSysUtils::debugMode);
    EXPECT_EQ(ActBatSysUtils::Setting(), nullptr);
}

}  // namespace
