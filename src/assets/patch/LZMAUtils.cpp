/*
 * Unpacks a whole file in memory in one call: the header is checked first, its announced size
 * fixes the output buffer, and liblzma must then fill that buffer exactly.
 */
#include "assets/patch/LZMAUtils.h"

#include <lzma.h>

#include <cstring>

bool LZMAUtils::DecompressLZMA(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& output,
                               std::string& error) {
    if (input.size() < 5) {
        error = "input .lzma is too short";
        return false;
    }
    if (input.size() < 13) {
        error = "input .lzma has no size";
        return false;
    }
    std::uint64_t size = 0;
    // Runs from the highest byte down because the lowest is stored first: 00 01 followed by six
    // zero bytes gives 256.
    for (int i = 7; i >= 0; --i) size = (size << 8) | input[5 + i];
    // All ones means "unknown" in the format; this reader needs the size, as the original buffer does.
    if (size > kMaxOutput) {
        error = "input .lzma announces " + std::to_string(size) + " bytes, more than allowed";
        return false;
    }
    output.assign(static_cast<std::size_t>(size), 0);
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&stream, kMaxDecoderMemory) != LZMA_OK) {
        error = "cannot start the LZMA decoder";
        return false;
    }
    // The decoder parses the 13-byte header itself, so it gets the input from the very start.
    stream.next_in = input.data();
    stream.avail_in = input.size();
    stream.next_out = output.data();
    stream.avail_out = output.size();
    lzma_ret ret = LZMA_OK;
    // A full buffer ends the loop, so ret may still be LZMA_OK with no end of stream seen; an
    // announced size of 0 skips the loop and succeeds.
    while (ret == LZMA_OK && stream.avail_out > 0) {
        const size_t before = stream.avail_in + stream.avail_out;
        ret = lzma_code(&stream, LZMA_FINISH);
        // No progress means the input ran out early; the length check below then reports how much
        // was written.
        if (ret == LZMA_OK && stream.avail_in + stream.avail_out == before) break;
    }
    const std::size_t written = output.size() - stream.avail_out;
    lzma_end(&stream);
    if (ret != LZMA_OK && ret != LZMA_STREAM_END) {
        error = "LZMA data is damaged (" + std::to_string(static_cast<int>(ret)) + ")";
        output.clear();
        return false;
    }
    if (written != output.size()) {
        error = "LZMA data ends after " + std::to_string(written) + " of " + std::to_string(output.size()) +
                " bytes";
        output.clear();
        return false;
    }
    return true;
}
