/*
 * Turns a count chosen by the caller into an owned copy of bytes taken from the stream.
 */
#include "core/wire/BinaryReader.h"

#include <stdexcept>

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::int32_t count) {
    // Tested before the cast, which would turn -1 into a huge size.
    if (count < 0) throw std::invalid_argument("byte count must not be negative");
    std::span<const std::uint8_t> taken = stream_->TakeUpTo(static_cast<std::size_t>(count));
    return {taken.begin(), taken.end()};
}
