// The danger edge's pulse and the cure flash, the cutscene fade and its removal, and slow motion's
// hold on the controller distance.

#include <gtest/gtest.h>

#include "camera/FadeInOut.h"
#include "camera/HpDangerEffect.h"
#include "host/gui/Gui.h"
#include "host/scene/Engine.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "tests/camera/CameraFixture.h"

namespace {

class ScreenEffectsTest : public CameraTest {
protected:
    ~ScreenEffectsTest() override { host::Gui::ResetForTests(); }
    void Seconds(double seconds) {
        // Repeated additions of 0.02 may end a hair below the wanted time. The small margin keeps
        // such a rounding error from adding one more frame.
        for (double gone = 0; gone < seconds - 1e-9; gone += 0.02) Frame(0.02);
    }
};

TEST_F(ScreenEffectsTest, TheDangerEdgePulsesOnceHoweverOftenItStarts) {
    host::GameObject& layer = host::GameObject::Create("UIEffect");
    HpDangerEffect& edge = layer.AddComponent<HpDangerEffect>();
    edge.StartDoEffect();
    edge.StartDoEffect();
    host::Image* image = edge.m_effectDangerImage.Get();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetGameObject().Name(), "HpDangerEffect");
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_FLOAT_EQ(image->color.a, HpDangerEffect::MinAlpha);
    Seconds(1);
    EXPECT_NEAR(image->color.a, HpDangerEffect::MaxAlpha, 1e-3) << "up in 1 s";
    Seconds(1);
    EXPECT_NEAR(image->color.a, HpDangerEffect::MinAlpha, 1e-3) << "down in 1 s, not twice as fast";
    // Stops the pulse halfway up, at an alpha between the two limits, so that the restart below
    // can be seen to reset the alpha and not carry on from there.
    Seconds(0.5);
    edge.StopDoEffect();
    EXPECT_FALSE(image->GetGameObject().ActiveSelf());
    edge.StartDoEffect();
    EXPECT_TRUE(image->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(image->color.a, HpDangerEffect::MinAlpha) << "a restart begins at 0.2 going up";
    Seconds(0.5);
    EXPECT_GT(image->color.a, HpDangerEffect::MinAlpha);
}

TEST_F(ScreenEffectsTest, ACureFlashLastsAboutHalfASecondAndIgnoresARestart) {
    host::GameObject& layer = host::GameObject::Create("UIEffect");
    HpDangerEffect& edge = layer.AddComponent<HpDangerEffect>();
    edge.StartDoEffect();
    edge.StartDoCureEffect();
    host::Image* cure = edge.m_effectCureImage.Get();
    ASSERT_NE(cure, nullptr);
    EXPECT_GT(cure->GetGameObject().GetSiblingIndex(),
              edge.m_effectDangerImage->GetGameObject().GetSiblingIndex())
        << "the cure lies over the danger edge";
    // The flash is checked 0.5 s after its start, when it still runs, and at 0.6 s, when it is
    // over. A restart accepted at 0.1 s would push the end past the second check.
    Seconds(0.1);
    edge.StartDoCureEffect();
    Seconds(0.4);
    EXPECT_TRUE(edge.m_isDoingCure) << "the ignored restart did not lengthen or end it";
    Seconds(0.1);
    EXPECT_FALSE(edge.m_isDoingCure);
    EXPECT_FALSE(cure->GetGameObject().ActiveSelf());
}

TEST_F(ScreenEffectsTest, TheFadeCoversUntilAFadeInAndThenRemovesItself) {
    FadeInOut& fade = camera->GetGameObject().AddComponent<FadeInOut>();
    host::Handle<FadeInOut> handle(&fade);
    fade.color = {0, 0, 0, 1};
    fade.fadeOut(0);
    // A fade-out over 0 s covers the screen at once, and a second later the component is still
    // alive: covering does not remove it, only a finished fade-in does.
    Seconds(1);
    ASSERT_TRUE(handle);
    const auto& drawn = host::Gui::LastEvent();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().kind, host::GuiKind::Texture);
    EXPECT_EQ(drawn.back().depth, -1000);
    EXPECT_FLOAT_EQ(drawn.back().color.a, 1);
    EXPECT_EQ(fade.fadeDir, 1);
    fade.fadeOut(1);
    Seconds(0.5);
    // The fade-out before it is only halfway through its second, yet the fade-in starts from alpha
    // 1 and not from the level reached.
    fade.fadeIn(1);
    EXPECT_FLOAT_EQ(fade.alpha, 1) << "a fade-in starts from opaque";
    Seconds(0.5);
    // Half of a one-second fade leaves 0.5. The tolerance of 0.03 allows for one frame of 0.02
    // more or less.
    EXPECT_NEAR(fade.alpha, 0.5f, 0.03f);
    fade.fadeIn(0);
    Frame(0.02);
    Frame(0.02);
    // The component is gone by now, so only the handle may be asked; the reference to the fade is
    // dead.
    EXPECT_FALSE(handle) << "cleared, the fade removed itself";
}

TEST_F(ScreenEffectsTest, SlowMotionKeepsTheControllerDistanceBetweenFiveAndTen) {
    CameraController& controller = Controller();
    BulletTime& bullet = *scene->GetGameObject().GetComponent<BulletTime>();
    controller.distance = 10;
    bullet.play(2, 0.5f, 50, 0.5f, 1);
    EXPECT_DOUBLE_EQ(engine.TimeScale(), 0.5);
    // Both start outside the range a distance can take here, so the first frame replaces them.
    float lowest = 100, highest = 0;
    for (int i = 0; i < 60; ++i) {
        Frame(0.02);
        lowest = std::min(lowest, controller.getDistance());
        highest = std::max(highest, controller.getDistance());
        // Slow motion changes the controller's distance; the orbit has to show the same value in
        // the same frame, or the view would trail behind the effect.
        EXPECT_FLOAT_EQ(controller.rotateCamera->distance, controller.getDistance()) << "the orbit copies it";
    }
    EXPECT_GE(lowest, 4.4f);
    EXPECT_LE(highest, 10);
    Seconds(5);
    EXPECT_FALSE(bullet.isPlaying);
    EXPECT_DOUBLE_EQ(engine.TimeScale(), 1);
    EXPECT_FLOAT_EQ(controller.getDistance(), 10);
}

}  // namespace
