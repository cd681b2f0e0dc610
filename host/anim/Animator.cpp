/*
 * Runs a one-layer state machine on a game object. Update feeds the frame delta to Advance, which
 * counts down a blend, takes at most one transition, then moves through the current state and its
 * successors while firing clip events; the IK pass follows. State changes go through Enter, which
 * runs exit hooks, switches the state and runs enter hooks. Hooks and event receivers may call
 * back and replace the controller, so the code holds the old controller by shared pointer and
 * compares it after such calls. current_ points into the controller's state list and must be moved
 * along whenever controller_ changes.
 */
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

// The old state gets no exit hooks: current_ is cleared first, so Enter sees nothing to leave and
// the trace gets an empty name.
void Animator::SetRuntimeController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    current_ = nullptr;
    elapsed_ = 0;
    behaviours_.clear();
    if (!controller_) return;
    // An enter hook may call this method again; the local pointer keeps these states alive until
    // Enter returns.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    for (std::size_t i = 0; i < keep->states.size(); ++i) {
        for (const StateBehaviourData& data : keep->states[i].behaviours) {
            if (std::unique_ptr<StateMachineBehaviour> made = StateMachineBehaviour::Create(data))
                behaviours_[i].push_back(std::move(made));
        }
    }
    if (!keep->states.empty()) Enter(keep->states.front());
}

bool Animator::AddStateBehaviour(const std::string& stateName,
                                 std::unique_ptr<StateMachineBehaviour> behaviour) {
    if (!controller_ || !behaviour) return false;
    const AnimatorController::State* state = controller_->FindState(stateName);
    if (!state) return false;
    // Behaviours are keyed by the state's position, which pointer subtraction gives. Unlike an
    // address, the position still fits after AddClipEvent swaps in a copied controller.
    behaviours_[static_cast<std::size_t>(state - controller_->states.data())].push_back(std::move(behaviour));
    return true;
}

bool Animator::Play(const std::string& stateName, int layer) {
    if (layer != 0 || !controller_) return false;
    const AnimatorController::State* state = controller_->FindState(stateName);
    if (!state) return false;
    // Clearing the blend first makes Enter treat this as an ordinary state change; CrossFade sets
    // its blend only after Play has returned.
    transitionTo_.clear();
    transitionLeft_ = 0;
    Enter(*state);
    return true;
}

bool Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!Play(stateName, layer)) return false;
    // A hook may have moved the animator on; the offset is for the state asked for.
    if (current_ && current_->name == stateName && std::isfinite(normalizedTime) && normalizedTime > 0)
        elapsed_ = normalizedTime * current_->length;
    return true;
}

bool Animator::CrossFade(const std::string& stateName, float duration, int layer, float normalizedOffset) {
    // Copied before Play, because Enter changes current_ and its hooks may drop the controller
    // that owns the name.
    const std::string from = current_ ? current_->name : std::string();
    if (!Play(stateName, layer, normalizedOffset)) return false;
    // Recorded even for a duration of 0, or when a hook has moved on; a negative duration is
    // stored as 0.
    lastCrossFade_ = CrossFadeInfo{from, stateName, std::max(0.0f, duration)};
    // A hook may have moved the animator on: no blend towards a state that is not playing.
    if (current_ && current_->name == stateName && duration > 0) {
        transitionTo_ = stateName;
        transitionLeft_ = duration;
    }
    return true;
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    StateInfo info;
    if (layer != 0 || !current_) return info;
    info.name = current_->name;
    info.shortNameHash = AnimatorStringToHash(current_->name);
    info.fullPathHash = StateInfo::FullPathHashOf(current_->name);
    info.length = current_->length;
    info.loop = current_->loop;
    info.tag = current_->tag;
    // A state without length counts as finished, which also avoids dividing by zero.
    info.normalizedTime = current_->length > 0 ? elapsed_ / current_->length : 1;
    return info;
}

// A parameter that was never set reads as false here, and as 0 in the float and integer getters;
// reading does not create it.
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

// Without a current engine no time passes, but the IK pass still runs.
void Animator::Update() {
    if (const Engine* engine = Engine::Current()) Advance(static_cast<float>(engine->Time().deltaTime));
    RunIkPass();
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    lookAt_.weight = weight;
    lookAt_.bodyWeight = bodyWeight;
    lookAt_.headWeight = headWeight;
    lookAt_.eyesWeight = eyesWeight;
    lookAt_.clampWeight = clampWeight;
}

