#pragma once

#include <memory>
#include <vector>

#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace host {

// Runs every started tween once per frame, each on its own clock (scaled or unscaled). Killed
// tweens and tweens that completed with auto-kill are dropped after the step.
//
// While an engine runs, Start makes sure a runner object kept across scene loads steps the
// manager every frame with the frame's scaled and unscaled deltas; without an engine, whoever owns
// the frame calls Update.
class TweenManager {
public:
    static TweenManager& Instance();
    // A fresh manager for tests: every running tween is dropped.
    static void ResetForTests();

    TweenHandle Start(std::shared_ptr<Tween> tween);
    void Update(float scaledDt, float unscaledDt);
    void KillAll();
    // Kills every started tween animating the object (Tween::Target), without their completions.
    void KillTweensOf(const void* target);

    size_t Count() const { return tweens_.size(); }

private:
    void EnsureRunner();

    std::vector<std::shared_ptr<Tween>> tweens_;
    Handle<Component> runner_;
    int stepping_ = 0;                             // steps under way (a call may step again)
    unsigned long long clears_ = 0;                // KillAll calls during a step
    std::vector<std::shared_ptr<Tween>> dropped_;  // what they cleared, until the step ends
    bool resting_ = false;                         // the last step found every tween at rest
    unsigned long long restingSince_ = 0;          // the tween changes counted then
};

}  // namespace host
