#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace host {

// gzip streams (RFC 1952) in memory, over zlib. Any thread.
class Gzip {
public:
    using Bytes = std::vector<std::uint8_t>;

    // One gzip member holding the whole input.
    static Bytes Compress(std::span<const std::uint8_t> input);
    // The bytes of the first gzip member of the input. Throws std::runtime_error for input that is
    // no gzip stream, a stream cut short or corrupted, or one that would grow past `maxOutput`
    // bytes (so a small hostile input cannot take the memory).
    static Bytes Decompress(std::span<const std::uint8_t> input, std::size_t maxOutput);
};

}  // namespace host
