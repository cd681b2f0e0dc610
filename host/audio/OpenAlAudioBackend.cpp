#include "host/audio/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "host/audio/AudioSource.h"

namespace host {

struct OpenAlAudioBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::TryOpen() {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (!device->device) return nullptr;
    device->context = alcCreateContext(device->device, nullptr);
    if (!device->context || alcMakeContextCurrent(device->context) != ALC_TRUE) return nullptr;
    return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(std::move(device)));
}

OpenAlAudioBackend::OpenAlAudioBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {}

OpenAlAudioBackend::~OpenAlAudioBackend() {
    for (auto& [id, voice] : voices_) {
        alDeleteSources(1, &voice.source);
        if (voice.buffer) alDeleteBuffers(1, &voice.buffer);
    }
}

OpenAlAudioBackend::Voice* OpenAlAudioBackend::VoiceFor(const AudioSource& source, bool create) {
    auto it = voices_.find(source.id());
    if (it != voices_.end()) return &it->second;
    if (!create) return nullptr;
    Voice voice;
    alGenSources(1, &voice.source);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    return &voices_.emplace(source.id(), voice).first->second;
}

void OpenAlAudioBackend::Apply(const Voice& voice, const AudioSource& source, float gain) {
    alSourcef(voice.source, AL_GAIN, gain);
    alSourcef(voice.source, AL_PITCH, source.pitch() > 0 ? source.pitch() : 1.0f);
    alSourcei(voice.source, AL_LOOPING, source.loop() ? AL_TRUE : AL_FALSE);
    alSourcef(voice.source, AL_REFERENCE_DISTANCE, source.minDistance());
    alSourcef(voice.source, AL_MAX_DISTANCE, source.maxDistance());
    alSource3f(voice.source, AL_POSITION, source.position()[0], source.position()[1], source.position()[2]);
}

void OpenAlAudioBackend::Play(const AudioSource& source, float gain) {
    const auto& clip = source.clip();
    if (!clip || clip->samples().empty() || clip->channels() > 2) return;
    Voice* voice = VoiceFor(source, true);
    if (!voice) return;
    if (voice->clip != clip.get()) {
        alSourceStop(voice->source);
        alSourcei(voice->source, AL_BUFFER, 0);
        if (voice->buffer) alDeleteBuffers(1, &voice->buffer);
        alGenBuffers(1, &voice->buffer);
        const auto& samples = clip->samples();
        alBufferData(voice->buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                     clip->frequency());
        alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(voice->buffer));
        voice->clip = clip.get();
    }
    Apply(*voice, source, gain);
    alSourcef(voice->source, AL_SEC_OFFSET, source.time());
    alSourcePlay(voice->source);
}

void OpenAlAudioBackend::Pause(const AudioSource& source) {
    if (Voice* voice = VoiceFor(source, false)) alSourcePause(voice->source);
}

void OpenAlAudioBackend::Stop(const AudioSource& source) {
    if (Voice* voice = VoiceFor(source, false)) alSourceStop(voice->source);
}

void OpenAlAudioBackend::Update(const AudioSource& source, float gain) {
    if (Voice* voice = VoiceFor(source, false)) Apply(*voice, source, gain);
}

void OpenAlAudioBackend::Release(const AudioSource& source) {
    auto it = voices_.find(source.id());
    if (it == voices_.end()) return;
    alDeleteSources(1, &it->second.source);
    if (it->second.buffer) alDeleteBuffers(1, &it->second.buffer);
    voices_.erase(it);
}

}  // namespace host
