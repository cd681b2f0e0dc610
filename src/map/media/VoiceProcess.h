#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/singleton/Singleton.h"

namespace host {
class AudioClip;
}

// Stored voice bytes (little-endian 32-bit float samples, no header) to samples and back. Bytes
// from outside fill at most one clip of kMaxSamples samples; what lies beyond is dropped.
class VoiceProcess : public Singleton<VoiceProcess> {
public:
    // One 8000 Hz clip of 20 s, the longest the voice player holds.
    static constexpr std::size_t kMaxSamples = 160000;

    // Hears the samples of a download.
    std::function<void(const std::vector<float>&)> getVoice;

    static std::vector<std::uint8_t> GetData(const host::AudioClip& clip);
    // The samples of the bytes: floor(length / 4) of them, at most kMaxSamples; for no bytes the
    // tip "声音数据是空的！" and none.
    static std::vector<float> SetData(std::span<const std::uint8_t> bytes);

    void successCallback(std::span<const std::uint8_t> bytes);
    void failedCallback(const std::string&) {}
};
