/*
 * Plays queued announcements one after another. A coroutine looks at the queue once a second;
 * showNext takes the front text, holds it at full opacity and fades it out. isInAnim keeps the two
 * apart: showNext sets it and the last callback of the sequence clears it, so checks in between
 * leave the queue alone.
 */
#include "features/chat/broadcast/SystemBroadcastView.h"

#include <memory>

#include "features/chat/TextPic.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "ui/screen/UIManager.h"
#include "util/string/StringUtil.h"

namespace {

host::Task CheckEvery(host::Handle<SystemBroadcastView> view,
                      std::function<void(SystemBroadcastView&)> check) {
    // The handle is tested again after each wait, so the loop ends by itself once the view is
    // gone. The first check runs before the first wait.
    while (view) {
        check(*view);
        co_await host::WaitForSeconds{SystemBroadcastView::kCheckSeconds};
    }
}

}  // namespace

TextPic* SystemBroadcastView::txtContent() const {
    return text ? &text->GetGameObject().GetOrAddComponent<TextPic>() : nullptr;
}

void SystemBroadcastView::addContent(const std::string& content) {
    queContent.push_back(StringUtil::replaceQualityColor0(content));
}

void SystemBroadcastView::Start() {
    DeclareWidgets();
    StartCoroutine(CheckEvery(host::Handle<SystemBroadcastView>(this),
                              [](SystemBroadcastView& view) { view.checkQueue(); }));
}

void SystemBroadcastView::checkQueue() {
    // A text waits for the first check after the running one ends. One shown at second 0 ends at
    // about 5.5, so the next appears at about second 6.
    if (queContent.empty() || isInAnim) return;
    showNext();
}

void SystemBroadcastView::showNext() {
    DeclareWidgets();
    isInAnim = true;
    // Must be a copy, since pop_front destroys the element.
    const std::string shown = queContent.front();
    queContent.pop_front();
    if (TextPic* rich = txtContent()) {
        rich->SetText(shown);
        host::UserLines::Say("broadcast: " + rich->text());
    }
    // The previous fade left the group at 0, so a following text would be invisible without this.
    if (bg) bg->alpha = 1.0f;
    host::Handle<SystemBroadcastView> self(this);
    host::Handle<host::CanvasGroup> group(bg);
    auto sequence = std::make_shared<host::Sequence>();
    sequence->AppendInterval(kShowSeconds);
    // Both functions go through a handle, because the group can be destroyed while the sequence
    // still runs.
    sequence->Append(host::Tweens::Fade([group] { return group ? group->alpha : 0.0f; },
                                        [group](float value) {
                                            if (group) group->alpha = value;
                                        },
                                        0.0f, kFadeSeconds, host::Handle<host::Object>(this)));
    sequence->AppendCallback([self] {
        if (!self) return;
        self->isInAnim = false;
        // Hides only when nothing is left. A text queued during the show or the fade keeps the
        // screen open, faded out, until the next check shows it.
        if (self->queContent.empty()) UIManager::HideUI(self->uiAssetName(), true, false);
    });
    // Ties the sequence to the life of the view.
    sequence->SetLink([self] { return static_cast<bool>(self); });
    fade_ = host::TweenManager::Instance().Start(std::move(sequence));
}
