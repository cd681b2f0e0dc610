#include "host/fx/ParticleSystem.h"

#include <algorithm>

#include "host/scene/Engine.h"

namespace host {

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += static_cast<float>(Engine::Require().Time().deltaTime) * simulationSpeed;
    if (loop || time_ < duration) return;
    playing_ = false;
    if (onStopped) onStopped();
}

float LongestMainDuration(const GameObject& effect) {
    float longest = 0;
    if (const ParticleSystem* own = effect.GetComponent<ParticleSystem>()) longest = own->duration;
    for (std::size_t i = 0; i < effect.ChildCount(); ++i) {
        if (const ParticleSystem* child = effect.GetChild(i).GetComponent<ParticleSystem>())
            longest = std::max(longest, child->duration);
    }
    return longest;
}

}  // namespace host
