/*
 * Fills and fades one tip that reports a trait change. UpdateItem binds the declared widgets and
 * writes the data into them, ClipLength finds how long the fade clip on an object lasts, and
 * PlayFadeIn runs a fade of a given length. The running tween is kept in fade_, so a view has at
 * most one fade at a time.
 */
#include "features/temperament/xingge/tips/XingGeValueChangeView.h"

#include "base/sprite/SpriteLoader.h"
#include "camera/EffectController.h"
#include "features/temperament/xingge/tips/XingGeValueChangeData.h"
#include "host/anim/Animator.h"
#include "host/anim/LegacyAnimation.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"

namespace {

constexpr const char* kAtlas = "SpriteSheet/xingge";

}  // namespace

void XingGeValueChangeView::UpdateItem(const XingGeValueChangeData& data) {
    DeclareWidgets();
    // When the sprite cannot be loaded, the icon still gets a Sprite carrying the atlas and the
    // icon name.
    Icon->sprite = SpriteLoader::LoadSprite(kAtlas, data.icon).value_or(host::Sprite{kAtlas, data.icon});
    Value->text = data.text1;
    if (EffectController* player = EffectController::instance()) player->playEffect(Effect, false, 1);
}

void XingGeValueChangeView::PlayFadeIn(float seconds) {
    host::CanvasGroup& group = canvasGroup();
    group.alpha = 1;
    // An earlier fade must stop first, or two tweens would write the same alpha.
    fade_.Kill();
    // The lambdas hold a handle, not the reference, because the tween may outlive the canvas
    // group; both test it before use.
    host::Handle<host::CanvasGroup> faded(&group);
    fade_ = host::TweenManager::Instance().Start(
        host::Tweens::Fade([faded] { return faded ? faded->alpha : 0.0f; },
                           [faded](float value) {
                               if (faded) faded->alpha = value;
                           },
                           0, seconds, faded));
}

// Animator states are searched before legacy clips, inactive children included; a legacy clip
// counts only with a length above 0.
std::optional<float> XingGeValueChangeView::ClipLength(const host::GameObject& object) {
    for (const host::Animator* animator : object.GetComponentsInChildren<host::Animator>(true)) {
        const host::AnimatorController* controller = animator->RuntimeController();
        if (!controller) continue;
        for (const host::AnimatorController::State& state : controller->states)
            if (state.name == kFadeClip) return state.length;
    }
    for (const host::LegacyAnimation* animation : object.GetComponentsInChildren<host::LegacyAnimation>(true))
        if (animation->clip == kFadeClip && animation->length > 0) return animation->length;
    return std::nullopt;
}
