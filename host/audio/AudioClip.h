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

    // A clip of `lengthSamples` frames of silence that its owner fills with SetData (a recording,
    // a decoded stream). `stream` is kept for the owner's sake; the samples are held either way.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency,
                                             bool stream);

    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return sampleRate_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    float length() const { return length_; }
    // Frames (samples per channel) the clip holds; 0 once its data is unloaded.
    int frameCount() const { return static_cast<int>(samples_.size()) / channels_; }
    bool isStream() const { return stream_; }

    // Writes samples (-1 to 1, clamped; interleaved by channel) from frame `offset` on; whatever
    // would run past the end of the clip is dropped. False when the offset lies outside the clip.
    bool SetData(std::span<const float> data, int offset);
    // The 16-bit form of the same: what a capture device delivers.
    bool SetData(std::span<const std::int16_t> data, int offset);
    // Reads samples from frame `offset` on into `data` (value / 32767); what lies past the end of
    // the clip reads as silence. False when the offset lies outside the clip.
    bool GetData(std::span<float> data, int offset) const;
    // Frees the sample data; the length stays, so a source still playing it ends on time.
    void UnloadAudioData();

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
    bool stream_ = false;
    LoadState loadState_ = LoadState::Loaded;
};

}  // namespace host
