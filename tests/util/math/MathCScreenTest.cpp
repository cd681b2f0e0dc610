/*
 * Checks a world-to-screen projection and a canvas scale factor against numbers worked out by
 * hand. Both depend on the static screen state, so the tests reset it and set their own resolution
 * first.
 */
#include <gtest/gtest.h>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RenderTexture.h"
#include "util/math/MathC.h"
#include "util/sceneobject/SceneObjectUtil.h"

namespace {

TEST(MathCScreenTest, WorldToSceenCountsYFromTheTop) {
    host::ManualClock clock;
    host::Engine engine{clock};
    host::Screen::ResetForTests();
    host::Screen::SetResolution(800, 400);
    EXPECT_EQ(MathC::worldToSceen({0, 0, 10}), glm::vec3(0, 0, 0)) << "no main camera";
    host::GameObject& object = host::GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.AddComponent<host::Camera>().fieldOfView = 90;
    // With a 90 degree field of view, the view reaches 10 units above its centre at depth 10.
    // Height 10 is therefore the top edge, y 0, and height -5 is three quarters of the way down,
    // 300 of 400.
    const glm::vec3 top = MathC::worldToSceen({0, 10, 10});
    EXPECT_NEAR(top.x, 400, 1e-3);
    EXPECT_NEAR(top.y, 0, 1e-3);
    EXPECT_NEAR(MathC::worldToSceen({0, -5, 10}).y, 300, 1e-3);
}

TEST(MathCScreenTest, TheSceneOffsetWeighsWidthAndHeightByTheMatch) {
    host::Screen::ResetForTests();
    host::Screen::SetResolution(2560, 1080);
    host::CanvasScaler scaler;
    scaler.referenceResolution = {1280, 720};
    // The width ratio is 2560 / 1280 = 2 and the height ratio 1080 / 720 = 1.5. A match of 0.5
    // gives their plain mean, 1.75.
    const std::pair<float, float> cases[] = {{0, 2}, {1, 1.5f}, {0.5f, 1.75f}};
    for (const auto& [match, scale] : cases) {
        scaler.matchWidthOrHeight = match;
        EXPECT_NEAR(SceneObjectUtil::GetSceneOffsct(scaler), scale, 1e-5) << match;
    }
}

}  // namespace
