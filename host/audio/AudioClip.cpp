#include "host/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace host {

namespace {

std::uint32_t ReadLe32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t ReadLe16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool TagIs(std::span<const std::uint8_t> b, std::size_t at, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        if (b[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
    }
    return true;
}

[[noreturn]] void Malformed(const std::string& name, const char* why) {
    throw std::invalid_argument("audio clip " + name + ": " + why);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float lengthSeconds) {
    auto clip = std::make_shared<AudioClip>(std::move(name), 1, 44100, std::vector<std::int16_t>{});
    clip->length_ = lengthSeconds > 0 ? lengthSeconds : 0;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency,
                                             bool stream) {
    const int perFrame = channels > 0 ? channels : 1;
    const std::size_t count = lengthSamples > 0 ? static_cast<std::size_t>(lengthSamples) * perFrame : 0;
    auto clip =
        std::make_shared<AudioClip>(std::move(name), perFrame, frequency, std::vector<std::int16_t>(count));
    clip->stream_ = stream;
    return clip;
}

bool AudioClip::SetData(std::span<const float> data, int offset) {
    if (offset < 0 || static_cast<std::size_t>(offset) * channels_ > samples_.size()) return false;
    const std::size_t at = static_cast<std::size_t>(offset) * channels_;
    const std::size_t count = std::min(data.size(), samples_.size() - at);
    for (std::size_t i = 0; i < count; ++i) {
        const float v = std::isnan(data[i]) ? 0.0f : std::clamp(data[i], -1.0f, 1.0f);
        samples_[at + i] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    }
    return true;
}

bool AudioClip::SetData(std::span<const std::int16_t> data, int offset) {
    if (offset < 0 || static_cast<std::size_t>(offset) * channels_ > samples_.size()) return false;
    const std::size_t at = static_cast<std::size_t>(offset) * channels_;
    const std::size_t count = std::min(data.size(), samples_.size() - at);
    std::copy_n(data.begin(), count, samples_.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

bool AudioClip::GetData(std::span<float> data, int offset) const {
    if (offset < 0 || static_cast<std::size_t>(offset) * channels_ > samples_.size()) return false;
    const std::size_t at = static_cast<std::size_t>(offset) * channels_;
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i] = at + i < samples_.size() ? std::max(-1.0f, samples_[at + i] / 32767.0f) : 0.0f;
    }
    return true;
}

void AudioClip::UnloadAudioData() {
    samples_.clear();
    samples_.shrink_to_fit();
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      channels_(channels > 0 ? channels : 1),
      sampleRate_(sampleRate > 0 ? sampleRate : 44100),
      samples_(std::move(samples)) {
    length_ = static_cast<float>(static_cast<double>(samples_.size()) / channels_ / sampleRate_);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
        Malformed(name, "not a RIFF/WAVE file");
    }
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    std::size_t at = 12;
    // Chunks are walked by their declared sizes; any size that runs past the end is a broken file,
    // never a read past the buffer.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadLe32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (size > bytes.size() - body) Malformed(name, "chunk runs past the end");
        if (TagIs(bytes, at, "fmt ")) {
            if (size < 16) Malformed(name, "short format chunk");
            if (ReadLe16(bytes, body) != 1) Malformed(name, "not PCM");
            channels = ReadLe16(bytes, body + 2);
            rate = static_cast<int>(ReadLe32(bytes, body + 4));
            bits = ReadLe16(bytes, body + 14);
        } else if (TagIs(bytes, at, "data")) {
            data = bytes.subspan(body, size);
            haveData = true;
        }
        at = body + size + (size & 1u);
    }
    if (channels <= 0 || channels > 8 || rate <= 0 || (bits != 8 && bits != 16)) {
        Malformed(name, "missing or unsupported format");
    }
    if (!haveData) Malformed(name, "no data chunk");
    std::vector<std::int16_t> samples;
    if (bits == 16) {
        samples.reserve(data.size() / 2);
        for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
            samples.push_back(static_cast<std::int16_t>(ReadLe16(data, i)));
        }
    } else {
        samples.reserve(data.size());
        for (std::uint8_t v : data) samples.push_back(static_cast<std::int16_t>((v - 128) << 8));
    }
    return std::make_shared<AudioClip>(std::move(name), channels, rate, std::move(samples));
}

}  // namespace host
