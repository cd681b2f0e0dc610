/*
 * Shows the cutscene's spoken lines and brings in its curtains. A line stays until its timer
 * completes, a click clears it or the view is disabled, and in each case the text and the timer go
 * together. The public methods declare the widgets first and do nothing when the ones they need
 * are missing.
 */
#include "camera/story/StoryView.h"

#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "util/timer/Timer.h"
#include "util/timer/TimerController.h"

void StoryView::showStoryTalk(const std::string& content, float time) {
    DeclareWidgets();
    if (!txtTalk) return;
    txtTalk->text = content;
    host::UserLines::Say("cutscene line: " + content);
    stopTimer();
    timer = TimerController::getInstance().createTimer(time, 1);
    // The listener holds the timer weakly, so the timer does not keep itself alive through its own
    // listener.
    std::weak_ptr<Timer> mine = timer;
    // The view may be gone when the time is up, so the listener looks it up through a handle.
    host::Handle<StoryView> self(this);
    timer->addTimerCompleteEventListener([self, mine](Timer&) {
        StoryView* view = self.Get();
        // Only the line's own timer clears it; a replaced line's timer is gone.
        if (!view || view->timer != mine.lock()) return;
        if (view->txtTalk) view->txtTalk->text.clear();
        view->timer.reset();
    });
    timer->start();
}

void StoryView::BtnOnClick() {
    DeclareWidgets();
    if (!txtTalk || txtTalk->text.empty()) return;
    // Without this the cleared line's timer would run on for nothing.
    stopTimer();
    txtTalk->text.clear();
}

void StoryView::stopTimer() {
    if (!timer) return;
    TimerController::getInstance().deleteTimer(timer);
    timer.reset();
}

void StoryView::OnDisable() {
    if (txtTalk) txtTalk->text.clear();
    stopTimer();
}

void StoryView::startEffect() {
    DeclareWidgets();
    if (!blackCurtainUp || !blackCurtainDown) return;
    host::GameObject& up = blackCurtainUp->GetGameObject();
    host::GameObject& down = blackCurtainDown->GetGameObject();
    // At a height of 1700 or more the curtains appear in place, with no slide.
    if (host::Screen::height() >= kTallScreen) {
        up.SetActive(true);
        down.SetActive(true);
        return;
    }
    for (auto [curtain, offset] : {std::pair{&up, 100.0f}, std::pair{&down, -100.0f}}) {
        host::Transform& transform = curtain->GetTransform();
        // The laid-out place is the end of the slide: an upper curtain resting at y 500 starts at
        // 600 and a lower one at -500 starts at -600. The curtain is moved out before it is
        // activated, so it does not flash at its resting place.
        const glm::vec3 rest = transform.LocalPosition();
        transform.SetLocalPosition(rest + glm::vec3(0, offset, 0));
        curtain->SetActive(true);
        host::TweenManager::Instance().Start(host::Tweens::LocalMove(transform, rest, 1));
    }
}
