#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Decodes files in the LZMA-alone format: 5 bytes of coder properties, the uncompressed size as a
// little-endian 64-bit integer, then the compressed data.
class LZMAUtils {
public:
    // Largest uncompressed size accepted; a header asking for more is refused.
    static constexpr std::uint64_t kMaxOutput = 64ull << 20;
    // Largest decoder memory (the dictionary the header asks for); more is refused.
    static constexpr std::uint64_t kMaxDecoderMemory = 128ull << 20;

    // False with the reason in `error` for a short, oversized or undecodable input.
    static bool DecompressLZMA(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& output,
                               std::string& error);
};
