/*
 * Checks the conversion between screen points and canvas points, and the tweens that move one axis
 * of a widget's anchored position. The fixture sets up a canvas with a 1280 x 720 reference size
 * and a UI camera; the tests then change the screen size, give the camera a texture, or step the
 * tween manager by hand. The screen and the tween manager are shared static state, so both are
 * reset before a test builds anything.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/AnchorAxisTweens.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/ScreenPoints.h"

namespace {

class ScreenPointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::TweenManager::ResetForTests();
        host::Screen::ResetForTests();
        host::GameObject& root = host::GameObject::Create("Canvas");
        canvas = &root.AddComponent<host::Canvas>();
        canvas->SetReferenceSize({1280, 720});
        root.AddComponent<host::RectTransform>().SetSizeDelta({1280, 720});
        cameraObject = &host::GameObject::Create("UI Camera");
        camera = &cameraObject->AddComponent<host::Camera>();
    }
    // The first test leaves the screen at 2560 x 1440, which later tests would otherwise inherit.
    void TearDown() override { host::Screen::ResetForTests(); }

    host::ManualClock clock;
    // The members are built before SetUp runs, so the engine already exists when SetUp creates the
    // first objects. The clock stands before the engine because the engine is built from it.
    host::Engine engine{clock};
    host::Canvas* canvas = nullptr;
    host::GameObject* cameraObject = nullptr;
    host::Camera* camera = nullptr;
};

TEST_F(ScreenPointsTest, AScreenPointLandsOnTheCanvasPointUnderItWhateverTheScreenSize) {
    struct Case {
        int width, height;
        glm::vec2 screen;
        // At 2560 x 1440 two pixels make one canvas unit. The last case lies 880 pixels right of
        // the centre and 680 below it, which gives 440, -340.
        glm::vec2 world;
    } cases[] = {
        {1280, 720, {640, 360}, {0, 0}},
        {1280, 720, {0, 0}, {-640, -360}},
        {2560, 1440, {2560, 1440}, {640, 360}},
        {2560, 1440, {1280 + 880, 720 - 680}, {440, -340}},
    };
    for (const Case& c : cases) {
        host::Screen::SetResolution(c.width, c.height);
        // A null camera must give the same answer as the UI camera. The casts give both entries
        // one type, which the braced list needs.
        for (const host::Camera* through :
             {static_cast<const host::Camera*>(camera), static_cast<const host::Camera*>(nullptr)}) {
            const std::optional<glm::vec3> world =
                host::ScreenPoints::ScreenToWorldPoint(through, glm::vec3(c.screen, 7));
            ASSERT_TRUE(world) << c.width;
            EXPECT_EQ(glm::vec2(*world), c.world) << c.width << " " << c.screen.x;
            EXPECT_FLOAT_EQ(world->z, 7) << "the depth is the caller's";
        }
        // A pointer event carries canvas units; its screen point goes back to the same place.
        host::PointerEventData event;
        // Checks the way back: the canvas point found above must return to the screen point it
        // came from, within a small rounding tolerance.
        event.position = c.world;
        const glm::vec2 screen = host::ScreenPoints::PointerScreenPosition(event);
        EXPECT_NEAR(glm::distance(screen, c.screen), 0, 1e-3f) << c.width;
    }
}

TEST_F(ScreenPointsTest, ACameraThatRendersIntoATextureSeesNoScreenPoint) {
    host::RenderTexture texture(64, 64, 16);
    camera->targetTexture = &texture;
    // The result is empty, not a zero point, so a caller can tell that there is no answer from a
    // real hit at the centre.
    EXPECT_FALSE(host::ScreenPoints::ScreenToWorldPoint(camera, glm::vec3(10, 10, 0)));
    // The texture is local to this test and the camera outlives it, so the pointer is cleared
    // before the texture goes.
    camera->targetTexture = nullptr;
}

TEST_F(ScreenPointsTest, OneAxisOfTheAnchoredPositionMovesAndTheOtherStays) {
    host::GameObject& handle = host::GameObject::Create("Handle", &canvas->GetGameObject());
    auto& rect = handle.AddComponent<host::RectTransform>();
    rect.SetAnchoredPosition({30, 0});
    auto down = host::Tweens::AnchorPosY(rect, -10, 0.15f);
    // With linear easing the halfway value is easy to predict: 0.075 of 0.15 seconds takes y from
    // 0 to -5.
    down->SetEase(host::Ease::Linear);
    host::TweenManager::Instance().Start(down);
    host::TweenManager::Instance().Update(0.075f, 0.075f);
    EXPECT_NEAR(rect.AnchoredPosition().y, -5, 1e-4f);
    // Something else moves x meanwhile: the tween leaves it.
    rect.SetAnchoredPosition({50, rect.AnchoredPosition().y});
    host::TweenManager::Instance().Update(0.075f, 0.075f);
    // The x set halfway through survives; a tween that wrote back the whole position would have
    // returned it to 30.
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(50, -10));

    auto across = host::Tweens::AnchorPosX(rect, 0, 1);
    host::TweenManager::Instance().Start(across);
    // The widget goes before the tween has taken a step. The next update must notice this and kill
    // the tween instead of writing to a rectangle that no longer exists.
    host::Engine::DestroyImmediate(handle);
    host::TweenManager::Instance().Update(1, 1);
    EXPECT_TRUE(across->IsKilled()) << "it stops with its widget";
}

}  // namespace
