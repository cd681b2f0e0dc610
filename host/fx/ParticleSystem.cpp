#include "host/fx/ParticleSystem.h"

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

}  // namespace host
