#pragma once

#include <limits>
#include <string>

namespace host {
class Animator;
}

class AnimatorExt {
public:
    // Starts a cross-fade even in the middle of another blend: the blend under way is finished at
    // once first. An empty name only finishes it.
    static void ForceCrossFade(host::Animator& animator, const std::string& name, float transitionDuration,
                               int layer = 0, float normalizedTime = -std::numeric_limits<float>::infinity());
};
