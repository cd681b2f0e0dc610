// The world camera through the client as the executable builds it, over the realm on 127.0.0.1:
// the scene's camera controller follows the hero, the far-view setting moves its far distance from
// 12 to 15, combat's shake moves this camera while the controller holds, a spread of two fingers
// glides it near, and the HUD's adjust button brings it back.

#include "ClientWorldRoad.h"

#include <glm/geometric.hpp>

#include "camera/CameraController.h"
#include "camera/RotateCamera.h"
#include "combat/entity/ActBatSysUtils.h"
#include "core/records/IdValueVO.h"
#include "host/input/Input.h"
#include "host/widgets/RenderTexture.h"
#include "settings/stored/SettingProxy.h"

namespace world_road {
namespace {

class CameraRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        EnterTheWorld();
    }
    void TearDown() override {
        host::Input::ResetForTests();
        ClientWorldRoad::TearDown();
    }
    static CameraController& Controller() { return *CameraController::instance(); }
    static RotateCamera& Orbit() { return *Controller().rotateCamera; }
};

TEST_F(CameraRoad, TheSceneCameraFollowsTheHeroAndAnswersTheSettingsCombatAndTheHud) {
    ASSERT_NE(CameraController::instance(), nullptr);
    ASSERT_TRUE(FramesUntil([] { return Controller().IsEnabled(); }));
    EXPECT_EQ(Orbit().target.Get(), &TheHero().GetGameObject());
    EXPECT_EQ(host::Camera::main(), Controller().getCurCamera());
    EXPECT_FLOAT_EQ(Controller().farDistance, 12);
    ASSERT_TRUE(FramesUntil([] { return !Orbit().isChangeDistance && !Orbit().isChangeCameraX; }));
    const float around = glm::length(Controller().getCurCamera()->GetTransform().Position() -
                                     TheHero().GetGameObject().GetTransform().Position());
    EXPECT_NEAR(around, 12, 1.5f) << "on its orbit around the hero";

    SettingProxy::Current()->SetView(true);
    EXPECT_FLOAT_EQ(Controller().farDistance, 15);
    ASSERT_TRUE(FramesUntil([] { return !Orbit().isChangeDistance; }));
    EXPECT_FLOAT_EQ(Orbit().distance, 15);

    // The shake holds the controller for its length and moves the camera it would place.
    ActBatSysUtils::ShakeCam(0.5f, 0.5f, 10, 90, true);
    EXPECT_FALSE(Controller().IsEnabled());
    ASSERT_TRUE(FramesUntil([] { return Controller().IsEnabled(); }));

    // Two fingers spread around the hero's screen point: near 2.
    const glm::vec3 screen =
        Controller().getCurCamera()->WorldToScreenPoint(TheHero().GetGameObject().GetTransform().Position());
    const glm::vec2 c(screen.x, screen.y);
    // A floating tip passing over the hero takes the fingers for the screen; the player spreads again.
    for (int attempt = 0; attempt < 5 && Orbit().getDistanceState() != CameraDistanceType::near; ++attempt) {
        host::Input::SetTouches({host::Touch{0, c - glm::vec2(50, 0), host::TouchPhase::Began},
                                 host::Touch{1, c + glm::vec2(50, 0), host::TouchPhase::Began}});
        Frame();
        host::Input::SetTouches({host::Touch{0, c - glm::vec2(90, 0), host::TouchPhase::Moved},
                                 host::Touch{1, c + glm::vec2(90, 0), host::TouchPhase::Moved}});
        Frame();
        host::Input::SetTouches({});
        Frames(10);
    }
    EXPECT_EQ(Orbit().getDistanceState(), CameraDistanceType::near);
    ASSERT_TRUE(FramesUntil([] { return !Orbit().isChangeDistance; }));
    EXPECT_FLOAT_EQ(Orbit().distance, 2);
    EXPECT_TRUE(Said("camera: near 2")) << AllSaid();
    EXPECT_TRUE(Said("camera: ON_ZOOMIN_CAMERA"));

    // The HUD shows its adjust button; its click sends the camera back to far.
    Send(NotificationConstant::MAIN_UI_ADDITIONAL_VIEW_OPEN,
         IdValueVO<std::string, bool>("BtnAdjustView", true));
    const std::string button = std::string(kGame) + "MainUIPrefab/BtnAdjustView";
    ASSERT_TRUE(FramesUntil([&] { return Live(button); })) << button;
    ASSERT_TRUE(Click(button));
    ASSERT_TRUE(FramesUntil([] { return Orbit().getDistanceState() == CameraDistanceType::far; }));
    ASSERT_TRUE(FramesUntil([] { return !Orbit().isChangeDistance; }));
    EXPECT_FLOAT_EQ(Orbit().distance, 15);
}

}  // namespace
}  // namespace world_road
