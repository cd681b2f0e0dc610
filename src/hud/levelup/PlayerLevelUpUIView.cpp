/*
 * Animates the level-up popup and writes its number. Showing fades the canvas group from 0 to 1
 * over 0.5 s; hideAnim waits 2 s, fades to 0 over another 0.5 s and then calls back. The tweens
 * reach the view through handles and do nothing to it once it is gone.
 */
#include "hud/levelup/PlayerLevelUpUIView.h"

#include <charconv>

#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"

namespace {

std::shared_ptr<host::Tween> FadeTo(PlayerLevelUpUIView& view, float alpha, float seconds) {
    host::Handle<PlayerLevelUpUIView> owner{&view};
    return host::Tweens::Fade([owner] { return owner ? owner->canvasGroup().alpha : 0.0f; },
                              [owner](float value) {
                                  if (owner) owner->canvasGroup().alpha = value;
                              },
                              alpha, seconds, owner);
}

}  // namespace

void PlayerLevelUpUIView::DeclareWidgets() { levelText = &DeclareWidget<host::Text>("LevelText"); }

void PlayerLevelUpUIView::PlayUIShowAni() {
    canvasGroup().alpha = 0;
    // Without this, a second show within 0.5 s would leave two fades writing the same alpha.
    showFade_.Kill();
    showFade_ = host::TweenManager::Instance().Start(FadeTo(*this, 1, kFadeSeconds));
}

// A readable number never goes down: a text of 12 stays for level 11 and is rewritten for 12 or
// 13.
void PlayerLevelUpUIView::setLevel(int level) {
    host::Text* text = levelText.Get();
    if (!text) return;
    int shown = 0;
    const std::string& now = text->text;
    const auto [end, error] = std::from_chars(now.data(), now.data() + now.size(), shown);
    // from_chars stops at the first character that is no digit, so the end test is what makes
    // "12a" unreadable instead of 12.
    const bool readable = error == std::errc{} && end == now.data() + now.size();
    // A text that does not read as a number is replaced, as the empty one is.
    if (now.empty() || !readable || level >= shown)
        text->SetMarkup(host::Markup::Own(KitLite::GetLevelStringWithColor(level, "")));
}

void PlayerLevelUpUIView::hideAnim(delagateVoid animFinish) {
    host::Handle<PlayerLevelUpUIView> owner{this};
    auto sequence = std::make_shared<host::Sequence>();
    sequence->AppendInterval(kHideDelay);
    sequence->Append(FadeTo(*this, 0, kFadeSeconds));
    sequence->AppendCallback([owner, animFinish] {
        if (owner && animFinish) animFinish();
    });
    sequence->SetLink([owner] { return static_cast<bool>(owner); });
    host::TweenManager::Instance().Start(sequence);
}
