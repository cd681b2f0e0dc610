/*
 * Jumps the layer to the state it is blending into, then fades from there to the named state, all
 * within one call.
 */
#include "combat/action/AnimatorExt.h"

#include <cmath>

#include "host/anim/Animator.h"

void AnimatorExt::ForceCrossFade(host::Animator& animator, const std::string& name, float transitionDuration,
                                 int layer, float normalizedTime) {
    animator.Update(0);
    const host::AnimatorStateInfo next = animator.GetNextAnimatorStateInfo(layer);
    // A hash of 0 means no blend is under way, so there is nothing to finish.
    if (next.fullPathHash != 0) {
        animator.Play(next.fullPathHash, layer);
        animator.Update(0);
    }
    if (name.empty()) return;
    // No start time given: the state starts from its beginning.
    animator.CrossFade(name, transitionDuration, layer,
                       std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
}
