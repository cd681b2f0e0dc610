#pragma once

#include <functional>

#include "host/scene/Component.h"

namespace host {

// A particle effect as state: whether it plays, for how long, and its end. Nothing is drawn.
// Playback time moves with scaled game time; a non-looping effect stops by itself after its
// duration and then calls onStopped.
class ParticleSystem : public Component {
public:
    float duration = 5;
    // The wait before the first particle and the life of each particle, in seconds.
    float startDelay = 0;
    float startLifetime = 5;
    bool loop = true;
    bool playOnAwake = true;
    // The size a particle is born with, and how fast the effect plays (1 normal): playback time
    // moves by the frame time times this speed.
    float startSize = 1;
    float simulationSpeed = 1;
    std::function<void()> onStopped;

    void Play();
    void Stop();
    // Moves playback on by t seconds at once (from the start when `restart`), this system's and,
    // with `withChildren`, every system below it, and leaves them paused: a system advanced by
    // hand no longer moves with the frame until it plays again.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    // Seconds since the effect last started.
    float time() const { return time_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SimulateOwn(float t, bool restart);

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
};

// How an effect's particles are drawn: stretched along their motion by the two scales. Nothing
// is drawn; the state is kept for whoever renders.
class ParticleSystemRenderer : public Component {
public:
    float lengthScale = 2;
    float velocityScale = 0;
    // As a mesh renderer's: a higher order draws later.
    int sortingOrder = 0;
};

// A trail left behind a moving object, as state: its clears are counted so that a reuse of the
// object can be seen to start without the old trail.
class TrailRenderer : public Component {
public:
    float time = 5;
    int sortingOrder = 0;
    void Clear() { ++clears_; }
    int Clears() const { return clears_; }

private:
    int clears_ = 0;
};

}  // namespace host
