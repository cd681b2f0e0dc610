/*
 * Keeps playback as two flags and a clock: Play and Simulate set them, and Update moves the clock
 * while playing_ holds.
 */
#include "host/fx/ParticleSystem.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace host {

void ParticleSystem::Play() {
    playing_ = true;
    paused_ = false;
    time_ = 0;
}

// Leaves time_ as it is and does not call onStopped.
void ParticleSystem::Stop() {
    playing_ = false;
    paused_ = false;
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    if (withChildren) {
        for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
            system->SimulateOwn(t, restart);
        return;
    }
    SimulateOwn(t, restart);
}

void ParticleSystem::SimulateOwn(float t, bool restart) {
    if (restart) time_ = 0;
    time_ += t;
    playing_ = false;
    paused_ = true;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += static_cast<float>(Engine::Require().Time().deltaTime) * simulationSpeed;
    // With duration 5 and speed 2, the end comes after 2.5 seconds of frame time.
    if (loop || time_ < duration) return;
    // Cleared before the callback, so onStopped may call Play and the effect stays playing.
    playing_ = false;
    if (onStopped) onStopped();
}

}  // namespace host
