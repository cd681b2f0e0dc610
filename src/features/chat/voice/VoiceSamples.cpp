/*
 * Converts between float samples and Base64 text of 16-bit values, low byte first. Encode() clamps
 * and truncates, then encodes all bytes at once; Decode() strips white space, bounds the text
 * before decoding it, and removes the padding the decoder leaves in. A round trip is close but not
 * exact: 0.5 becomes 16383 (bytes FF 3F) and returns as about 0.49998.
 */
#include "features/chat/voice/VoiceSamples.h"

#include <openssl/evp.h>

#include <cmath>
#include <cstdint>

std::string VoiceSamples::Encode(std::span<const float> samples) {
    std::vector<unsigned char> bytes;
    bytes.reserve(samples.size() * 2);
    for (const float s : samples) {
        // NaN is replaced first, since fmin and fmax ignore it and would turn it into full volume.
        const double scaled = std::isnan(s) ? 0.0 : std::trunc(static_cast<double>(s) * 32767.0);
        // The clamp must come before the cast, as converting an out-of-range double to int16_t is
        // undefined.
        const auto n = static_cast<std::int16_t>(std::fmax(-32768.0, std::fmin(32767.0, scaled)));
        const auto u = static_cast<std::uint16_t>(n);
        bytes.push_back(static_cast<unsigned char>(u & 0xFF));
        bytes.push_back(static_cast<unsigned char>(u >> 8));
    }
    if (bytes.empty()) return {};
    // Four characters for every three bytes begun: 4 bytes need 8. The encoder's closing null
    // falls on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return text;
}

std::optional<std::vector<float>> VoiceSamples::Decode(std::string_view base64, std::size_t maxSamples) {
    // Enough four-character groups for maxSamples samples and no more.
    const std::size_t maxBytes = maxSamples * 2;
    const std::size_t maxChars = (maxBytes + 2) / 3 * 4;
    std::string text;
    text.reserve(std::min(base64.size(), maxChars));
    for (const char c : base64) {
        if (c == '\n' || c == '\r' || c == ' ' || c == '\t') continue;
        // maxChars is a multiple of four, so a text cut here still passes the group test below.
        if (text.size() == maxChars) break;
        text.push_back(c);
    }
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    // An empty text skips the decoder and gives an empty list, not nullopt.
    if (!text.empty()) {
        const int got = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
        if (got < 0) return std::nullopt;
        // The block decoder counts the padding as bytes.
        std::size_t padding = 0;
        if (text.back() == '=') ++padding;
        if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
        // "AAA=" decodes to 3 bytes, less 1 of padding: 2 bytes, one sample.
        bytes.resize(static_cast<std::size_t>(got) - padding);
    }
    if (bytes.size() > maxBytes) bytes.resize(maxBytes);
    std::vector<float> samples;
    samples.reserve(bytes.size() / 2);
    // An odd last byte is half a sample and is left out.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto n = static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[i] | bytes[i + 1] << 8));
        samples.push_back(static_cast<float>(n) / 32767.0f);
    }
    return samples;
}
