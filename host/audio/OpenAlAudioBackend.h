#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "host/audio/AudioBackend.h"

namespace host {

// Plays the mixer's voices on the default sound device through OpenAL Soft. Opened only on
// request: TryOpen answers nullptr when there is no device, and the mixer stays on the null
// backend, so nothing in a headless run or a test needs a sound card.
class OpenAlAudioBackend final : public AudioBackend {
public:
    static std::unique_ptr<OpenAlAudioBackend> TryOpen();
    ~OpenAlAudioBackend() override;

    const char* name() const override { return "openal"; }
    void Play(const AudioSource& source, float gain) override;
    void Pause(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Update(const AudioSource& source, float gain) override;
    void Release(const AudioSource& source) override;

private:
    struct Device;
    struct Voice {
        unsigned source = 0;
        unsigned buffer = 0;
        const void* clip = nullptr;
    };

    explicit OpenAlAudioBackend(std::unique_ptr<Device> device);
    Voice* VoiceFor(const AudioSource& source, bool create);
    void Apply(const Voice& voice, const AudioSource& source, float gain);

    std::unique_ptr<Device> device_;
    std::unordered_map<std::uint32_t, Voice> voices_;
};

}  // namespace host
