#include "host/tween/ScalePulse.h"

#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"

namespace host {

void ScalePulse::Start(Transform& target, const glm::vec3& from, const glm::vec3& to, float seconds) {
    Stop();
    target.SetLocalScale(from);
    std::shared_ptr<Tween> pulse = Tweens::Scale(target, to, seconds);
    pulse->SetLoops(-1, LoopType::Yoyo);
    tween_ = TweenManager::Instance().Start(std::move(pulse));
}

void ScalePulse::Pause() { tween_.Pause(); }

void ScalePulse::Play() { tween_.Play(); }

void ScalePulse::Rewind() {
    // A restart puts the first start value back; holding it there is the rewind.
    tween_.Restart();
    tween_.Pause();
}

void ScalePulse::Stop() {
    tween_.Kill();
    tween_ = TweenHandle{};
}

}  // namespace host
