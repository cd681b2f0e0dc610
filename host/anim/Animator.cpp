#include "host/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace host {

namespace {
// Bounds the states one Advance may pass through (zero-length states chained in a cycle).
constexpr int kMaxStatesPerAdvance = 32;
// Bounds the loops of a looping clip whose events one Advance fires.
constexpr float kMaxPassesPerAdvance = 64;
}  // namespace

void Animator::SetRuntimeController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    current_ = nullptr;
    elapsed_ = 0;
    if (controller_ && !controller_->states.empty()) Enter(controller_->states.front());
}

bool Animator::Play(const std::string& stateName, int layer) {
    if (layer != 0 || !controller_) return false;
    const AnimatorController::State* state = controller_->FindState(stateName);
    if (!state) return false;
    Enter(*state);
    return true;
}

bool Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!Play(stateName, layer)) return false;
    if (std::isfinite(normalizedTime) && normalizedTime > 0) elapsed_ = normalizedTime * current_->length;
    return true;
}

bool Animator::CrossFade(const std::string& stateName, float duration, int layer, float normalizedOffset) {
    const std::string from = current_ ? current_->name : std::string();
    if (!Play(stateName, layer, normalizedOffset)) return false;
    lastCrossFade_ = CrossFadeInfo{from, stateName, std::max(0.0f, duration)};
    return true;
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    StateInfo info;
    if (layer != 0 || !current_) return info;
    info.name = current_->name;
    info.length = current_->length;
    info.loop = current_->loop;
    info.normalizedTime = current_->length > 0 ? elapsed_ / current_->length : 1;
    return info;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

void Animator::Update() {
    if (const Engine* engine = Engine::Current()) Advance(static_cast<float>(engine->Time().deltaTime));
}

void Animator::Enter(const AnimatorController::State& state) {
    current_ = &state;
    elapsed_ = 0;
}

void Animator::TakeTransitions() {
    if (!controller_ || !current_) return;
    for (const AnimatorController::Transition& transition : controller_->transitions) {
        if (!transition.from.empty() && transition.from != current_->name) continue;
        const AnimatorController::State* target = controller_->FindState(transition.to);
        if (!target) continue;
        if (auto trigger = triggers_.find(transition.parameter); trigger != triggers_.end()) {
            triggers_.erase(trigger);
            Enter(*target);
            return;
        }
        if (GetBool(transition.parameter) && current_ != target) {
            Enter(*target);
            return;
        }
    }
}

void Animator::Advance(float seconds) {
    if (!current_ || seconds < 0) return;
    TakeTransitions();
    float left = seconds * speed;
    for (int passed = 0; current_ && passed < kMaxStatesPerAdvance; ++passed) {
        const AnimatorController::State& state = *current_;
        const float from = elapsed_;
        const bool ends = !state.loop && elapsed_ + left >= state.length;
        if (!ends) {
            elapsed_ += left;
            FireEvents(from, elapsed_, false);
            return;
        }
        // The clip ends inside this step: play out its end, then follow it.
        left -= state.length - elapsed_;
        elapsed_ = state.length;
        if (from < state.length) FireEvents(from, elapsed_, true);
        if (state.next.empty()) return;
        const AnimatorController::State* next = controller_->FindState(state.next);
        if (!next) return;
        Enter(*next);
    }
}

void Animator::FireEvents(float from, float to, bool throughEnd) {
    if (!current_ || current_->events.empty()) return;
    const AnimatorController::State& state = *current_;
    // A looping clip repeats its events on every pass.
    const float length = state.length;
    const bool wraps = state.loop && length > 0;
    const float firstPass = wraps ? std::floor(from / length) : 0;
    const float lastPass = wraps ? std::min(std::floor(to / length), firstPass + kMaxPassesPerAdvance) : 0;
    std::vector<AnimationEvent> due;
    for (float pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : state.events) {
            const float at = event.time + pass * (wraps ? length : 0);
            if (at >= from && (at < to || (throughEnd && at <= to))) due.push_back(event);
        }
    }
    for (const AnimationEvent& event : due) {
        for (const auto& component : GetGameObject().Components()) {
            if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get())) {
                receiver->OnAnimationEvent(event);
            }
        }
    }
}

}  // namespace host
