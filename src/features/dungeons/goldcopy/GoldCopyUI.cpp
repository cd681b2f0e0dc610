/*
 * Plays the floor roll as a chain of named repeating calls. `StartAnimation` starts the fast
 * phase, `FastStep` replaces it with the slow one, and `SlowStep` restarts itself at longer
 * intervals until `Settle` brings in the final text, fades the group and notifies the facade. Both
 * phases slide copies through `PickAndSlide` and share `curIndex`, `curRound` and `time`, so each
 * change of phase resets them before it schedules the next call.
 */
#include "features/dungeons/goldcopy/GoldCopyUI.h"

#include <glm/glm.hpp>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/dungeons/ChallengeText.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/TextCopy.h"
#include "util/timer/EasyTimer.h"

namespace {

using N = NotificationConstant;

constexpr const char* kFastPhase = "FastAnimation";
constexpr const char* kSlowPhase = "SlowAnimation";
// The fast phase runs four rounds; the slow one two rounds per interval, its interval growing by
// 0.03 s from 0.13 s until it reaches 0.2 s.
constexpr std::int32_t kFastRounds = 3;
constexpr std::int32_t kSlowRounds = 1;
constexpr float kSlowStart = 0.13f;
constexpr float kSlowGrowth = 0.03f;
constexpr float kSlowEnd = 0.2f;
constexpr float kSlide = 0.3f;
constexpr float kHoldSettled = 3;
constexpr float kFadeOut = 1;

std::string FloorText(std::int32_t floor) {
    return challenge_text::Fill("GoldCopy_dc", std::to_string(floor));
}

}  // namespace

// A named call: the first after its delay, then one per interval. The flag stops a timer whose
// call was cancelled (or replaced) while it was firing.
struct GoldCopyUI::Invocation {
    std::shared_ptr<EasyTimer> timer;
    bool cancelled = false;
};

void GoldCopyUI::InvokeRepeating(const std::string& name, float delay, float interval,
                                 std::function<void()> step) {
    // One name has one running call: starting it again replaces the earlier one, which is how the
    // slow phase changes its interval.
    CancelInvoke(name);
    auto invocation = std::make_shared<Invocation>();
    invocations_[name] = invocation;
    const host::Handle<host::Component> owner(this);
    // The map keeps the lasting reference. A strong one in the callbacks would close a ring from
    // the invocation through its timer back to itself.
    std::weak_ptr<Invocation> weak = invocation;
    auto repeat = [weak, interval, step, owner] {
        const auto alive = weak.lock();
        if (!alive || alive->cancelled) return;
        // Takes the place of the delay timer, so `CancelInvoke` reaches the timer that is running
        // now. The next call comes one interval after the first.
        alive->timer = EasyTimer::Start(
            interval,
            [weak, step] {
                if (const auto running = weak.lock(); running && !running->cancelled) step();
            },
            {}, true, false, owner);
    };
    if (delay <= 0) {
        // The step may cancel or replace this very name. `repeat` then sees the flag on the old
        // invocation and starts no second timer beside the new one.
        step();
        repeat();
        return;
    }
    invocation->timer = EasyTimer::Start(
        delay,
        [weak, step, repeat] {
            // The locked pointer keeps the invocation alive through the step, even if the step
            // removes it from the map.
            if (const auto running = weak.lock(); running && !running->cancelled) {
                step();
                repeat();
            }
        },
        {}, false, false, owner);
}

void GoldCopyUI::CancelInvoke(const std::string& name) {
    const auto found = invocations_.find(name);
    if (found == invocations_.end()) return;
    found->second->cancelled = true;
    if (found->second->timer) EasyTimer::Cancel(found->second->timer);
    invocations_.erase(found);
}

bool GoldCopyUI::IsInvoking(const std::string& name) const { return invocations_.contains(name); }

