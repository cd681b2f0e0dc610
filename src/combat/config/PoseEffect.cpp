/*
 * Packs five lash values into one integer and one float, and takes them apart again with the same
 * shifts and masks, so a change to one method must be matched in the other.
 */
#include "combat/config/PoseEffect.h"

#include <array>
#include <bit>
#include <cstdint>

void PoseEffect::LashStructToNumParams(std::int32_t mode, std::int32_t speed, std::int32_t stopM,
                                       std::int32_t delay, std::int32_t duration, std::int32_t& newInt,
                                       float& newFloat) {
    // Casting to unsigned before masking keeps the low bits of a negative value, so mode -1 is
    // stored as 3. Mode 1, speed 600 and stop 300 give 16 + 38400 + 157286400 = 157324816.
    const std::uint32_t bits = ((static_cast<std::uint32_t>(mode) & 0x3u) << 4) |
                               ((static_cast<std::uint32_t>(speed) & 0x1FFFu) << 6) |
                               ((static_cast<std::uint32_t>(stopM) & 0xFFFu) << 19);
    newInt = static_cast<std::int32_t>(bits);
    const auto low = static_cast<std::uint32_t>(delay) & 0xFFFFu;
    const auto high = static_cast<std::uint32_t>(duration) & 0xFFFFu;
    // Little-endian bytes delay-low, delay-high, duration-low, duration-high: as one number the
    // duration is the upper half. The float is only a carrier of these bits.
    newFloat = std::bit_cast<float>(low | (high << 16));
}

void PoseEffect::NumParamsToLashStruct(std::int32_t intParam, float floatParam, std::int32_t& mode,
                                       std::int32_t& speed, std::int32_t& stopMode, std::int32_t& delay,
                                       std::int32_t& duration) {
    const auto bits = static_cast<std::uint32_t>(intParam);
    mode = static_cast<std::int32_t>((bits >> 4) & 0x3u);
    speed = static_cast<std::int32_t>((bits >> 6) & 0x1FFFu);
    stopMode = static_cast<std::int32_t>((bits >> 19) & 0xFFFu);
    const auto carried = std::bit_cast<std::uint32_t>(floatParam);
    // Both halves come back as 0 to 65535, with no sign: a delay packed as -1 is read as 65535.
    delay = static_cast<std::int32_t>(carried & 0xFFFFu);
    duration = static_cast<std::int32_t>(carried >> 16);
}
