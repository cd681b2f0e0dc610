/*
 * Finds the longest duration by looking at the object itself and one level of children; systems
 * nested deeper do not count, nor do start delays and particle lifetimes.
 */
#include "host/fx/ParticleDurations.h"

#include <algorithm>

#include "host/fx/ParticleSystem.h"
#include "host/scene/GameObject.h"

namespace host {

float LongestMainDuration(const GameObject& effect) {
    float longest = 0;
    if (const ParticleSystem* own = effect.GetComponent<ParticleSystem>()) longest = own->duration;
    for (std::size_t i = 0; i < effect.ChildCount(); ++i)
        if (const ParticleSystem* child = effect.GetChild(i).GetComponent<ParticleSystem>())
            longest = std::max(longest, child->duration);
    return longest;
}

}  // namespace host
