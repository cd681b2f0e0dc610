#include "world/TweenEffectController.h"

#include <charconv>

#include <glm/geometric.hpp>

#include "core/records/MainUIAddtionType.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "world/WorldSources.h"

namespace {

TweenEffectController* gInstance = nullptr;

// Where the icons head before the main screen has placed its bag button.
const glm::vec3 kDefaultBagPosition(457.7f, 135.2f, 0);
const glm::vec3 kIconStart(100, 0, 0);

// The decimal a float delay was written as (0.2f is 0.2000000030 as a double, which would miss the
// frame that reaches 0.2 s).
double DecimalSeconds(float seconds) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, seconds);
    double value = seconds;
    std::from_chars(text, written.ptr, value);
    return value;
}

}  // namespace

TweenEffectController* TweenEffectController::instance() { return gInstance; }

TweenEffectController& TweenEffectController::CreateKept() {
    if (gInstance) return *gInstance;
    host::Engine& engine = host::Engine::Require();
    host::GameObject& object = host::GameObject::Create("TweenEffectController");
    engine.Scenes().DontDestroyOnLoad(object);
    return object.AddComponent<TweenEffectController>();
}

void TweenEffectController::Awake() { gInstance = this; }

void TweenEffectController::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

host::Task TweenEffectController::DelayToInvokeDo(std::function<void()> action, float delaySeconds) {
    co_await host::WaitForSeconds{DecimalSeconds(delaySeconds)};
    if (action) action();
}

bool TweenEffectController::Delay(std::function<void()> action, float delaySeconds) {
    TweenEffectController* controller = instance();
    if (!controller || !controller->IsActiveAndEnabled()) return false;
    controller->StartCoroutine(DelayToInvokeDo(std::move(action), delaySeconds));
    return true;
}

void TweenEffectController::addFlyIconList(std::int32_t itemId) {
    if (!MainUIAddtionType::isShow) return;
    flyIconList_.push_back(itemId);
    if (!isPlayFlyIcon) queueFlyIcon();
}

void TweenEffectController::queueFlyIcon() {
    if (flyIconList_.empty()) {
        isPlayFlyIcon = false;
        return;
    }
    isPlayFlyIcon = true;
    const std::int32_t itemId = flyIconList_.front();
    flyIconList_.pop_front();
    playIconFlyEffect(itemId);
    host::Handle<TweenEffectController> self(this);
    StartCoroutine(DelayToInvokeDo(
        [self] {
            if (self) self->queueFlyIcon();
        },
        kIconInterval));
}

void TweenEffectController::playIconFlyEffect(std::int32_t itemId) {
    const WorldSources& sources = WorldSources::Instance();
    if (!sources.createItemCell) return;
    host::GameObject* made = sources.createItemCell(itemId);
    if (!made) return;
    host::Handle<host::GameObject> cell(made);
    host::Transform& transform = made->GetTransform();
    transform.SetLocalScale(glm::vec3(0.8f));
    transform.SetLocalPosition(kIconStart);
    const auto fade = sources.fadeItemCell;
    if (fade) {
        fade(*made, 0.1f, 0);
        fade(*made, 1, 0.3f);
    }
    glm::vec3 target = MainUIAddtionType::btnBackPackPos;
    if (target == glm::vec3(0, 0, 0)) target = kDefaultBagPosition;
    const glm::vec3 control = (kIconStart + target) * 0.5f - glm::vec3(0, 30, 0);

    StartCoroutine(DelayToInvokeDo(
        [cell, control, target] {
            if (!cell) return;
            host::TweenManager::Instance().Start(host::Tweens::PathMove(cell->GetTransform(), {control, target}, 0.5f));
        },
        0.3f));
    StartCoroutine(DelayToInvokeDo(
        [cell, fade] {
            if (!cell) return;
            host::TweenManager::Instance().Start(host::Tweens::Scale(cell->GetTransform(), glm::vec3(0.5f), 0.3f));
            if (fade) fade(*cell, 0, 0.3f);
        },
        0.8f));
    StartCoroutine(DelayToInvokeDo(
        [cell] {
            if (cell) host::Engine::Destroy(*cell);
        },
        1.1f));
}
