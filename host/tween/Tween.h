#pragma once

#include <functional>
#include <memory>

#include "host/tween/Ease.h"

namespace host {

enum class LoopType { Restart, Yoyo };

// One animation over time. A tween captures its start value the first time it starts and keeps
// it: a restart replays from that first start value towards the fixed end value.
//
// Tweens run on the scaled game clock unless SetUnscaled(true): an unscaled tween moves also
// while the time scale is 0. A tween linked to an owner stops (without its completion call) as
// soon as the owner reports it is gone.
class Tween {
public:
    explicit Tween(float duration);
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    // loops < 0 repeats for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaled(bool unscaled);
    Tween& SetDelay(float seconds);
    // false keeps the tween after it completes, so that it can be restarted.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnComplete(std::function<void()> callback);
    Tween& SetLink(std::function<bool()> ownerAlive);
    // The object the tween animates, when it animates one; TweenManager::KillTweensOf finds it by it.
    Tween& SetTarget(const void* target) {
        target_ = target;
        return *this;
    }
    const void* Target() const { return target_; }

    void Play();
    void Pause();
    // Rewinds to the first start value and plays again. A killed tween stays killed.
    void Restart();
    // Jumps to the end and completes (with its completion call).
    void Complete();
    // Stops for good, without the completion call.
    void Kill();

    bool IsPlaying() const { return playing_ && !killed_; }
    bool IsComplete() const { return complete_; }
    bool IsKilled() const { return killed_; }
    bool IsUnscaled() const { return unscaled_; }
    bool IsAutoKill() const { return autoKill_; }
    float Duration() const { return duration_; }
    // The length of every loop and the delay together; infinite loops count as one loop.
    float TotalDuration() const;
    float Elapsed() const { return elapsed_; }

    // One step of the clock this tween runs on.
    void Advance(float dt);

protected:
    // Captures the start values; called once, the first time the tween starts.
    virtual void OnStart() {}
    // Sets the target for the eased progress p (0 start, 1 end; may overshoot with Back eases).
    virtual void Apply(float p) = 0;
    // Moves to a position on the tween's own timeline (delay excluded).
    virtual void Goto(float position);
    void SetDuration(float duration) { duration_ = duration; }
    Ease GetEase() const { return ease_; }

    friend class Sequence;
    void Seek(float position);
    bool LinkAlive() const { return !link_ || link_(); }

private:
    void Finish();

    float duration_;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool autoKill_ = true;
    float delay_ = 0;
    float delayLeft_ = 0;
    float elapsed_ = 0;
    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    std::function<void()> onComplete_;
    std::function<bool()> link_;
    const void* target_ = nullptr;
};

// A checked reference to a running tween: reads as none once the tween is gone, and every call
// on a gone tween does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    Tween* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

    void Pause() const;
    void Play() const;
    void Restart() const;
    void Kill() const;
    void Complete() const;
    bool IsPlaying() const;

private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace host
