/*
 * Runs delayed actions as coroutines on one shared component, and uses them to fly item icons one
 * after another towards the bag button. An item id added to the list starts the queue when it is
 * idle. A queue step pops one id, plays its flight and schedules the next step, and the step that
 * finds the list empty marks the queue idle. A flight is three further delayed actions on the same
 * icon, whose delays and durations are chosen to follow on from one another.
 */
#include "world/TweenEffectController.h"

#include <charconv>
#include <vector>

#include <glm/geometric.hpp>

#include "core/records/MainUIAddtionType.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "world/WorldSources.h"

namespace {

// Set in Awake and cleared in OnDestroy; null while no controller lives.
TweenEffectController* gInstance = nullptr;

// Where the icons head before the main screen has placed its bag button.
const glm::vec3 kDefaultBagPosition(457.7f, 135.2f, 0);
const glm::vec3 kIconStart(100, 0, 0);

// The decimal a float delay was written as (0.2f is 0.2000000030 as a double, which would miss the
// frame that reaches 0.2 s).
double DecimalSeconds(float seconds) {
    char text[32];
    // Without a precision argument this writes the shortest text that reads back as the same
    // float, "0.2" for 0.2f, so parsing it as a double gives 0.2. The text has no terminating
    // null, hence written.ptr as the end below.
    const auto written = std::to_chars(text, text + sizeof text, seconds);
    double value = seconds;
    std::from_chars(text, written.ptr, value);
    return value;
}

// A Catmull-Rom curve through the points, sampled `resolution` times per section (the ends
// extended by mirroring their neighbour), as the points a path move walks.
std::vector<glm::vec3> CatmullRom(const std::vector<glm::vec3>& through, int resolution) {
    std::vector<glm::vec3> samples;
    // A mirrored end needs two points, so a shorter list comes back unchanged.
    if (through.size() < 2) return through;
    const auto at = [&](long i) -> glm::vec3 {
        const long last = static_cast<long>(through.size()) - 1;
        // For points starting (100, 0, 0), (278.85, 37.6, 0), the point before the first is
        // (-78.85, -37.6, 0).
        if (i < 0) return through[0] * 2.0f - through[1];
        if (i > last)
            return through[static_cast<std::size_t>(last)] * 2.0f -
                   through[static_cast<std::size_t>(last - 1)];
        return through[static_cast<std::size_t>(i)];
    };
    // Three points make two sections, so a resolution of 10 gives 20 samples.
    for (long section = 0; section + 1 < static_cast<long>(through.size()); ++section) {
        const glm::vec3 p0 = at(section - 1), p1 = at(section), p2 = at(section + 1), p3 = at(section + 2);
        // Starts at 1 because t = 0 is the point where the previous section ended. The curve's
        // very first point is therefore not among the samples, while at t = 1 the formula reduces
        // to p2, so the last point is.
        for (int step = 1; step <= resolution; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(resolution);
            const float t2 = t * t, t3 = t2 * t;
            samples.push_back(0.5f *
                              (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                               (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
        }
    }
    return samples;
}

}  // namespace

TweenEffectController* TweenEffectController::instance() { return gInstance; }

TweenEffectController& TweenEffectController::CreateKept() {
    // A second call returns the existing controller, so it makes no second object.
    if (gInstance) return *gInstance;
    host::Engine& engine = host::Engine::Require();
    host::GameObject& object = host::GameObject::Create("TweenEffectController");
    engine.Scenes().DontDestroyOnLoad(object);
    return object.AddComponent<TweenEffectController>();
}

void TweenEffectController::Awake() { gInstance = this; }

void TweenEffectController::OnDestroy() {
    // A controller that is no longer the current one must not clear its successor.
    if (gInstance == this) gInstance = nullptr;
}

// The parameters are taken by value so that the coroutine owns them after the caller has returned.
host::Task TweenEffectController::DelayToInvokeDo(std::function<void()> action, float delaySeconds) {
    co_await host::WaitForSeconds{DecimalSeconds(delaySeconds)};
    if (action) action();
}

bool TweenEffectController::Delay(std::function<void()> action, float delaySeconds) {
    TweenEffectController* controller = instance();
    // On false the action has been dropped and will not run later.
    if (!controller || !controller->IsActiveAndEnabled()) return false;
    controller->StartCoroutine(DelayToInvokeDo(std::move(action), delaySeconds));
    return true;
}

void TweenEffectController::addFlyIconList(std::int32_t itemId) {
    if (!MainUIAddtionType::isShow) return;
    flyIconList_.push_back(itemId);
    // While a flight sequence runs, the id just waits in the list for the scheduled step; starting
    // another step here would put two chains on one list.
    if (!isPlayFlyIcon) queueFlyIcon();
}

void TweenEffectController::queueFlyIcon() {
    // This step comes one interval after the last icon. With ids 5 and 6, the first step shows 5,
    // the second shows 6 and the third lands here, so an icon added in between still keeps its
    // distance.
    if (flyIconList_.empty()) {
        isPlayFlyIcon = false;
        return;
    }
    isPlayFlyIcon = true;
    const std::int32_t itemId = flyIconList_.front();
    flyIconList_.pop_front();
    playIconFlyEffect(itemId);
    // The step goes through a handle, not a bare this, and is scheduled even if no cell could be
    // made, so one failed icon does not stall the rest.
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
    // Copied because the delayed fade-out below needs it after this method has returned.
    const auto fade = sources.fadeItemCell;
    if (fade) {
        fade(*made, 0.1f, 0);
        fade(*made, 1, 0.3f);
    }
    glm::vec3 target = MainUIAddtionType::btnBackPackPos;
    // An all-zero position stands for a button not placed yet.
    if (target == glm::vec3(0, 0, 0)) target = kDefaultBagPosition;
    // The midpoint lowered by 30, which bends the path. With the default target it is (278.85,
    // 37.6, 0).
    const glm::vec3 control = (kIconStart + target) * 0.5f - glm::vec3(0, 30, 0);

    // Starts at 0.3 s, when the fade-in ends, and takes 0.5 s, so the icon arrives at 0.8 s. The
    // cell may be gone by then, so each delayed step tests its handle first.
    StartCoroutine(DelayToInvokeDo(
        [cell, control, target] {
            if (!cell) return;
            host::TweenManager::Instance().Start(host::Tweens::PathMove(
                cell->GetTransform(), CatmullRom({kIconStart, control, target}, 10), 0.5f));
        },
        0.3f));
    // Shrinks and fades on arrival, from 0.8 s to 1.1 s.
    StartCoroutine(DelayToInvokeDo(
        [cell, fade] {
            if (!cell) return;
            host::TweenManager::Instance().Start(
                host::Tweens::Scale(cell->GetTransform(), glm::vec3(0.5f), 0.3f));
            if (fade) fade(*cell, 0, 0.3f);
        },
        0.8f));
    // 0.8 s plus the 0.3 s shrink; an earlier time would cut the shrink short.
    StartCoroutine(DelayToInvokeDo(
        [cell] {
            if (cell) host::Engine::Destroy(*cell);
        },
        1.1f));
}
