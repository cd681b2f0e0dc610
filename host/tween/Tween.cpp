/*
 * Runs a tween's clock and state. Advance uses up the delay, captures the start values once and
 * passes the elapsed time to Goto, which folds it into a loop and an eased progress for Apply.
 * Seek reaches Goto from a given position without touching the elapsed time or completing. Changes
 * that may end a manager's rest go through one counter shared by all tweens.
 */
#include "host/tween/Tween.h"

#include <cmath>

#include "host/tween/TweenChanges.h"

namespace host {

namespace {
// A running count and not a flag: a reader compares it with the value it saved, so nobody has to
// reset it.
unsigned long long changes = 0;
}  // namespace

unsigned long long TweenChanges() { return changes; }

void NoteTweenChange() { ++changes; }

Tween::Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds < 0 ? 0 : seconds;
    // Before the start this begins the wait anew in full; after it, the new delay counts from the
    // next Restart.
    if (!started_) delayLeft_ = delay_;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::SetLink(std::function<bool()> ownerAlive) {
    link_ = std::move(ownerAlive);
    return *this;
}

void Tween::Play() {
    if (killed_ || complete_ || playing_) return;
    playing_ = true;
    NoteTweenChange();
}

// Not counted as a change, since a pause cannot set a resting tween moving.
void Tween::Pause() { playing_ = false; }

void Tween::Restart() {
    if (killed_) return;
    NoteTweenChange();
    elapsed_ = 0;
    delayLeft_ = delay_;
    complete_ = false;
    playing_ = true;
    // Shows the first value at once, even if a delay follows. started_ stays set, so the start
    // values are not captured again.
    if (started_ && LinkAlive()) Goto(0);
}

void Tween::Complete() {
    if (killed_ || complete_) return;
    if (!LinkAlive()) {
        Kill();
        return;
    }
    if (!started_) {
        started_ = true;
        OnStart();
    }
    if (loops_ < 0) {
        Goto(duration_);
    } else {
        // elapsed_ leaves the delay out: delay 1 and three loops of 2 total 7, so it becomes 6.
        elapsed_ = TotalDuration() - delay_;
        Goto(elapsed_);
    }
    Finish();
}

void Tween::Kill() {
    if (!killed_) NoteTweenChange();
    killed_ = true;
    playing_ = false;
}

float Tween::TotalDuration() const {
    return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_);
}

void Tween::Advance(float dt) {
    if (killed_ || !playing_ || complete_) return;
    if (!LinkAlive()) {
        Kill();
        return;
    }
    if (dt < 0) dt = 0;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The overshoot goes to the animation: 0.1 left and a step of 0.25 leave 0.15 to play.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    if (!started_) {
        started_ = true;
        OnStart();
    }
    elapsed_ += dt;
    if (loops_ >= 0) {
        const float end = duration_ * static_cast<float>(loops_);
        if (elapsed_ >= end) {
            elapsed_ = end;
            Goto(end);
            Finish();
            return;
        }
    }
    Goto(elapsed_);
}

void Tween::Finish() {
    NoteTweenChange();
    complete_ = true;
    playing_ = false;
    // The completion call may restart the tween; auto-kill only a tween that stayed complete.
    if (onComplete_) {
        // Called through a copy, because the callback may set a new OnComplete and so destroy the
        // function being run.
        auto callback = onComplete_;
        callback();
    }
    if (complete_ && autoKill_) killed_ = true;
}

// Positions within the delay do nothing, not even capture the start values.
void Tween::Seek(float position) {
    position -= delay_;
    if (position < 0) return;
    if (!started_) {
        started_ = true;
        OnStart();
    }
    Goto(position);
}

void Tween::Goto(float position) {
    if (duration_ <= 0) {
        // With no length there is nothing to divide by, so the final value applies directly; an
        // even number of yoyo loops ends back at the start.
        const bool backwards = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
        Apply(Evaluate(ease_, backwards ? 0.0f : 1.0f));
        return;
    }
    if (position < 0) position = 0;
    long loop = static_cast<long>(std::floor(position / duration_));
    float inLoop = position - static_cast<float>(loop) * duration_;
    // Three loops of 2 at position 6 give loop 3, which would wrap to a fourth start; this holds
    // the end of loop 2 instead.
    if (loops_ >= 0 && loop >= loops_) {
        loop = loops_ - 1;
        inLoop = duration_;
    }
    float t = inLoop / duration_;
    // Mirrored before easing, so the way back retraces the same curve: 0.25 into an odd loop
    // becomes 0.75.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    Apply(Evaluate(ease_, t));
}

// The lock is released on return, so the pointer does not keep the tween alive; use it at once and
// do not store it.
Tween* TweenHandle::Get() const {
    std::shared_ptr<Tween> tween = tween_.lock();
    if (!tween || tween->IsKilled()) return nullptr;
    return tween.get();
}

void TweenHandle::Pause() const {
    if (Tween* t = Get()) t->Pause();
}

void TweenHandle::Play() const {
    if (Tween* t = Get()) t->Play();
}

void TweenHandle::Restart() const {
    if (Tween* t = Get()) t->Restart();
}

void TweenHandle::Kill() const {
    if (Tween* t = Get()) t->Kill();
}

void TweenHandle::Complete() const {
    if (Tween* t = Get()) t->Complete();
}

bool TweenHandle::IsPlaying() const {
    Tween* t = Get();
    return t && t->IsPlaying();
}

}  // namespace host
