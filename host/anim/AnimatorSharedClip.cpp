#include <algorithm>

#include "host/anim/Animator.h"

namespace host {

bool Animator::AddSharedClipEvent(std::size_t stateIndex, const AnimationEvent& event) {
    if (!controller_ || stateIndex >= controller_->states.size()) return false;
    // Controllers are made as mutable objects and handed out read-only; the clip's event list is
    // the one part run-time code may grow. Firing copies the events due before delivering them,
    // so an event added from a receiver does not disturb the pass under way.
    auto& events = const_cast<AnimatorController&>(*controller_).states[stateIndex].events;
    events.push_back(event);
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return true;
}

}  // namespace host