void Animator::RunIkPass() {
    if (ikPassLayers.empty()) return;
    // A receiver may add or remove components: walk a snapshot by handle.
    std::vector<Handle<Component>> receivers;
    for (const auto& component : GetGameObject().Components()) {
        if (dynamic_cast<AnimatorIkReceiver*>(component.get())) receivers.emplace_back(*component);
    }
    // Copied because a receiver may change ikPassLayers while the loop runs.
    const std::vector<int> layers = ikPassLayers;
    for (const int layer : layers) {
        for (const Handle<Component>& handle : receivers) {
            // Checked again for each layer, since an earlier receiver may have removed or disabled
            // this one.
            if (!handle || !handle->IsActiveAndEnabled()) continue;
            if (auto* receiver = dynamic_cast<AnimatorIkReceiver*>(handle.Get()))
                receiver->OnAnimatorIK(layer);
        }
    }
}

bool Animator::AddClipEvent(std::size_t stateIndex, const AnimationEvent& event) {
    if (!controller_ || stateIndex >= controller_->states.size()) return false;
    // The whole controller is copied, so its states get new addresses and current_ has to be found
    // again by index.
    auto own = std::make_shared<AnimatorController>(*controller_);
    own->states[stateIndex].events.push_back(event);
    // FireEvents hands out events in list order within a pass, so the list is kept in time order.
    std::sort(own->states[stateIndex].events.begin(), own->states[stateIndex].events.end(),
              [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // Same state, same time, same behaviour instances (they are kept by state index).
    const std::ptrdiff_t current = current_ ? current_ - controller_->states.data() : -1;
    // This may free the old controller, which is why the index was worked out before it.
    controller_ = std::move(own);
    current_ = current >= 0 ? &controller_->states[static_cast<std::size_t>(current)] : nullptr;
    return true;
}

// The state must belong to controller_. Entering the state that is already playing is a restart:
// its exit hooks run, time returns to 0 and its enter hooks run.
bool Animator::Enter(const AnimatorController::State& state) {
    // Hooks may replace the controller (and with it the states): hold it until they are done.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    if (const AnimatorController::State* leaving = current_) {
        RunHooks(*leaving, Hook::Exit);
        if (controller_ != keep) return false;
    }
    // Read after the exit hooks, as one of them may have changed the current state.
    const std::string from = current_ ? current_->name : std::string();
    current_ = &state;
    elapsed_ = 0;
    // Any state change but the blend's own arrival ends the blend.
    if (state.name != transitionTo_ || transitionLeft_ <= 0) {
        transitionTo_.clear();
        transitionLeft_ = 0;
    }
    if (const StateTrace& trace = Trace()) trace(*this, from, state.name);
    if (controller_ != keep) return false;
    RunHooks(state, Hook::Enter);
    // True says only that the controller is the same; an enter hook may have called Play, so
    // current_ need not be this state.
    return controller_ == keep;
}

void Animator::RunHooks(const AnimatorController::State& state, Hook hook) {
    if (!controller_ || behaviours_.empty()) return;
    // The address gives the index only while the state lies in controller_'s own list.
    const auto it = behaviours_.find(static_cast<std::size_t>(&state - controller_->states.data()));
    if (it == behaviours_.end()) return;
    // A copy: a hook may add behaviours or replace the controller while the list runs.
    const std::vector<std::shared_ptr<StateMachineBehaviour>> list = it->second;
    StateInfo info;
    info.name = state.name;
    info.shortNameHash = AnimatorStringToHash(state.name);
    info.fullPathHash = StateInfo::FullPathHashOf(state.name);
    info.length = state.length;
    info.loop = state.loop;
    info.tag = state.tag;
    // Exit hooks see how far the state got, for example 0.75 after 1.5 seconds of a 2 second clip;
    // enter hooks see 0.
    if (hook == Hook::Exit) info.normalizedTime = state.length > 0 ? elapsed_ / state.length : 1;
    const std::shared_ptr<const AnimatorController> keep = controller_;
    for (const auto& behaviour : list) {
        // The rest belonged to a controller a hook replaced.
        if (controller_ != keep) return;
        if (hook == Hook::Enter) {
            behaviour->OnStateEnter(*this, info, 0);
        } else {
            behaviour->OnStateExit(*this, info, 0);
        }
    }
}

// Takes the first transition in list order that is due. Returns false only when a hook or the
// trace replaced the controller during Enter; having nothing to take is true.
bool Animator::TakeTransitions() {
    if (!controller_ || !current_) return true;
    for (const AnimatorController::Transition& transition : controller_->transitions) {
        if (!transition.from.empty() && transition.from != current_->name) continue;
        const AnimatorController::State* target = controller_->FindState(transition.to);
        // Skipped before the trigger is looked at, so a transition to an unknown state does not
        // use the trigger up.
        if (!target) continue;
        if (auto trigger = triggers_.find(transition.parameter); trigger != triggers_.end()) {
            // Consumed before Enter, so a hook that sets the same trigger again has it kept for a
            // later Advance.
            triggers_.erase(trigger);
            return Enter(*target);
        }
        // A boolean stays true, so without the target check it would restart the state on each
        // Advance. A trigger may restart it, once.
        if (GetBool(transition.parameter) && current_ != target) return Enter(*target);
    }
    return true;
}

// Transitions are examined once, before time moves; a parameter set by an event or hook on the way
// waits for the next call. When the controller is replaced, the rest of the step is dropped.
void Animator::Advance(float seconds) {
    if (!current_ || seconds < 0) return;
    const std::shared_ptr<const AnimatorController> keep = controller_;
    float left = seconds * speed;
    if (transitionLeft_ > 0) {
        transitionLeft_ -= left;
        if (transitionLeft_ <= 0) {
            transitionLeft_ = 0;
            transitionTo_.clear();
        }
    }
    if (!TakeTransitions()) return;
    for (int passed = 0; current_ && passed < kMaxStatesPerAdvance; ++passed) {
        const AnimatorController::State& state = *current_;
        const float from = elapsed_;
        // A one-shot of length 1 at 0.9 with 0.3 left ends here: it plays 0.1 and passes the other
        // 0.2 on to the next state.
        const bool ends = !state.loop && elapsed_ + left >= state.length;
        if (!ends) {
            elapsed_ += left;
            FireEvents(from, elapsed_, false);
            return;
        }
        // The clip ends inside this step: play out its end, then follow it.
        left -= state.length - elapsed_;
        elapsed_ = state.length;
        // A state resting on its last frame comes through here on later calls too; the check keeps
        // its final events from firing again.
        if (from < state.length) FireEvents(from, elapsed_, true);
        // An event's receiver may have replaced the controller or moved to another state.
        if (controller_ != keep || current_ != &state) return;
        if (state.next.empty()) return;
        const AnimatorController::State* next = controller_->FindState(state.next);
        // A successor the controller lacks leaves the state on its last frame.
        if (!next) return;
        if (!Enter(*next)) return;
    }
}

// The range includes from and excludes to, so an event on the border between two steps fires once,
// in the later step. throughEnd includes to, because a clip that ends has no later step.
void Animator::FireEvents(float from, float to, bool throughEnd) {
    if (!current_ || current_->events.empty()) return;
    const AnimatorController::State& state = *current_;
    // A looping clip repeats its events on every pass.
    const float length = state.length;
    const bool wraps = state.loop && length > 0;
    const float firstPass = wraps ? std::floor(from / length) : 0;
    // For a looping 2 second clip stepping from 1.8 to 2.6, the passes are 0 and 1; an event at
    // 0.5 falls at 0.5 and 2.5, and only the second is due.
    const float lastPass = wraps ? std::min(std::floor(to / length), firstPass + kMaxPassesPerAdvance) : 0;
    std::vector<AnimationEvent> due;
    for (float pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : state.events) {
            const float at = event.time + pass * (wraps ? length : 0);
            // Copied, so receivers may add events to the clip or replace the controller while the
            // list is handed out.
            if (at >= from && (at < to || (throughEnd && at <= to))) due.push_back(event);
        }
    }
    const std::int32_t stateHash = AnimatorStringToHash(state.name);
    for (const AnimationEvent& event : due) {
        for (const auto& component : GetGameObject().Components()) {
            if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get())) {
                // Set for each receiver: an earlier one may have fired another animator's events.
                const std::int32_t outer = eventStateHash_;
                eventStateHash_ = stateHash;
                receiver->OnAnimationEvent(event);
                eventStateHash_ = outer;
            }
        }
    }
}

}  // namespace host
