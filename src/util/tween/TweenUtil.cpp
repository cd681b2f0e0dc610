/*
 * Wraps the host's tween factories: each function builds one tween for the given transform, sets
 * the ease if it takes one, and passes it to Start, which attaches the callback and hands the
 * tween to the manager.
 */
#include "util/tween/TweenUtil.h"

#include <memory>
#include <utility>

#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"

namespace TweenUtil {
namespace {

void Start(const std::shared_ptr<host::Tween>& tween, Callback onComplete) {
    // An empty callback is not attached, so the tween never gets an empty function to call.
    if (onComplete) tween->OnComplete(std::move(onComplete));
    host::TweenManager::Instance().Start(tween);
}

}  // namespace

void moveTo(host::Transform& transform, const glm::vec3& position, float seconds, host::Ease ease,
            Callback onComplete) {
    auto tween = host::Tweens::Move(transform, position, seconds);
    // The ease is set before Start, so the manager receives a fully configured tween.
    tween->SetEase(ease);
    Start(tween, std::move(onComplete));
}

void movePath(host::Transform& transform, std::vector<glm::vec3> points, float seconds, PathType,
              host::Ease ease, Callback onComplete, float lookAhead) {
    auto tween = host::Tweens::PathMove(transform, std::move(points), seconds, lookAhead);
    tween->SetEase(ease);
    Start(tween, std::move(onComplete));
}

void rotateTo(host::Transform& transform, const glm::vec3& eulerAngles, float seconds, Callback onComplete) {
    // No ease is set here or in scaleTo; the tween keeps the one its factory gave it.
    Start(host::Tweens::Rotate(transform, eulerAngles, seconds), std::move(onComplete));
}

void lookTo(host::Transform& transform, const glm::vec3& point, float seconds, host::Ease ease,
            Callback onComplete) {
    auto tween = host::Tweens::LookAt(transform, point, seconds);
    tween->SetEase(ease);
    Start(tween, std::move(onComplete));
}

void scaleTo(host::Transform& transform, const glm::vec3& scale, float seconds, Callback onComplete) {
    Start(host::Tweens::Scale(transform, scale, seconds), std::move(onComplete));
}

}  // namespace TweenUtil
