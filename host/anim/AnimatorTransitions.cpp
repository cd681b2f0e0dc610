/*
 * Holds the process-wide state trace, the blend queries and the play-by-hash entry of the
 * animator.
 */
#include "host/anim/Animator.h"

namespace host {

Animator::StateTrace& Animator::Trace() {
    // Shared by all animators and built on first use, so it can be set during static
    // initialisation.
    static StateTrace trace;
    return trace;
}

void Animator::SetStateTrace(StateTrace trace) { Trace() = std::move(trace); }

bool Animator::IsInTransition(int layer) const {
    // The name check ends the answer once another state plays.
    return layer == 0 && current_ && transitionLeft_ > 0 && current_->name == transitionTo_;
}

Animator::StateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return StateInfo{};
    return GetCurrentAnimatorStateInfo(layer);
}

bool Animator::Play(std::int32_t fullPathHash, int layer) {
    if (layer != 0 || !controller_) return false;
    for (const AnimatorController::State& state : controller_->states) {
        if (StateInfo::FullPathHashOf(state.name) != fullPathHash) continue;
        transitionTo_.clear();
        transitionLeft_ = 0;
        // Jumping to the state a blend was heading for keeps the time it has played.
        if (current_ != &state) Enter(state);
        return true;
    }
    return false;
}

}  // namespace host
