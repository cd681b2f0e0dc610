#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace host {

// A piece of sound by name. Sources share a clip, so it stays loaded while any source plays it.
// The samples are 16-bit PCM, interleaved by channel; a clip may also stand without samples
// (length only), which is what a headless run needs to know when a sound ends.
class AudioClip {
public:
    enum class LoadState { Loading, Loaded, Failed };

    // A clip of the given length with no sample data (already loaded).
    static std::shared_ptr<AudioClip> Silent(std::string name, float lengthSeconds);
    // A clip from the bytes of a RIFF/WAVE file with 16-bit or 8-bit PCM. Throws
    // std::invalid_argument when the bytes are not such a file.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes);

    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return sampleRate_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    float length() const { return length_; }

    // Whether the sample data is ready; a clip handed over while its data still decodes reports
    // Loading until the loader calls MarkLoaded or MarkFailed.
    LoadState loadState() const { return loadState_; }
    void MarkLoading() { loadState_ = LoadState::Loading; }
    void MarkLoaded() { loadState_ = LoadState::Loaded; }
    void MarkFailed() { loadState_ = LoadState::Failed; }

private:
    std::string name_;
    int channels_ = 1;
    int sampleRate_ = 44100;
    std::vector<std::int16_t> samples_;
    float length_ = 0;
    LoadState loadState_ = LoadState::Loaded;
};

}  // namespace host
