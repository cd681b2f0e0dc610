#include "host/tween/TweenManager.h"

#include <algorithm>
#include <iterator>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenChanges.h"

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
    NoteTweenChange();
    return handle;
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    // Screens keep finished and paused tweens at hand to restart them: while every tween rests
    // and none was played, restarted, completed or killed since, a step would move nothing.
    if (resting_ && TweenChanges() == restingSince_) return;
    const unsigned long long changesBefore = TweenChanges();
    // A completion call may start new tweens; they join after this step. The step goes by index
    // over the tweens there were rather than over a copy of the list, which cost two reference
    // count changes a tween every frame. Nothing leaves the list before the outermost step ends:
    // a kill only marks, and KillAll parks what it drops, so a tween whose call runs stays alive.
    struct Stepping {
        TweenManager& manager;
        explicit Stepping(TweenManager& m) : manager(m) { ++manager.stepping_; }
        ~Stepping() {
            if (--manager.stepping_ == 0) manager.dropped_.clear();
        }
    } stepping(*this);
    const std::size_t count = tweens_.size();
    const unsigned long long clears = clears_;
    bool moving = false;
    for (std::size_t i = 0; i < count && clears == clears_; ++i) {
        Tween& tween = *tweens_[i];
        // A paused, finished or killed tween would not move; a page keeps several such at hand.
        if (!tween.IsPlaying() || tween.IsComplete()) continue;
        tween.Advance(tween.IsUnscaled() ? unscaledDt : scaledDt);
        moving = moving || (tween.IsPlaying() && !tween.IsComplete());
    }
    if (stepping_ != 1) return;
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->IsKilled(); });
    // Tweens started or changed by a completion call during the step are looked at next frame.
    resting_ = !moving && clears == clears_ && TweenChanges() == changesBefore;
    restingSince_ = changesBefore;
}

void TweenManager::KillTweensOf(const void* target) {
    if (!target) return;
    for (const std::shared_ptr<Tween>& tween : tweens_)
        if (tween->Target() == target) tween->Kill();
}

void TweenManager::KillAll() {
    for (const std::shared_ptr<Tween>& tween : tweens_) tween->Kill();
    NoteTweenChange();
    if (stepping_ > 0) {
        ++clears_;
        std::move(tweens_.begin(), tweens_.end(), std::back_inserter(dropped_));
    }
    tweens_.clear();
}

}  // namespace host
