#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/audio/AudioBackend.h"
#include "host/audio/AudioSource.h"

namespace host {

// The process's voices and their two channels (music and effects) with a volume each. It starts
// on the null backend; the executable may switch to a sound device with UseBackend.
class AudioMixer {
public:
    static AudioMixer& Instance();
    // A fresh mixer on the null backend, for tests. Sources alive at that moment must not be used
    // afterwards.
    static void ResetForTests();

    void UseBackend(std::unique_ptr<AudioBackend> backend);
    const AudioBackend& backend() const { return *backend_; }

    void SetChannelVolume(AudioChannel channel, float volume);
    float channelVolume(AudioChannel channel) const;
    // Every voice, in the order it was made.
    const std::vector<AudioSource*>& sources() const { return sources_; }
    // Playing voices.
    std::size_t PlayingCount() const;

    // Moves every playing voice by dt seconds of real time.
    void Update(float dt);

private:
    friend class AudioSource;
    AudioMixer();

    std::uint32_t Join(AudioSource& source);
    void Leave(AudioSource& source);
    float GainOf(const AudioSource& source) const;
    AudioBackend& Backend() { return *backend_; }

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    std::uint32_t nextId_ = 1;
    float musicVolume_ = 1;
    float effectVolume_ = 1;
};

}  // namespace host
