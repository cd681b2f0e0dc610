/*
 * Turns clip samples into bytes and back, four bytes a sample with the lowest first, whatever the
 * byte order of the machine. A download is decoded on the same path and ends at the listener.
 */
#include "map/media/VoiceProcess.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "host/audio/AudioClip.h"
#include "ui/tips/PopTips.h"

std::vector<std::uint8_t> VoiceProcess::GetData(const host::AudioClip& clip) {
    std::vector<float> samples(static_cast<std::size_t>(clip.frameCount()) *
                               static_cast<std::size_t>(clip.channels()));
    clip.GetData(samples, 0);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(samples.size() * 4);
    for (float sample : samples) {
        const auto bits = std::bit_cast<std::uint32_t>(sample);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
    return bytes;
}

std::vector<float> VoiceProcess::SetData(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        PopTips::ShowPopTips("声音数据是空的！");
        return {};
    }
    // The division drops one to three trailing bytes: 10 bytes give 2 samples, and the loop below
    // never reads past the span.
    const std::size_t count = std::min(bytes.size() / 4, kMaxSamples);
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t bits = 0;
        for (int b = 3; b >= 0; --b) bits = bits << 8 | bytes[i * 4 + static_cast<std::size_t>(b)];
        samples[i] = std::bit_cast<float>(bits);
    }
    return samples;
}

void VoiceProcess::successCallback(std::span<const std::uint8_t> bytes) {
    const std::vector<float> samples = SetData(bytes);
    // A copy of the listener is called, so it may replace or clear getVoice while it runs.
    if (auto listener = getVoice) listener(samples);
}
