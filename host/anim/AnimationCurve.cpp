/*
 * Samples a keyed curve by finding the pair of keys around the time and blending their values and
 * tangents.
 */
#include "host/anim/AnimationCurve.h"

namespace host {

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    for (std::size_t i = 0; i + 1 < keys_.size(); ++i) {
        const Keyframe& a = keys_[i];
        const Keyframe& b = keys_[i + 1];
        if (time > b.time) continue;
        const float span = b.time - a.time;
        if (span <= 0) return b.value;
        const float t = (time - a.time) / span;
        const float t2 = t * t;
        const float t3 = t2 * t;
        // Tangents are slopes per unit of time, so span scales them. At t = 0.5 the four weights
        // are 0.5, 0.125, 0.5 and -0.125.
        return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent +
               (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * span * b.inTangent;
    }
    return keys_.back().value;
}

}  // namespace host
