#pragma once

#include <memory>
#include <vector>

#include "host/tween/Tween.h"

namespace host {

// Runs every started tween once per frame, each on its own clock (scaled or unscaled). Killed
// tweens and tweens that completed with auto-kill are dropped after the step.
class TweenManager {
public:
    static TweenManager& Instance();
    // A fresh manager for tests: every running tween is dropped.
    static void ResetForTests();

    TweenHandle Start(std::shared_ptr<Tween> tween);
    void Update(float scaledDt, float unscaledDt);
    void KillAll();

    size_t Count() const { return tweens_.size(); }

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace host
