#include "host/tween/TweenManager.h"

#include <algorithm>

namespace host {

namespace {
std::unique_ptr<TweenManager>& Slot() {
    static std::unique_ptr<TweenManager> instance = std::make_unique<TweenManager>();
    return instance;
}
}  // namespace

TweenManager& TweenManager::Instance() { return *Slot(); }

void TweenManager::ResetForTests() { Slot() = std::make_unique<TweenManager>(); }

TweenHandle TweenManager::Start(std::shared_ptr<Tween> tween) {
    if (!tween) return TweenHandle{};
    TweenHandle handle{tween};
    tweens_.push_back(std::move(tween));
    return handle;
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    // A completion call may start new tweens; they join after this step.
    std::vector<std::shared_ptr<Tween>> running = tweens_;
    for (const std::shared_ptr<Tween>& tween : running)
        tween->Advance(tween->IsUnscaled() ? unscaledDt : scaledDt);
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->IsKilled(); });
}

void TweenManager::KillAll() {
    for (const std::shared_ptr<Tween>& tween : tweens_) tween->Kill();
    tweens_.clear();
}

}  // namespace host
