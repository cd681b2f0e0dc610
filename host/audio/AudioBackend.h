#pragma once

#include <memory>

namespace host {

class AudioSource;

// Where the mixer's voices become sound. The mixer keeps every state itself, so a backend only
// mirrors it; the null backend mirrors nothing, which is what tests and headless runs use.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;
    // The source started (from its current position), was paused, or stopped.
    virtual void Play(const AudioSource& source, float gain) = 0;
    virtual void Pause(const AudioSource& source) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    // Volume, pitch, looping or placement changed; gain already holds the channel volumes.
    virtual void Update(const AudioSource& source, float gain) = 0;
    // The source is gone.
    virtual void Release(const AudioSource& source) = 0;
};

class NullAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    void Play(const AudioSource&, float) override {}
    void Pause(const AudioSource&) override {}
    void Stop(const AudioSource&) override {}
    void Update(const AudioSource&, float) override {}
    void Release(const AudioSource&) override {}
};

}  // namespace host
