/*
 * Checks a flat ambient colour, then clamps it: (2, -1, 0.5, 1) is stored as (1, 0, 0.5, 1).
 */
#include "host/scene/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace host {

void RenderSettings::SetAmbientFlat(const glm::vec4& colour) {
    // All four components are checked before the first write, so a refused colour leaves mode and
    // light untouched.
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(colour[i])) return;
    }
    mode_ = AmbientMode::Flat;
    for (int i = 0; i < 4; ++i) light_[i] = std::clamp(colour[i], 0.0f, 1.0f);
}

}  // namespace host
