/*
 * Computes eased progress from closed formulas, without state. Evaluate clamps its input first, so
 * the curves start at 0 and end at 1 up to rounding, but the result itself is not clamped.
 */
#include "host/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

namespace {

// Four parabolas of equal steepness, shifted so that neighbours meet at 1 and the dips touch 0.75,
// 0.9375 and 0.984375. At t = 0.5 the second applies: t becomes about -0.0455, giving 0.0156 +
// 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float back = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at the middle, so the curve has no jump there.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::InBack:
            // Dips below 0 first: t = 0.5 gives about -0.088. OutBack mirrors this and reaches
            // about 1.088, so users of the result must accept values outside [0, 1].
            return t * t * ((back + 1) * t - back);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((back + 1) * u + back) + 1;
        }
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InCirc:
            // The clamp above keeps the root's argument from going negative.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1;
            return u * u * u * u * u + 1;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            const float u = t - 1;
            return 1 + 16 * u * u * u * u * u;
        }
    }
    // Reached only by a value that is none of the enumerators, which then runs as linear.
    return t;
}

}  // namespace host
