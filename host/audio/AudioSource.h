#pragma once

#include <cstdint>
#include <memory>

#include "host/audio/AudioClip.h"

namespace host {

enum class AudioChannel { Music, Effect };
enum class AudioRolloff { Logarithmic, Linear };

// One voice: a clip with its volume, pitch, looping and placement. A source joins the mixer when
// it is made and leaves it when it is destroyed; its play position moves with the mixer's update,
// so a headless run knows when a one-off sound has finished.
class AudioSource {
public:
    enum class State { Stopped, Playing, Paused };

    explicit AudioSource(AudioChannel channel = AudioChannel::Effect);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }

    // 0..1; values outside are clamped.
    void SetVolume(float volume);
    float volume() const { return volume_; }
    void SetPitch(float pitch);
    float pitch() const { return pitch_; }
    void SetLoop(bool loop);
    bool loop() const { return loop_; }
    void SetChannel(AudioChannel channel);
    AudioChannel channel() const { return channel_; }

    void SetDistances(float minDistance, float maxDistance);
    float minDistance() const { return minDistance_; }
    float maxDistance() const { return maxDistance_; }
    void SetRolloff(AudioRolloff rolloff) { rolloff_ = rolloff; }
    AudioRolloff rolloff() const { return rolloff_; }
    void SetPosition(float x, float y, float z);
    const float* position() const { return position_; }

    // Plays from the start; with no clip nothing plays.
    void Play();
    // Keeps the position; UnPause goes on from it.
    void Pause();
    void UnPause();
    void Stop();

    State state() const { return state_; }
    bool isPlaying() const { return state_ == State::Playing; }
    // Seconds into the clip.
    float time() const { return time_; }

    // The mixer's id of this source (for backends).
    std::uint32_t id() const { return id_; }

private:
    friend class AudioMixer;
    // Moves the play position by dt seconds of real time; a clip that ends stops the source
    // unless it loops.
    void Advance(float dt);
    void Changed();

    std::uint32_t id_ = 0;
    std::shared_ptr<AudioClip> clip_;
    AudioChannel channel_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    AudioRolloff rolloff_ = AudioRolloff::Logarithmic;
    float position_[3] = {0, 0, 0};
    State state_ = State::Stopped;
    float time_ = 0;
};

}  // namespace host
