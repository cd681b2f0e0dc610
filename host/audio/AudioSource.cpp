#include "host/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "host/audio/AudioMixer.h"

namespace host {

AudioSource::AudioSource(AudioChannel channel) : channel_(channel) {
    id_ = AudioMixer::Instance().Join(*this);
}

AudioSource::~AudioSource() { AudioMixer::Instance().Leave(*this); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (state_ != State::Stopped) Stop();
    clip_ = std::move(clip);
    time_ = 0;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    Changed();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::isnan(pitch) || pitch < 0 ? 0.0f : pitch;
    Changed();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    Changed();
}

void AudioSource::SetChannel(AudioChannel channel) {
    channel_ = channel;
    Changed();
}

void AudioSource::SetDistances(float minDistance, float maxDistance) {
    minDistance_ = minDistance;
    maxDistance_ = maxDistance;
    Changed();
}

void AudioSource::SetPosition(float x, float y, float z) {
    position_[0] = x;
    position_[1] = y;
    position_[2] = z;
    Changed();
}

void AudioSource::Play() {
    if (!clip_) return;
    time_ = 0;
    state_ = State::Playing;
    auto& mixer = AudioMixer::Instance();
    mixer.Backend().Play(*this, mixer.GainOf(*this));
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    AudioMixer::Instance().Backend().Pause(*this);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    auto& mixer = AudioMixer::Instance();
    mixer.Backend().Play(*this, mixer.GainOf(*this));
}

void AudioSource::Stop() {
    if (state_ == State::Stopped) return;
    state_ = State::Stopped;
    time_ = 0;
    AudioMixer::Instance().Backend().Stop(*this);
}

void AudioSource::Advance(float dt) {
    if (state_ != State::Playing || !clip_) return;
    time_ += dt * pitch_;
    const float length = clip_->length();
    if (time_ < length) return;
    if (loop_ && length > 0) {
        time_ = std::fmod(time_, length);
    } else {
        Stop();
    }
}

void AudioSource::Changed() {
    auto& mixer = AudioMixer::Instance();
    mixer.Backend().Update(*this, mixer.GainOf(*this));
}

}  // namespace host
