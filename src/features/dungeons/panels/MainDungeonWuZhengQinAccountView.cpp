/*
 * Plays the entrance of the pass-layer result. Start reads each part's resting place or size,
 * moves the part away from it and starts tweens that bring it back. Begin links each tween to the
 * view, so none is tied to a view that has gone.
 */
#include "features/dungeons/panels/MainDungeonWuZhengQinAccountView.h"

#include <memory>

#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"

namespace {

// The slide is a distance in local units; the other three are seconds.
constexpr float kSlide = 100;
constexpr float kStep = 0.5f;
constexpr float kTitleDelay = 0.1f;
constexpr float kTitleFade = 1;

host::TweenHandle Begin(std::shared_ptr<host::Tween> tween, host::Handle<host::Object> owner,
                        float delay = 0) {
    if (delay > 0) tween->SetDelay(delay);
    tween->SetLink([owner] { return bool(owner); });
    return host::TweenManager::Instance().Start(tween);
}

// Fades from the group's alpha at the time to 1. The handle guards both callbacks should the group
// go first.
std::shared_ptr<host::Tween> FadeIn(host::CanvasGroup& group, float seconds) {
    const host::Handle<host::CanvasGroup> held(&group);
    return host::Tweens::Fade([held] { return held ? held->alpha : 1.0f; },
                              [held](float a) {
                                  if (held) held->alpha = a;
                              },
                              1, seconds, host::Handle<host::Object>(&group));
}

}  // namespace

void MainDungeonWuZhengQinAccountView::Start() {
    DeclareWidgets();
    const host::Handle<host::Object> self(this);
    host::Transform& bg0 = tran_BG_0->GetGameObject().GetTransform();
    // Read before the shift, because this is where the slide must end: a part resting at x 20
    // starts at -80.
    const glm::vec3 at0 = bg0.LocalPosition();
    bg0.SetLocalPosition(at0 - glm::vec3(kSlide, 0, 0));
    Begin(host::Tweens::LocalMove(bg0, at0, kStep), self);
    Begin(FadeIn(*tran_BG_0, kStep), self);

    tran_BG_1->alpha = 1;
    host::Transform& bg1 = tran_BG_1->GetGameObject().GetTransform();
    const glm::vec3 at1 = bg1.LocalPosition();
    bg1.SetLocalPosition(at1 - glm::vec3(kSlide, 0, 0));
    Begin(host::Tweens::LocalMove(bg1, at1, kStep), self);
    // Turns from the rotation the asset gives it to none.
    Begin(host::Tweens::Rotate(bg1, glm::vec3(0), kStep), self);

    host::Transform& title = tran_BG_2->GetGameObject().GetTransform();
    // Kept before the title is enlarged, so it shrinks from 4 back to its own scale and not to a
    // fixed 1.
    const glm::vec3 scale = title.LocalScale();
    title.SetLocalScale(glm::vec3(4, 4, 1));
    Begin(FadeIn(*tran_BG_2, kTitleFade), self, kTitleDelay);
    Begin(host::Tweens::Scale(title, scale, kStep), self, kTitleDelay);
}
