#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The voice service's form of a clip: 16-bit little-endian samples in Base64.
class VoiceSamples {
public:
    // Each sample s (-1 to 1) becomes s × 32767 truncated toward zero.
    static std::string Encode(std::span<const float> samples);
    // The samples of a Base64 text, n / 32767 each, at most maxSamples of them (the rest of a
    // longer text is not decoded). Line breaks and spaces are skipped; none for a text that is not
    // Base64, so a broken answer plays nothing.
    static std::optional<std::vector<float>> Decode(std::string_view base64, std::size_t maxSamples);
};
