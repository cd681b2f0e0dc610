#include "host/tween/TweenManager.h"

#include <algorithm>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace host {

namespace {
std::unique_ptr<TweenManager>& Slot() {
    static std::unique_ptr<TweenManager> instance = std::make_unique<TweenManager>();
    return instance;
}
class TweenRunner final : public Component {
protected:
    void Update() override {
        const FrameTime& time = Engine::Require().Time();
        TweenManager::Instance().Update(static_cast<float>(time.deltaTime),
                                        static_cast<float>(time.unscaledDeltaTime));
    }
};

}  // namespace

void TweenManager::EnsureRunner() {
    Engine* engine = Engine::Current();
    if (!engine || runner_) return;
    GameObject& object = GameObject::Create("TweenRunner");
    engine->Scenes().DontDestroyOnLoad(object);
    runner_ = &object.AddComponent<TweenRunner>();
}

TweenManager& TweenManager::Instance() { return *Slot(); }

void TweenManager::ResetForTests() { Slot() = std::make_unique<TweenManager>(); }

TweenHandle TweenManager::Start(std::shared_ptr<Tween> tween) {
    if (!tween) return TweenHandle{};
    EnsureRunner();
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

void TweenManager::KillTweensOf(const void* target) {
    if (!target) return;
    for (const std::shared_ptr<Tween>& tween : tweens_)
        if (tween->Target() == target) tween->Kill();
}

void TweenManager::KillAll() {
    for (const std::shared_ptr<Tween>& tween : tweens_) tween->Kill();
    tweens_.clear();
}

}  // namespace host