void GoldCopyUI::SlideCopy(const host::Text* text, float y, float seconds) {
    if (!text) return;
    host::Text& copy = host::CopyText(*text);
    host::Transform& transform = copy.GetTransform();
    // Starts from the copy's own position, so only y changes.
    glm::vec3 to = transform.LocalPosition();
    to.y = y;
    host::TweenManager::Instance().Start(host::Tweens::LocalMove(transform, to, seconds));
}

void GoldCopyUI::StartAnimation(std::int32_t index, std::int32_t nextFloor, bool isEnd) {
    curIndex = index;
    curRound = 0;
    time = 0.1f;
    isEndAnimation = isEnd;
    // Prepared now for `Settle`, which slides a copy of this text in unless the roll ends the
    // dungeon.
    if (txt_animation4) txt_animation4->text = FloorText(nextFloor);
    InvokeRepeating(kFastPhase, time, time, [this] { FastStep(); });
}

void GoldCopyUI::FastStep() {
    // The limit is compared with >, so four rounds pass. Starting at index 2, the first round is
    // one slide and the others three: 1 + 3 x 3 = 10 slides, and the eleventh call changes phase.
    if (curRound > kFastRounds) {
        CancelInvoke(kFastPhase);
        time = kSlowStart;
        curIndex = 0;
        curRound = 0;
        InvokeRepeating(kSlowPhase, 0, time, [this] { SlowStep(); });
        return;
    }
    PickAndSlide();
}

void GoldCopyUI::SlowStep() {
    // Compared in single precision, as the interval grows, so that 0.13 + 3 x 0.03 ends it.
    if (time >= kSlowEnd) {
        CancelInvoke(kSlowPhase);
        Settle();
        return;
    }
    if (curRound > kSlowRounds) {
        curRound = 0;
        time += kSlowGrowth;
        // The delay of 0 calls `SlowStep` again at once, so no beat is lost. Six slides each run
        // at 0.13, 0.16 and 0.19 s; at 0.22 s this nested call settles the roll.
        InvokeRepeating(kSlowPhase, 0, time, [this] { SlowStep(); });
        return;
    }
    PickAndSlide();
}

// Goes round the third, first and second text, and counts a round at the third. The index must be
// 0 to 2: another value picks no text and never completes a round.
void GoldCopyUI::PickAndSlide() {
    const host::Text* picked = nullptr;
    if (curIndex == 2) {
        picked = txt_animation3;
        curIndex = 0;
        ++curRound;
    } else if (curIndex == 1) {
        picked = txt_animation2;
        curIndex = 2;
    } else if (curIndex == 0) {
        picked = txt_animation1;
        curIndex = 1;
    }
    SlideCopy(picked, kSlideOutY, kSlide);
}

void GoldCopyUI::Settle() {
    SlideCopy(isEndAnimation ? txt_animation2 : txt_animation4, kRestY, kSlide);
    if (!cg_curAnimation) return;
    // The timer and the fade outlive this call, so they hold a handle and stop quietly once the
    // group is gone.
    const host::Handle<host::CanvasGroup> group(cg_curAnimation);
    const bool end = isEndAnimation;
    settleTimer_ = EasyTimer::Start(
        kHoldSettled,
        [group, end] {
            if (!group) return;
            auto fade = host::Tweens::Fade([group] { return group ? group->alpha : 0.0f; },
                                           [group](float alpha) {
                                               if (group) group->alpha = alpha;
                                           },
                                           0, kFadeOut, host::Handle<host::Object>(group.Get()));
            // Notifies after the fade, about 3 + 1 = 4 s after settling: a won dungeon goes on to
            // its result, any other roll closes the screen.
            fade->OnComplete([end] {
                NotifyFacade(end ? N::ACTIVITY_GOLDCOPY_SHOW_PASS_UI : N::ACTIVITY_GOLDCOPY_CLOSE_UI);
            });
            host::TweenManager::Instance().Start(fade);
        },
        {}, false, false, host::Handle<host::Component>(this));
}
