/*
 * Moves the mask around the chapter words through FadeMask, whose completion callback starts the
 * next step. Enabling the view clears the mask and then lets the child load its effect; the child
 * later calls FadeOut, which darkens, clears again and closes. The callbacks hold handles, so the
 * chain stops if the view is destroyed midway.
 */
#include "features/quests/windows/ChapterForecastView_2.h"

#include <algorithm>
#include <utility>

#include "features/quests/windows/ChapterForecastView_3.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/GraphicTweens.h"
#include "ui/screen/UIManager.h"

void ChapterForecastView_2::Awake() {
    BaseUIView::Awake();
    if (!child) child = GetGameObject().GetComponentInChildren<ChapterForecastView_3>(true);
    // The link is needed in both directions: this view starts the child's LoadEffect, and the
    // child calls FadeOut through parent.
    if (ChapterForecastView_3* inner = child.Get()) inner->parent = this;
}

void ChapterForecastView_2::OnEnable() {
    host::Image* mask = Sprite_Mask.Get();
    if (!mask) return;
    // Gives a full mask from any starting alpha of 0 or more: 0.3 becomes 1.3 and is cut to 1.
    mask->color.a = std::min(1.0f, mask->color.a + 1);
    FadeMask(0, Wait_1, [self = host::Handle<ChapterForecastView_2>(this)] {
        ChapterForecastView_2* view = self.Get();
        if (ChapterForecastView_3* inner = view ? view->child.Get() : nullptr) inner->LoadEffect();
    });
}

void ChapterForecastView_2::FadeMask(float to, float seconds, std::function<void()> then) {
    host::Image* mask = Sprite_Mask.Get();
    if (!mask) return;
    // The current colour is the target except for its alpha, so the fade does not tint the mask.
    glm::vec4 target = mask->color;
    target.a = to;
    auto tween = host::Tweens::Color(*mask, target, seconds);
    tween->OnComplete(std::move(then));
    host::TweenManager::Instance().Start(tween);
}

void ChapterForecastView_2::FadeOut() {
    const host::Handle<ChapterForecastView_2> self(this);
    FadeMask(1, Wait_2, [self] {
        ChapterForecastView_2* view = self.Get();
        if (!view) return;
        // The sprite is switched off while the mask is opaque, so it is not seen to vanish.
        if (ChapterForecastView_3* inner = view->child.Get())
            if (host::GameObject* sprite = inner->GetGameObject().FindChild(kHiddenSprite))
                sprite->SetActive(false);
        view->FadeMask(0, view->Wait_3, [self] {
            if (ChapterForecastView_2* outer = self.Get()) outer->CloseUI();
        });
    });
}

void ChapterForecastView_2::CloseUI() {
    // No screen loads this view by name: a host that placed it some other way gets it destroyed.
    if (UIManager::GetUI(uiAssetName()) == this) {
        UIManager::HideUI(uiAssetName(), true, true);
    } else {
        host::Engine::Destroy(GetGameObject());
    }
}
