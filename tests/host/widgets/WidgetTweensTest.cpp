/*
 * Runs an anchored-position tween by hand-fed time steps, for three anchor settings, and checks
 * that it ends when its widget is destroyed.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/WidgetTweens.h"

namespace {

TEST(WidgetTweensTest, TheAnchoredPositionMovesWhateverTheAnchorsAndStopsWithItsWidget) {
    // The manager is one shared instance, so tweens left by another test would otherwise run along
    // with these.
    host::TweenManager::ResetForTests();
    host::ManualClock clock;
    host::Engine engine(clock);
    host::GameObject& parent = host::GameObject::Create("Group");
    parent.AddComponent<host::RectTransform>().SetSizeDelta({600, 180});
    struct Case {
        glm::vec2 anchor;
    } cases[] = {{{1, 1}}, {{0, 0}}, {{0.5f, 0.5f}}};
    for (const Case& c : cases) {
        host::GameObject& button = host::GameObject::Create("Btn", &parent);
        auto& rect = button.AddComponent<host::RectTransform>();
        rect.SetAnchorMin(c.anchor);
        rect.SetAnchorMax(c.anchor);
        rect.SetAnchoredPosition({0, 0});
        auto move = host::Tweens::AnchorPos(rect, {-145, -33}, 1);
        // Linear easing makes half the time mean half the way, which the first check relies on.
        move->SetEase(host::Ease::Linear);
        host::TweenManager::Instance().Start(move);
        host::TweenManager::Instance().Update(0.5f, 0.5f);
        // After 0.5 of 1 second the widget is halfway from {0, 0}: -145 and -33 halve to -72.5 and
        // -16.5, whichever anchor is in use.
        EXPECT_NEAR(glm::distance(rect.AnchoredPosition(), glm::vec2(-72.5f, -16.5f)), 0, 1e-3f)
            << c.anchor.x;
        host::TweenManager::Instance().Update(0.5f, 0.5f);
        EXPECT_NEAR(glm::distance(rect.AnchoredPosition(), glm::vec2(-145, -33)), 0, 1e-3f) << c.anchor.x;
        EXPECT_TRUE(move->IsComplete());

        // Lasts ten seconds, so the one-second update below cannot complete it; only the loss of
        // its widget can end it.
        auto endless = host::Tweens::AnchorPos(rect, {999, 999}, 10);
        host::TweenManager::Instance().Start(endless);
        host::Engine::DestroyImmediate(button);
        host::TweenManager::Instance().Update(1, 1);
        EXPECT_TRUE(endless->IsKilled()) << c.anchor.x;
    }
}

}  // namespace
