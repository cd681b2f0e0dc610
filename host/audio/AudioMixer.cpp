#include "host/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {
std::unique_ptr<AudioMixer>& Slot() {
    static std::unique_ptr<AudioMixer> mixer;
    return mixer;
}
}  // namespace

AudioMixer::AudioMixer() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioMixer& AudioMixer::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new AudioMixer());
    return *slot;
}

void AudioMixer::ResetForTests() { Slot().reset(new AudioMixer()); }

void AudioMixer::UseBackend(std::unique_ptr<AudioBackend> backend) {
    for (AudioSource* source : sources_) backend_->Release(*source);
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    for (AudioSource* source : sources_) {
        if (source->isPlaying()) backend_->Play(*source, GainOf(*source));
    }
}

void AudioMixer::SetChannelVolume(AudioChannel channel, float volume) {
    const float v = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    (channel == AudioChannel::Music ? musicVolume_ : effectVolume_) = v;
    for (AudioSource* source : sources_) {
        if (source->channel() == channel) backend_->Update(*source, GainOf(*source));
    }
}

float AudioMixer::channelVolume(AudioChannel channel) const {
    return channel == AudioChannel::Music ? musicVolume_ : effectVolume_;
}

std::size_t AudioMixer::PlayingCount() const {
    return static_cast<std::size_t>(
        std::count_if(sources_.begin(), sources_.end(), [](const AudioSource* s) { return s->isPlaying(); }));
}

void AudioMixer::Update(float dt) {
    if (!(dt > 0)) return;
    // A voice that ends may be destroyed by whoever watches it only after this loop, so the list
    // does not change while it is walked.
    for (AudioSource* source : sources_) source->Advance(dt);
}

std::uint32_t AudioMixer::Join(AudioSource& source) {
    sources_.push_back(&source);
    return nextId_++;
}

void AudioMixer::Leave(AudioSource& source) {
    auto it = std::find(sources_.begin(), sources_.end(), &source);
    if (it == sources_.end()) return;
    sources_.erase(it);
    backend_->Release(source);
}

float AudioMixer::GainOf(const AudioSource& source) const {
    return source.volume() * channelVolume(source.channel());
}

}  // namespace host
