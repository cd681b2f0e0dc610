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
    std::function<void()> onStopped;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds since the effect last started.
    float time() const { return time_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace host
