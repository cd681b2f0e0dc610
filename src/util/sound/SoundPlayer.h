#pragma once

#include "host/audio/AudioSource.h"
#include "host/scene/Component.h"

// The audio source of one play object. A one-off sound removes its object once the clip's length
// has passed; a looping one stays until someone removes it.
class SoundPlayer : public host::Component {
public:
    explicit SoundPlayer(host::AudioChannel channel = host::AudioChannel::Effect) : source_(channel) {}

    host::AudioSource& source() { return source_; }
    // Removes the object after the given seconds of game time; negative keeps it.
    void SetLifetime(double seconds) { lifetime_ = seconds; }

protected:
    void Update() override;
    void OnDisable() override { source_.Pause(); }
    void OnEnable() override { source_.UnPause(); }

private:
    host::AudioSource source_;
    double lifetime_ = -1;
};
