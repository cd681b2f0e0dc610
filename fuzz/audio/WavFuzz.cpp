// Any bytes as a sound file: a clip or std::invalid_argument, never a read outside the input.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "host/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto clip = host::AudioClip::FromWav("fuzz", std::span<const std::uint8_t>(data, size));
        if (clip->length() < 0) __builtin_trap();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
