/*
 * Runs delayed actions as coroutines on one kept object and builds its timed effects from them:
 * item icons flying to the bag, floating numbers and buff floats. An effect starts its tweens and
 * schedules its fade and its end as separate delays, so the stages fit together by their times
 * alone; changing one duration means checking the others. Displays can die while a delay runs, so
 * the callbacks hold handles and test them when they fire. The icon queue feeds itself, with
 * isPlayFlyIcon telling whether its chain is under way.
 */
#include "world/effects/TweenEffectController.h"

#include <charconv>
#include <vector>

#include <glm/geometric.hpp>

#include "base/random/RandomUtil.h"
#include "core/records/MainUIAddtionType.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "util/math/MapUtil.h"
#include "world/WorldSeams.h"
#include "world/headbar/BuffMgr.h"
#include "world/headbar/HurtNumberMgr.h"

namespace {

// Set in Awake and cleared in OnDestroy; CreateKept relies on it to find an existing controller.
TweenEffectController* gInstance = nullptr;

// Where the icons head before the main screen has placed its bag button.
const glm::vec3 kDefaultBagPosition(457.7f, 135.2f, 0);
const glm::vec3 kIconStart(100, 0, 0);

// The decimal a float delay was written as (0.2f is 0.2000000030 as a double, which would miss the
// frame that reaches 0.2 s).
double DecimalSeconds(float seconds) {
    char text[32];
    // to_chars writes the shortest text that reads back as the same float, so 0.2f becomes "0.2",
    // which is then parsed as the double nearest to 0.2.
    const auto written = std::to_chars(text, text + sizeof text, seconds);
    // The plain conversion stands if the text can't be parsed, as from_chars then leaves the value
    // alone.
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
    // A controller that is no longer the registered one must not clear its successor's entry.
    if (gInstance == this) gInstance = nullptr;
}

// Both parameters are taken by value so that the coroutine's frame owns them during the wait;
// callers pass temporaries, which a reference would outlive.
host::Task TweenEffectController::DelayToInvokeDo(std::function<void()> action, float delaySeconds) {
    co_await host::WaitForSeconds{DecimalSeconds(delaySeconds)};
    if (action) action();
}

bool TweenEffectController::Delay(std::function<void()> action, float delaySeconds) {
    TweenEffectController* controller = instance();
    // An inactive or disabled controller counts as none: the action is dropped and the caller gets
    // false.
    if (!controller || !controller->IsActiveAndEnabled()) return false;
    controller->StartCoroutine(DelayToInvokeDo(std::move(action), delaySeconds));
    return true;
}

void TweenEffectController::addFlyIconList(std::int32_t itemId) {
    if (!MainUIAddtionType::isShow) return;
    flyIconList_.push_back(itemId);
    // Starts the chain when it is idle; otherwise the pending call of queueFlyIcon picks the item
    // up.
    if (!isPlayFlyIcon) queueFlyIcon();
}

// Launches one icon and calls itself again after kIconInterval. Three items queued together leave
// at 0, 0.2 and 0.4 s; the call at 0.6 s finds the queue empty and clears the flag. An item added
// between 0.4 and 0.6 s thus still keeps its distance from the one before.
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

// Lays out one flight by delays: fade in from 0 s, fly from 0.3 to 0.8 s, shrink and fade out
// until 1.1 s, then destroy the cell. Since icons start 0.2 s apart, several can be in flight at
// once, each with its own handle.
void TweenEffectController::playIconFlyEffect(std::int32_t itemId) {
    const WorldSeams& sources = WorldSeams::Instance();
    host::GameObject* made = sources.createItemCell(itemId);
    // An item without a cell is skipped; the queue still waits its interval before the next one.
    if (!made) return;
    host::Handle<host::GameObject> cell(made);
    host::Transform& transform = made->GetTransform();
    transform.SetLocalScale(glm::vec3(0.8f));
    transform.SetLocalPosition(kIconStart);
    // The first call gives the starting alpha at once, the second fades up from it, so their order
    // matters.
    sources.fadeItemCell(*made, 0.1f, 0);
    sources.fadeItemCell(*made, 1, 0.3f);
    glm::vec3 target = MainUIAddtionType::btnBackPackPos;
    if (target == glm::vec3(0, 0, 0)) target = kDefaultBagPosition;
    // Halfway to the bag and 30 lower, which bends the path. For the default bag position that is
    // (278.85, 37.6).
    const glm::vec3 control = (kIconStart + target) * 0.5f - glm::vec3(0, 30, 0);

    StartCoroutine(DelayToInvokeDo(
        [cell, control, target] {
            if (!cell) return;
            host::TweenManager::Instance().Start(
                host::Tweens::CatmullRomMove(cell->GetTransform(), {kIconStart, control, target}, 0.5f));
        },
        0.3f));
    StartCoroutine(DelayToInvokeDo(
        [cell] {
            if (!cell) return;
            host::TweenManager::Instance().Start(
                host::Tweens::Scale(cell->GetTransform(), glm::vec3(0.5f), 0.3f));
            WorldSeams::Instance().fadeItemCell(*cell, 0, 0.3f);
        },
        0.8f));
    // 1.1 s is the shrink's start at 0.8 s plus its 0.3 s; destroying earlier would cut the fade
    // short.
    StartCoroutine(DelayToInvokeDo(
        [cell] {
            if (cell) host::Engine::Destroy(*cell);
        },
        1.1f));
}

namespace {

// Every image under the object, the object's own first.
std::vector<host::Image*> ImagesUnder(host::GameObject& display) {
    return display.GetComponentsInChildren<host::Image>(true);
}

// A display that comes back from a pool was faded to 0 by its last run, so the motions set alpha
// to 1 before they start.
void SetAlpha(host::GameObject& display, float alpha) {
    for (host::Image* image : ImagesUnder(display)) image->color.a = alpha;
}

// Takes half a second from whatever alpha each image has now. The handle is checked first because
// the call comes after a delay, when the display may be gone.
void FadeOut(host::Handle<host::GameObject> display) {
    if (!display) return;
    for (host::Image* image : ImagesUnder(*display)) {
        host::Handle<host::Image> held(image);
        host::TweenManager::Instance().Start(
            host::Tweens::Fade([held] { return held ? held->color.a : 0.0f; },
                               [held](float alpha) {
                                   if (held) held->color.a = alpha;
                               },
                               0, 0.5f, host::Handle<host::Object>(image)));
    }
}

}  // namespace

namespace {

// A punch on the timeline: at 0 the uniform scale overshoots to its peak (ease-out-back), then
// at a later time settles linearly.
struct Peak {
    float scale, seconds;
};
struct Settle {
    float at, scale, seconds;
};
// The peak must be reached no later than settle.at, or two tweens would write the same scale at
// once.
void Punch(host::Sequence& timeline, host::Transform& transform, Peak peak, Settle settle) {
    auto grow = host::Tweens::Scale(transform, glm::vec3(peak.scale), peak.seconds);
    grow->SetEase(host::Ease::OutBack);
    timeline.Insert(0, grow);
    auto back = host::Tweens::Scale(transform, glm::vec3(settle.scale), settle.seconds);
    back->SetEase(host::Ease::Linear);
    timeline.Insert(settle.at, back);
}

}  // namespace

// Accepts null because the callers pass what their handle still holds, which may be nothing.
void TweenEffectController::tweenPlayEnd(host::GameObject* obj) {
    if (obj) host::Engine::Destroy(*obj);
}

void TweenEffectController::buffMoveEnd(host::GameObject* obj) {
    if (obj) BuffMgr::getInstance().poolBuffInList(*obj);
}

void TweenEffectController::doDisplayMove(host::GameObject& display, const glm::vec3& startPos,
                                          const glm::vec3& endPos, int type, float time, bool isCache) {
    host::Handle<host::GameObject> held(&display);
    // The type goes along to the pool so that the number is filed under the kind it was played as.
    // If the display has died, the other branch is taken with null and does nothing.
    playNumber(display, startPos, endPos, type, time, [held, type, isCache] {
        if (isCache && held) {
            HurtNumberMgr::getInstance().poolNumberInList(*held, type);
        } else {
            tweenPlayEnd(held.Get());
        }
    });
}

void TweenEffectController::doDisplayMove(host::GameObject& display, const glm::vec3& startPos,
                                          const glm::vec3& endPos, CharacterDamageType /*effectType*/,
                                          CharacterDamageType hpType, bool isCache) {
    // The label travels inside the display; the digits' type picks the motion: critical numbers
    // punch, heals rise, every other number plays the plain damage motion.
    int motion = 1;
    if (hpType == CharacterDamageType::DamageCrit || hpType == CharacterDamageType::SelfDamageCrit)
        motion = 4;
    if (hpType == CharacterDamageType::Cure) motion = 0;
    host::Handle<host::GameObject> held(&display);
    playNumber(display, startPos, endPos, motion, 1, [held, hpType, isCache] {
        if (isCache && held) {
            // Filed by the digits' type, not by the motion: several types share motion 1 but keep
            // their own pool entry.
            HurtNumberMgr::getInstance().poolNumberInList(*held, hpType);
        } else {
            tweenPlayEnd(held.Get());
        }
    });
}

// Puts the display at startPos and plays the motion of the type; finish runs when that motion ends
// and decides between pool and destruction. The fade is scheduled apart from it and has to be over
// by then.
void TweenEffectController::playNumber(host::GameObject& display, const glm::vec3& startPos,
                                       const glm::vec3& endPos, int type, float time,
                                       std::function<void()> finish) {
    host::Handle<host::GameObject> held(&display);
    const auto fadeAfter = [this, held](float seconds) {
        StartCoroutine(DelayToInvokeDo([held] { FadeOut(held); }, seconds));
    };
    host::Transform& transform = display.GetTransform();
    transform.SetPosition(startPos);
    // The height comes from the start, not from endPos.y: a start at y 200 rises to 350, while x
    // and z go to the end point.
    const glm::vec3 risen(endPos.x, startPos.y + 150, endPos.z);
    switch (type) {
        case 1:
        case 2:
        case 3:
        case 8:
            // The motion of plain damage is the "hpNumber" animation's; the code fades and ends it.
            SetAlpha(display, 1);
            // 0.43 s plus the fade's 0.5 s ends at 0.93 s, just before finish runs at 1 s. These
            // types don't use the time argument.
            fadeAfter(0.43f);
            StartCoroutine(DelayToInvokeDo(std::move(finish), 1));
            return;
        case 0: {
            SetAlpha(display, 1);
            auto move = host::Tweens::Move(transform, risen, time);
            move->OnComplete(std::move(finish));
            host::TweenManager::Instance().Start(move);
            // Fading from 0.5 to 1 s matches a move of one second.
            fadeAfter(0.5f);
            return;
        }
        case 4: {
            SetAlpha(display, 1);
            transform.SetLocalScale(glm::vec3(0.8f));
            auto timeline = std::make_shared<host::Sequence>();
            timeline->Insert(0, host::Tweens::Move(transform, risen, time));
            // From 0.8 the scale shoots to 2.5 within 0.01 s, holds until 0.05 s and is back at
            // 0.8 by 0.07 s, while the rise goes on.
            Punch(*timeline, transform, {2.5f, 0.01f}, {0.05f, 0.8f, 0.02f});
            timeline->SetLink([held] { return static_cast<bool>(held); });
            timeline->OnComplete(std::move(finish));
            host::TweenManager::Instance().Start(timeline);
            fadeAfter(0.5f);
            return;
        }
        default:
            return;
    }
}

// Flies a buff float along an arc for a fixed 1.5 s; the unnamed float argument has no effect. The
// type picks the landing offset, and an unlisted type leaves the display at startPos.
void TweenEffectController::doBuffMove(host::GameObject& display, const glm::vec3& startPos,
                                       const glm::vec3& endPos, int type, float, bool isCache) {
    host::Transform& transform = display.GetTransform();
    transform.SetPosition(startPos);
    glm::vec2 offset;
    switch (type) {
        case 1:
        case 2:
        case 6: {
            static const glm::vec2 kFour[] = {{50, 10}, {-50, 10}, {150, -10}, {-150, -10}};
            // Both bounds are included, so 0 to 3 covers the four offsets; a longer table needs a
            // higher bound.
            offset = kFour[RandomUtil::getRandomInt(0, 3)];
            break;
        }
        case 3:
        case 4:
        case 5:
            offset = glm::vec2(-150, -10);
            break;
        default:
            return;
    }
    // x and z are taken from endPos, the height from startPos: a start at y 100 with the offset
    // (150, -10) lands at y 90, 150 to the side of endPos.x.
    const glm::vec3 target(endPos.x + offset.x, startPos.y + offset.y, endPos.z);
    // The middle point of the curve, raised by 100 so that the float goes up before it comes down.
    const glm::vec3 control =
        MapUtil::getNearVector(startPos, target, glm::length(target - startPos) / 2) + glm::vec3(0, 100, 0);
    transform.SetLocalScale(glm::vec3(0.8f));
    SetAlpha(display, 1);
    host::Handle<host::GameObject> held(&display);
    auto timeline = std::make_shared<host::Sequence>();
    auto flight = host::Tweens::CatmullRomMove(transform, {startPos, control, target}, 1.5f, 10);
    flight->SetEase(host::Ease::InSine);
    timeline->Insert(0, flight);
    Punch(*timeline, transform, {1.5f, 0.1f}, {0.1f, 1, 0.1f});
    timeline->SetLink([held] { return static_cast<bool>(held); });
    timeline->OnComplete([held, isCache] {
        if (isCache) {
            buffMoveEnd(held.Get());
        } else {
            tweenPlayEnd(held.Get());
        }
    });
    host::TweenManager::Instance().Start(timeline);
    // The fade runs from 1 to 1.5 s and so ends together with the flight, when the display is
    // pooled or destroyed.
    StartCoroutine(DelayToInvokeDo([held] { FadeOut(held); }, 1));
}
