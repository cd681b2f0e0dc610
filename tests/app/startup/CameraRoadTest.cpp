// The world camera through the client as the executable builds it, over the realm on 127.0.0.1:
// the scene's camera controller follows the hero, the far-view setting moves its far distance from
// 12 to 15, combat's shake moves this camera while the controller holds, and the HUD's adjust
// button brings it back from near.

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

    // The HUD's adjust button swings the camera back from near.
    Orbit().setCameraDistanceState(CameraDistanceType::near);
    ASSERT_TRUE(FramesUntil([] { return !Orbit().isChangeDistance; }));
    EXPECT_FLOAT_EQ(Orbit().distance, 2);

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
